-- The guns of the nine weapons.

local guns, player = require "lib.guns", require "lib.player"
local berserk = player.berserk

-- Model 1: missiles. The battle lets them leave sideways and then turns them straight up.

local function missiles(texture, count, every)
    return guns.pair {
        bullet = { texture = texture, frames = 2, scale = 1.5, speed = 25.5, from = 3, over = 0.5 },
        volley = guns.line(count, 45),
        y = -50,
        angle = 90,
        every = every,
    }
end

player.weapon(1, function(level) return { missiles("ff1", 1, level == berserk and 0.5 or 1) } end)
player.weapon(2, function(level) return { missiles("ff2", level < 3 and 1 or 2, 1 - 0.1 * level) } end)
player.weapon(3, function(level)
    return { missiles(level == berserk and "ffb" or "ff3", level < 3 and 2 or 3, 1 - 0.1 * level) }
end)

-- Model 2: spinning blades, which their skill lets cut on through a formation.

for step = 1, 3 do
    player.weapon(3 + step, function(level)
        return { {
            bullet = { texture = "blade" .. (level + 1) // 2, frames = 4, speed = 18 },
            volley = guns.row((step + level + 2) // 2, 60),
            every = 0.8 - 0.08 * level,
        } }
    end)
end

-- Model 3: plasma that drifts out and hunts.

for step = 1, 3 do
    player.weapon(6 + step, function(level)
        return { guns.pair {
            bullet = { texture = "orb" .. (level + 1) // 2, frames = 4, speed = 18, from = 4, over = 0.6 },
            volley = guns.line((step + level + 2) // 3, 40),
            x = 30,
            angle = 35,
            homing = true,
            every = 0.9 - 0.1 * level,
        } }
    end)
end
