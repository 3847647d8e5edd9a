-- The words in which the chapters are written: the craft of enemy/bestiary.lua, the formations of
-- lib/formations.lua, and those below. A chapter takes this as its environment.

local bestiary, enemies = require "enemy.bestiary", require "enemy.enemies"
local formations, level, rows = require "lib.formations", require "lib.level", require "lib.rows"

local words = rows.with(bestiary, formations, {
    -- For the enemies that have rows of their own.
    enemies = enemies, strays = enemies.strays, spawn = level.spawn, left = level.left, right = level.right, top = level.top,
})
local _ENV = setmetatable(words, { __index = function(_, name) error("there is no word " .. name, 2) end })

--- Reinforcements: `every` so many seconds, four craft come by one of the falling paths.
function swarm(craft, every)
    return { every = every, snake(craft, 4), mirror(snake(craft, 4)), hook(craft, 4), mirror(hook(craft, 4)) }
end

-- Special blocks. The battle does not scale their hit points, so they are pure reward.

local function block(first, second) return { chance = 0.6, spacing = 0.15, first, second } end

local couriers = enemies.couriers
local across = { { spawn(couriers[115], left(7), 0, 5), spawn(couriers[245], right(7), 0.8, 5) } }
local down = { { spawn(couriers[180], top(7), 0, 5), spawn(couriers[180], top(2), 0.8, 5) } }
local crossing = { { spawn(couriers[205], top(8), 0, 5), spawn(couriers[155], top(1), 0.8, 5) } }

treasure = {
    dash = block(across, down),
    scissors = block(crossing, across),
    ribbon = block({ snake(courier, 6), 1, mirror(snake(courier, 6)) }),
    arrowhead = block({ dive(courier, "45 36 27"), 1.5, dive(courier, "45 36") }),
    fountain = block({ both(rise(courier, 5), 1) }),
    motherLode = block({ dive(lode, "4 6 3 5", 0.7) }),
    payroll = block({ dive(freighter, "4"), 0.5, dive(courier, "26 26 26 26") }),
}

return words
