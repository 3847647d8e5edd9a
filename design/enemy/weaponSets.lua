-- The enemies' guns, by name. A gun without an angle fires straight down.

local bullets, guns = require "enemy.bullets", require "lib.guns"
local set = require("lib.enemy").weaponSet
local fan, ring, row = guns.fan, guns.ring, guns.row

local sets = {}

-- Small craft.
sets.potShot = set(10109, { { bullet = bullets.pellet, aimed = true, after = 1.2, every = 3 } })
sets.twinDrop = set(10110, { { bullet = bullets.seed, volley = row(2, 68, { distance = 36 }), after = 2.6, every = 3 } })
sets.trident = set(10111, { { bullet = bullets.ember, volley = fan(3, 44), disperse = 0, after = 1.4, every = 2.6 } })
sets.partingShot = set(80002, { { bullet = bullets.pellet, aimed = true, after = 1.2, every = 6 } })
sets.sniper = set(91110, {
    { bullet = bullets.dart, aimed = true, disperse = 0.5, after = 1, every = 0.5, burst = 3, rest = 7 },
})

-- Heavy escorts take these in turn, in a round of about eight seconds.
sets.escortFan = set(12113, {
    { bullet = bullets.ember, volley = fan(5, 84), disperse = 0, after = 1.5, every = 0.7, burst = 2, rest = 7.3 },
})
sets.escortTurret = set(12114, { { bullet = bullets.pellet, aimed = true, after = 3.8, every = 0.25, burst = 3, rest = 7.5 } })
sets.escortRing = set(12115, { { bullet = bullets.globe, volley = ring(10, 12), disperse = 0, after = 5.8, every = 8 } })
sets.escortCannon = set(12116, { { bullet = bullets.crescent, volley = guns.line(3, 40), after = 7.5, every = 8 } })

-- Bosses take these in turn, in a round of about twelve seconds.
sets.bossFan = set(201001, {
    { bullet = bullets.crescent, volley = fan(5, 96), disperse = 0, after = 2.5, every = 0.9, burst = 3, rest = 10.2 },
})
sets.bossTurret = set(201002, { { bullet = bullets.shard, aimed = true, after = 6, every = 0.3, burst = 3, rest = 11.4 } })
sets.bossRings = set(201003, {
    { bullet = bullets.globe, volley = ring(14, 12), disperse = 0, after = 8.5, every = 1.4, burst = 2, rest = 10.6 },
    { bullet = bullets.ember, volley = ring(14, 12, { rotation = 13 }), disperse = 0, after = 9.2, every = 1.4, burst = 2, rest = 10.6 },
})
sets.bossRain = set(201004, { { bullet = bullets.seed, after = 12, every = 0.25, burst = 5, rest = 11 } })

-- Twelve guns that go off one after the other, each ten degrees further round.
local sweep = {}
for i = 0, 11 do
    sweep[i + 1] = { bullet = bullets.boomerang, volley = fan(2, 480, { distance = 60, radius = 0.1, interval = 0.1 }),
        angle = 360 - 10 * i, disperse = 0.5, holds = true, after = 11 + 0.08 * i, every = 0.64, burst = 5, rest = 13 }
end
sets.bossSweep = set(206005, sweep)

return sets
