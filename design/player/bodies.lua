-- The guns of the nine bodies. art/player/bullet.lua and laser.lua list the pictures.

local guns, player = require "lib.guns", require "lib.player"
local berserk = player.berserk

-- Model 1: salvos of darts, straight ahead. The later ones add darts on the flanks.

local function salvo(level)
    return {
        bullet = { texture = "jt" .. level, scale = level <= 2 and 1.35 or 1.2, speed = level == berserk and 40 or 35 },
        volley = guns.row(1, 0),
        every = 0.2,
        burst = level < berserk and 3 or nil,
        rest = level < berserk and 0.2 or nil,
    }
end

local function flankDarts(level, angle, x)
    return guns.pair { bullet = { texture = "bolt" .. level, speed = 32 }, x = x, y = -10, angle = angle, every = 0.4 }
end

player.body(1, function(level) return { salvo(level) } end)
player.body(2, function(level) return { salvo(level), flankDarts(level, 2, 45) } end)
player.body(3, function(level) return { salvo(level), flankDarts(level, 2, 45), flankDarts(level, 6, 60) } end)

-- Model 2: a beam, which its skill "Sharp" needs at every fire level, between streams of needles.

for step, hue in ipairs { { "l4", "l5", "l1" }, { "l8", "l9", "l3" }, { "l6", "l7", "l2" } } do
    player.body(3 + step, function(level)
        local needles = guns.pair { bullet = { texture = "needle" .. level, speed = 38 }, x = 30 + 5 * level, every = 0.2 }
        return {
            level + step > 3 and needles or {},
            beam = { texture = hue[(level + 1) // 2], scale = level % 2 == 0 and 1.3 or 1, y = 30 },
        }
    end)
end

-- Model 3: a wide crescent in a fan of shards.

for step = 1, 3 do
    player.body(6 + step, function(level)
        local shard = { texture = "shard" .. (level + 1) // 2, speed = 28 }
        return {
            { bullet = { texture = "wave" .. level, scale = 1.1 + 0.1 * step, speed = 26 }, y = 30, every = 0.12 },
            { bullet = shard, volley = guns.fan(step + level, 3 * (step + level)), disperse = 0, every = 0.3 },
        }
    end)
end
