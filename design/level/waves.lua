-- Waves that several levels share.

local enemies, level = require "enemy.enemies", require "lib.level"
local left, right, spawn, top = level.left, level.right, level.spawn, level.top
local couriers = enemies.couriers

local waves = {}

waves.pickets = {
    spawn(enemies.kiteLeft, left(7)), spawn(enemies.kiteRight, right(7)),
    spawn(enemies.talonLeft, top(1), 1), spawn(enemies.talonRight, top(8), 1),
}

waves.prowlers = {
    spawn(enemies.prowlerLeft, top(3)), spawn(enemies.prowlerRight, top(6)),
    spawn(enemies.kiteLeft, left(6), 1.5), spawn(enemies.kiteRight, right(6), 1.5),
    spawn(enemies.talonLeft, top(2), 3), spawn(enemies.talonRight, top(7), 3),
}

waves.batFiles = { spawn(enemies.batsFromRight[1], top(8), 0, 3), spawn(enemies.batsFromLeft[1], top(1), 0, 3) }

waves.batRanks = {}
for i = 1, 3 do
    waves.batRanks[i] = spawn(enemies.batsFromRight[i], top(9 - i))
    waves.batRanks[3 + i] = spawn(enemies.batsFromLeft[i], top(i))
end

waves.crab = {
    spawn(enemies.crab, top(4), 1.5),
    spawn(enemies.kiteLeft, left(6)), spawn(enemies.kiteRight, right(6)),
    spawn(enemies.prowlerLeft, top(2)), spawn(enemies.prowlerRight, top(7)),
}

--- Four files of `count` saws, each on its own path.
function waves.saws(count)
    local files = {}
    for path, saw in ipairs(enemies.saws) do files[path] = spawn(saw, top(1), 2 * (path - 1), count) end
    return files
end

waves.bulwark = {
    spawn(enemies.bulwark, top(2)), spawn(enemies.sniper, top(7), 1), spawn(enemies.talonRight, right(7), 2),
    spawn(enemies.batsFromRight[2], top(7), 3, 5), spawn(enemies.batsFromLeft[2], top(2), 5, 5),
}

-- Treasure runs, for special blocks.
waves.couriersAcross = { spawn(couriers[115], left(7), 0, 5), spawn(couriers[245], right(7), 0.8, 5) }
waves.couriersDown = { spawn(couriers[180], top(7), 0, 5), spawn(couriers[180], top(2), 0.8, 5) }
waves.couriersCrossing = { spawn(couriers[205], top(8), 0, 5), spawn(couriers[155], top(1), 0.8, 5) }

function waves.treasure(first, second) return { chance = 0.6, spacing = 0.15, first, second } end

function waves.boss(id) return { hp = 1, spawn(id, top(4)) } end

--- A level of six waves for gear of the given power, and then `boss`, if there is one.
function waves.patrolRoute(scene, power, boss)
    return {
        scene = scene,
        hp = power / 2500,
        fire = power / 1500,
        special = waves.treasure(waves.couriersDown, waves.couriersCrossing),
        reinforcements = { [2] = enemies.strays(1, 4), [4] = enemies.strays(2, 4), [6] = enemies.strays(3, 4) },
        waves.pickets, waves.saws(6), { waves.prowlers, waves.batRanks }, { waves.crab, waves.batFiles },
        waves.saws(4), waves.bulwark, boss and waves.boss(boss),
    }
end

return waves
