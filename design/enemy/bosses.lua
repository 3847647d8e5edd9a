-- Which boss ends which level. How each model fights is in boss/.
--
-- A boss id is the model, then 1 for two phases or 0 for one, a variant of two digits, 0, and 1 or 2
-- for the form. It needs a row in res/tables/dataBoss.lua under the id that it dies with.

local enemy, power, score = require "lib.enemy", require "level.power", require "enemy.boss.score"

local models = {}
for number, name in ipairs { "scorpio", "cassiopeia", "taurus", "hydra", "aquila" } do
    models[number] = require("enemy.boss." .. name)
end

-- The level, the boss, its rank, and the seconds that each phase lasts against gear of the level's
-- power. A model shows more of its patterns with every rank.
local meetings = {
    { 1, 500002, rank = 1, lasts = { 36 } }, -- The starting gear is well above this level's power.
    { 4, 110001, rank = 1, lasts = { 20, 24 } },
    { 8, 100001, rank = 2, lasts = { 32 } },
    { 11, 210001, rank = 1, lasts = { 26, 30 } },
    { 15, 200001, rank = 2, lasts = { 31 } },
    { 18, 200002, rank = 2, lasts = { 31 } },
    { 21, 310001, rank = 2, lasts = { 28, 32 } },
    { 25, 300001, rank = 3, lasts = { 34 } },
    { 28, 300002, rank = 3, lasts = { 34 } },
    { 31, 410001, rank = 1, lasts = { 28, 32 } },
    { 35, 400001, rank = 2, lasts = { 36 } },
    { 38, 400002, rank = 2, lasts = { 36 } },
    { 41, 510001, rank = 3, lasts = { 33, 37 } },
    { 45, 500001, rank = 4, lasts = { 36 } },
    { 48, 100002, rank = 4, lasts = { 36 } },
    { 51, 510101, rank = 5, lasts = { 36, 45 } },

    -- Four old foes return, unannounced by the map, on the way to the finale.
    { 33, 110101, rank = 3, lasts = { 25, 28 } },
    { 43, 210101, rank = 3, lasts = { 25, 28 } },
    { 47, 310101, rank = 4, lasts = { 25, 28 } },
    { 50, 410101, rank = 3, lasts = { 25, 28 } },

    -- Each activity panel has its guardian: the first form, the second, then both.
    { 1001, 100901, rank = 2, lasts = { 28 } },
    { 1002, 100902, rank = 2, lasts = { 32 } },
    { 1003, 110901, rank = 4, lasts = { 24, 28 } },
    { 1004, 300901, rank = 1, lasts = { 28 } },
    { 1005, 300902, rank = 2, lasts = { 32 } },
    { 1006, 310901, rank = 3, lasts = { 24, 28 } },
    { 1007, 500901, rank = 1, lasts = { 28 } },
    { 1008, 500902, rank = 2, lasts = { 32 } },
    { 1009, 510901, rank = 3, lasts = { 24, 28 } },
}

-- As shares of the combat power of its gear: what a fighter that also has to dodge deals in a second,
-- and what beams and collisions cost it. It has 0.8 to lose.
local damagePerSecond, beamDamage, ramDamage = 0.19, 0.12, 0.16

-- Bullets hurt as written at this power, and in proportion at any other.
local plainPower = 1500

-- A boss is drawn by its armature and never shows its body. It leaves stars and no repair, so that
-- what the fight cost shows in them.
local common = { body = enemy.body "x22", scale = 1, bigBar = true, from = 3, over = 3, bulletsFade = true }

local function titleOf(level, name)
    if level == 1 then return 16761 end
    return ("Lv%d.%s"):format(level == 4 and 10 or 2 * level - 2, name)
end

--- By level: the boss's `id`, its `name`, its `title` on the HUD, and its wave's factors `hp` and `fire`.
local bosses = {}
for _, meeting in ipairs(meetings) do
    local level, firstID = table.unpack(meeting)
    local model, might = models[firstID // 100000], power[level]
    for phase, seconds in ipairs(meeting.lasts) do
        local id = firstID + phase - 1
        enemy.define(id, common, model.flight,
            { hp = math.floor(seconds * damagePerSecond * might), ram = ramDamage * might },
            score.arm(model.forms[id % 10], meeting.rank, beamDamage * might))
    end
    bosses[level] = { id = firstID, name = model.name, title = titleOf(level, model.name), hp = 1,
        fire = might / plainPower }
end
return bosses
