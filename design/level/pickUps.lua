-- The pick-ups that each level's enemies carry.

local level, map = require "lib.level", require "lib.map"

-- A plan holds from its level on, until the next. Stars (small, medium, large), weapon-ups (single,
-- double), shields, repairs.
local plans = {
    [1]    = { 59,  4,  2, 7, 3, 2, 3 },
    [3]    = { 69,  9,  2, 7, 2, 2, 3 },
    [4]    = { 84,  14, 0, 7, 1, 2, 3 },
    [7]    = { 111, 15, 0, 6, 1, 2, 3 },
    [11]   = { 149, 19, 0, 6, 1, 1, 2 },
    [16]   = { 174, 19, 0, 6, 1, 1, 2 },
    [21]   = { 199, 19, 0, 5, 1, 1, 2 },
    [31]   = { 199, 24, 0, 5, 1, 1, 2 },
    [41]   = { 199, 29, 0, 5, 1, 1, 2 },
    [51]   = { 174, 24, 0, 5, 1, 1, 2 },

    [1001] = { 49,  4,  2, 7, 2, 2, 3 },
    [1002] = { 149, 4,  2, 6, 2, 2, 3 },
    [1003] = { 299, 4,  2, 6, 1, 2, 2 },
    [1004] = { 49,  4,  2, 7, 2, 2, 3 },
    [1005] = { 149, 4,  2, 6, 2, 2, 3 },
    [1006] = { 299, 4,  2, 6, 1, 2, 2 },
    [1007] = { 49,  4,  2, 7, 2, 2, 3 },
    [1008] = { 149, 4,  2, 6, 2, 2, 3 },
    [1009] = { 299, 4,  2, 6, 1, 2, 2 },
}

local plan
for id = 1, map.levelCount do
    plan = plans[id] or plan
    level.pickUps(id, plan)
end
for id = 1001, 1009 do level.pickUps(id, plans[id]) end

-- The table of batch plans always holds these counts, whether or not a level uses them.
for _, count in ipairs {
    0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 19, 23, 27, 31, 39, 47, 55, 63, 64, 79, 80, 95, 96, 111, 112, 126, 127, 128,
    157, 159, 160, 189, 191, 192, 221, 223, 224, 255, 256, 257, 315, 319, 320, 321, 379, 383, 384, 385, 443, 447, 448, 449,
} do
    level.batchPlan(count)
end
