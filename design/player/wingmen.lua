-- The guns of the nine wingmen. Both of a pair fire the same, from 100 units beside the fighter, so
-- only shots that seek can afford to spread.

local guns, player = require "lib.guns", require "lib.player"
local berserk, beat, inTurn, sized = player.berserk, player.beat, player.inTurn, player.sized

-- Model 1: darts. Sparrow's come in bursts, Swift's in a stream, and Kestrel's about a line of shards.

local function dart(level)
    if level == berserk then return { texture = "zb201", scale = { 1.5, 1.25 }, speed = 37.5 } end
    return { texture = "z201", scale = { 1.7, 1.35 }, speed = 30 }
end

local function dartBursts(level)
    local gun = { bullet = dart(level), volley = guns.fan(2, 8), disperse = 0, every = 0.1 }
    if level < berserk then gun.every, gun.burst, gun.rest = 0.12, 3, 0.2 end
    return gun
end

local function dartStream(level)
    local volley = guns.row(level < 3 and 2 or 3, 20)
    return { bullet = dart(level), volley = volley, every = beat(({ 12, 9, 10, 8, 6 })[level]) }
end

local function talons(level)
    return { bullet = { texture = sized("shard", level), scale = 1.2, speed = 20 }, y = 20, every = beat(23 - 3 * level) }
end

player.wingman(1, function(level) return { dartBursts(level) } end)
player.wingman(2, function(level) return { dartStream(level) } end)
player.wingman(3, function(level) return { dartStream(level), talons(level) } end)

-- Model 2: a slim beam, for the skill "Sharp". Chevrons ride it, and sparks wind about Daybreaker's.

local function ray(level, slim, grown)
    return { texture = level < 4 and slim or grown, scale = ({ 0.6, 0.8, 1, 0.8, 1.05 })[level], y = 10 }
end

local function chevrons(level, frames)
    return { bullet = { texture = sized("arrow", level), speed = 22 }, y = 20, every = beat(frames) }
end

local function windingSparks(level)
    local spark = { texture = "orb1", frames = 4, scale = 0.4 + 0.08 * level, speed = 16 }
    return inTurn(6, 9 - level, function(turn) return { bullet = spark, x = 26 * math.sin(2 * math.pi * turn) } end)
end

player.wingman(4, function(level)
    return { level > 1 and chevrons(level, 42 - 6 * level) or {}, beam = ray(level, "l4", "l5") }
end)
player.wingman(5, function(level) return { chevrons(level, 23 - 3 * level), beam = ray(level, "l8", "l9") } end)
player.wingman(6, function(level)
    return { chevrons(level, 25 - 3 * level), windingSparks(level), beam = ray(level, "l6", "l7") }
end)

-- Model 3: feathers that spread like a wing and then seek, more of them at each step.

for step = 1, 3 do
    player.wingman(6 + step, function(level)
        local count = (step + level + 2) // 2
        return { {
            bullet = { texture = sized("feather", level), scale = (level < 3 and 1.1 or 0.85) + 0.05 * step, speed = 26, from = 6, over = 0.6 },
            volley = guns.fan(count, 8 * count + 2 * level),
            disperse = 0,
            homing = true,
            every = beat(24 - 2 * level),
        } }
    end)
end
