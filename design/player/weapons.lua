-- The guns of the nine weapons.

local guns, player = require "lib.guns", require "lib.player"
local berserk, beat, inTurn, sized = player.berserk, player.beat, player.inTurn, player.sized

-- Model 1: missiles. The battle lets them leave sideways and then turns them straight up. Hornet's
-- ripple off their racks and seek, and Thunderhead's do so about a bolt of lightning.

local function missile(texture, scale)
    return { texture = texture, frames = 2, scale = scale, speed = 25.5, from = 3, over = 0.5 }
end

local function rockets(level)
    local every = level == berserk and 0.5 or 1
    return guns.pair { bullet = missile("ff1", 1.5), volley = guns.line(1, 45), y = -50, angle = 90, every = every }
end

local function seekers(level, bullet)
    return inTurn(level + 1, ({ 24, 18, 14, 10, 6 })[level], function(turn)
        return guns.pair { bullet = bullet, x = 20 + 80 * turn, y = -50, angle = 90, homing = true }
    end)
end

local function thunderbolts(level)
    local arc = { texture = level < 4 and "arc1" or "arc2", frames = 3, scale = 1.3, speed = 30 }
    return { bullet = arc, volley = guns.row(2, 110), every = beat(56 - 8 * level) }
end

player.weapon(1, function(level) return { rockets(level) } end)
player.weapon(2, function(level) return { seekers(level, missile("ff2", 1.4)) } end)
player.weapon(3, function(level)
    return { seekers(level, missile(level == berserk and "ffb" or "ff3", 1.4)), thunderbolts(level) }
end)

-- Model 2: spinning blades, which their skill lets cut on through a formation. None `pierces`: that
-- would hurt a boss on every frame of the way through. Sickle throws them crosswise, Whirlwind in a
-- winding trail, and Maelstrom in two trails that twine.

local function blade(level, speed)
    return { texture = sized("blade", level), frames = 4, scale = level % 2 == 0 and 1.1 or 0.95, speed = speed }
end

local function winding(level, turn)
    local swing = math.sin(2 * math.pi * (turn + 1 / 16))
    return { bullet = blade(level, 13), x = 55 * swing, y = 70, angle = 7 * swing % 360 }
end

player.weapon(4, function(level)
    return { guns.pair { bullet = blade(level, 15), x = -80, angle = 20, every = beat(({ 44, 34, 27, 21, 14 })[level]) } }
end)
player.weapon(5, function(level)
    return inTurn(8, ({ 15, 12, 9, 7, 5 })[level], function(turn) return winding(level, turn) end)
end)
player.weapon(6, function(level)
    return inTurn(8, ({ 20, 16, 13, 10, 8 })[level], function(turn) return guns.pair(winding(level, turn)) end)
end)

-- Model 3: plasma that drifts out and hunts. Wisp lets it go pair by pair, Pulsar in sweeps, and
-- Supernova about a great, slow star.

local function plasma(level, angle)
    local orb = { texture = sized("orb", level), frames = 4, speed = 20, from = 4, over = 0.7 }
    return guns.pair { bullet = orb, x = 45, y = 30, angle = angle, homing = true }
end

local function sweeps(level)
    return inTurn(3, ({ 24, 19, 15, 12, 8 })[level], function(turn) return plasma(level, 50 - 51 * turn) end)
end

local function star(level)
    local orb = { texture = "orb3", frames = 4, scale = 0.8 + 0.2 * level, speed = 14, from = 5, over = 0.6 }
    return { bullet = orb, y = 110, homing = true, every = beat(70 - 8 * level) }
end

player.weapon(7, function(level)
    return inTurn(1, ({ 40, 31, 25, 19, 12 })[level], function() return plasma(level, 40) end)
end)
player.weapon(8, sweeps)
player.weapon(9, function(level) return { sweeps(level), star(level) } end)
