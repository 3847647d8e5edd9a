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

return sets
