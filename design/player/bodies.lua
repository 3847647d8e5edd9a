-- The guns of the nine bodies. art/player/bullet.lua and laser.lua list the pictures.
-- However wide a pattern opens, it is still no wider than a boss where it meets one: a shot that
-- passes by takes its share of the attack with it.

local guns, player = require "lib.guns", require "lib.player"
local berserk, beat, inTurn, sized = player.berserk, player.beat, player.inTurn, player.sized

-- Model 1: salvos of darts straight ahead. AuroraStar opens a V of bolts about them, and HopeStar
-- crosses that with bolts from its wing tips.

local function salvo(level)
    return {
        bullet = { texture = "jt" .. level, scale = level <= 2 and 1.35 or 1.2, speed = level == berserk and 40 or 35 },
        volley = guns.row(1, 0),
        every = 0.2,
        burst = level < berserk and 3 or nil,
        rest = level < berserk and 0.2 or nil,
    }
end

local function steadySalvo(level)
    return { bullet = salvo(level).bullet, every = beat(level == berserk and 7 or 13 - level) }
end

local function openingBolts(level)
    local rays = (level + 1) // 2
    return inTurn(rays, ({ 20, 14, 8, 6, 4 })[level], function(turn)
        return guns.pair { bullet = { texture = "bolt" .. level, speed = 30 }, x = 45, angle = 3 + level - 6 * turn }
    end)
end

local function crossingBolts(level)
    local bolt = { texture = sized("arrow", level), scale = 0.9, speed = 24 }
    return guns.pair { bullet = bolt, x = -70, y = -20, angle = 13 + level, every = beat(21 - 3 * level) }
end

player.body(1, function(level) return { salvo(level) } end)
player.body(2, function(level) return { steadySalvo(level), openingBolts(level) } end)
player.body(3, function(level) return { steadySalvo(level), openingBolts(level), crossingBolts(level) } end)

-- Model 2: a beam, which its skill "Sharp" needs at every fire level, between streams of needles.
-- Doomsday's streams swing in and out, and FutureGlory throws lightning as well.

local function beam(level, slim, grown, great)
    local texture, scale = ({ slim, grown, grown, great, great })[level], ({ 1.2, 1, 1.35, 0.9, 1.25 })[level]
    return { texture = texture, scale = scale, y = 30 }
end

local function needle(level) return { texture = "needle" .. level, speed = 32 } end

local function straightNeedles(level)
    local lanes = (level + 1) // 2
    return inTurn(lanes, ({ 16, 11, 6, 5, 3 })[level], function(turn)
        return guns.pair { bullet = needle(level), x = 28 + 6 * level + 60 * turn, y = -40 * turn }
    end)
end

local function swingingNeedles(level)
    return inTurn(6, ({ 9, 7, 5, 4, 3 })[level], function(turn)
        local swing = math.cos(2 * math.pi * turn)
        return guns.pair { bullet = needle(level), x = 40 + 5 * level + 12 * swing, angle = (1 + level) * swing % 360 }
    end)
end

local function lightning(level)
    local arc = { texture = level == berserk and "arc2" or "arc1", frames = 3, scale = 1.2, speed = 26 }
    return guns.pair { bullet = arc, x = 20, y = 20, angle = 7 + level, every = beat(27 - 4 * level) }
end

player.body(4, function(level) return { straightNeedles(level), beam = beam(level, "l4", "l5", "l1") } end)
player.body(5, function(level) return { swingingNeedles(level), beam = beam(level, "l8", "l9", "l3") } end)
player.body(6, function(level)
    return { swingingNeedles(level), lightning(level), beam = beam(level, "l6", "l7", "l2") }
end)

-- Model 3: slow, wide crescents in a fan of shards. Eclipse adds rings of plasma, and
-- Sovereign lightning that leaves its wings and hunts.

local function crescents(level, step)
    local wave = { texture = "wave" .. level, scale = 1.5 + 0.1 * step - 0.08 * level, speed = 22 }
    return { bullet = wave, y = 70, every = beat(level == berserk and 7 or 12 - level) }
end

local function shardFan(level)
    return {
        bullet = { texture = sized("shard", level), scale = level < 3 and 1.25 or 1, speed = 24 },
        volley = guns.fan(level + 2, 17 + 3 * level),
        y = 50,
        disperse = 0,
        every = beat(22 - 2 * level),
    }
end

local function corona(level)
    return {
        bullet = { texture = level == berserk and "orb2" or "orb1", frames = 4, scale = 0.85, speed = 16 },
        volley = guns.ring(5 + 2 * level, 45 + 12 * level),
        y = 70,
        every = beat(66 - 6 * level),
    }
end

local function huntingLightning(level)
    local arc = { texture = level == berserk and "arc2" or "arc1", frames = 3, speed = 28, from = 5, over = 0.7 }
    return guns.pair { bullet = arc, x = 50, y = 30, angle = 25 + 2 * level, homing = true, every = beat(35 - 5 * level) }
end

player.body(7, function(level) return { crescents(level, 1), shardFan(level) } end)
player.body(8, function(level) return { crescents(level, 2), shardFan(level), corona(level) } end)
player.body(9, function(level)
    return { crescents(level, 3), shardFan(level), corona(level), huntingLightning(level) }
end)
