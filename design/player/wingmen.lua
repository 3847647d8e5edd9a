-- The guns of the nine wingmen. Both wingmen of a pair fire the same.

local guns, player = require "lib.guns", require "lib.player"
local berserk = player.berserk

-- Model 1: a narrow fan of darts.

local function darts(level, count, spread)
    local gun = { volley = guns.fan(count, spread), disperse = 0 }
    if level == berserk then
        gun.bullet, gun.every = { texture = "zb201", scale = { 1.5, 1.25 }, speed = 37.5 }, 0.1
    else
        gun.bullet, gun.every = { texture = "z201", scale = { 1.7, 1.35 }, speed = 30 }, 0.12
        gun.burst, gun.rest = 3, 0.2
    end
    return { gun }
end

player.wingman(1, function(level) return darts(level, 2, 8) end)
player.wingman(2, function(level) return darts(level, level < 3 and 2 or 3, 6 + level) end)
player.wingman(3, function(level) return darts(level, level < 3 and 3 or 4, 8 + level) end)

-- Model 2: a slim beam, for the skill "Sharp", with chevrons riding it.

for step, hue in ipairs { { "l4", "l5" }, { "l8", "l9" }, { "l6", "l7" } } do
    player.wingman(3 + step, function(level)
        local chevron = { bullet = { texture = "arrow" .. (level + 1) // 2, speed = 30 }, every = 0.5 - 0.06 * level }
        return {
            level + step > 3 and chevron or {},
            beam = { texture = hue[level == berserk and 2 or 1], scale = 0.6 + 0.12 * level, y = 10 },
        }
    end)
end

-- Model 3: feathers that seek.

for step = 1, 3 do
    player.wingman(6 + step, function(level)
        return { {
            bullet = { texture = "feather" .. (level + 1) // 2, speed = 20 },
            volley = guns.fan((step + level + 1) // 2, 6 * level),
            disperse = 0,
            homing = true,
            every = 0.36 - 0.03 * level,
        } }
    end)
end
