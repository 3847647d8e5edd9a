-- The waves of the 51 map levels.

local bosses, enemies = require "enemy.bosses", require "enemy.enemies"
local level, map, power, waves = require "lib.level", require "lib.map", require "level.power", require "level.waves"
local spawn, strays, top = level.spawn, enemies.strays, level.top

-- One new thing a wave: slow aimed shots, crossfire, rammers, a heavy ship, then a boss who takes
-- its patterns one at a time. Whoever keeps moving is not hit.
level.define(1, {
    scene = 1, hp = 0.48, fire = 1,
    special = waves.treasure(waves.couriersAcross, waves.couriersDown),
    reinforcements = { [2] = strays(1, 3), [5] = strays(2, 3), [6] = strays(3, 4) },
    waves.pickets,
    waves.prowlers,
    waves.batFiles,
    waves.crab,
    { spawn(enemies.bulwark, top(2)), spawn(enemies.talonRight, top(8), 1), spawn(enemies.batsFromRight[1], top(8), 2.5, 3) },
    waves.boss(bosses[1].id),
})

level.define(2, {
    scene = 1, hp = 0.56, fire = 1.1,
    special = waves.treasure(waves.couriersCrossing, waves.couriersAcross),
    reinforcements = { [2] = strays(2, 3), [5] = strays(1, 3) },
    waves.prowlers,
    { waves.pickets, waves.saws(3) },
    waves.batRanks,
    waves.crab,
    { hp = 1, waves.bulwark },
})

local earlyReinforcements = {
    [3] = { [2] = strays(3, 3), [3] = strays(1, 3), [5] = strays(2, 3) },
    [4] = { [2] = strays(1, 3), [4] = strays(2, 3), [7] = strays(3, 3), [9] = strays(1, 4) },
    [5] = { [2] = strays(2, 4), [4] = strays(3, 4), [6] = strays(1, 4), [8] = strays(2, 4) },
}

local lastLevelOfScene = { 4, 11, 18, 25, 35, 45, 51 }
local scene = 1
for id = 3, map.levelCount do
    if id > lastLevelOfScene[scene] then scene = scene + 1 end
    local route = waves.patrolRoute(scene, power[id], bosses[id] and bosses[id].id)
    route.reinforcements = earlyReinforcements[id] or route.reinforcements
    level.define(id, route)
end
