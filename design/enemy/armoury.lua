-- What the craft of bestiary.lua fire, before ranks.lua quickens it.
-- A shot's shape tells how it behaves: orbs fly straight, needles and darts are fast,
-- hoops weave, stars hang before they fly, and only missiles follow the fighter. The wardens
-- fire nothing violet, which is the colour of their sky.

local guns = require "lib.guns"
local bullet, fan, line, ring, row, scatter = guns.bullet, guns.fan, guns.line, guns.ring, guns.row, guns.scatter

local pellet = bullet { texture = "zd1", scale = 1.25, attack = 100, speed = 4.2 }
local ember = bullet { texture = "zd2", scale = 1.25, attack = 100, speed = 3.8 }
local spore = bullet { texture = "zd3", scale = 1.25, attack = 90, speed = 3.2 }
local spark = bullet { texture = "zd7", scale = 1.1, attack = 100, speed = 4.2 }
local slug = bullet { texture = "zd6", attack = 110, speed = 4 }
local globe = bullet { texture = "zd9", attack = 160, speed = 2.8 }
local pearl = bullet { texture = "zd22", frames = 4, attack = 160, speed = 2.8 }
local seed = bullet { texture = "zd10", attack = 110, speed = 5 }
local sting = bullet { texture = "zd11", attack = 110, speed = 5 }
local lance = bullet { texture = "zd13", attack = 160, speed = 9, from = 1, over = 1.2 }
local tracer = bullet { texture = "zd12", attack = 110, speed = 5.5 }
local hoop = bullet { texture = "zd15", attack = 120, speed = 3.2, wobble = { 2.4, 0 } }
local dart = bullet { texture = "zd16", attack = 180, speed = 8, from = 2, over = 1.2 }
local scythe = bullet { texture = "zd18", attack = 140, speed = 4 }
local shard = bullet { texture = "zd20", attack = 110, speed = 3.4 }
local missile = bullet { texture = "zd21", frames = 4, attack = 140, speed = 3, from = 1.5, over = 2 }
local rocket = bullet { texture = "zd21", frames = 4, scale = 1.25, attack = 140, speed = 10, from = 2, over = 4 }
local plasma = bullet { texture = "zd23", frames = 4, attack = 150, speed = 2.8 }
local star = bullet { texture = "zd24", frames = 4, attack = 130, speed = 4.5, from = 1, over = 1.2 }
local comet = bullet { texture = "zd25", frames = 4, attack = 150, speed = 5.5, from = 2, over = 1 }

--- Longer than anything that passes by stays on the screen.
local once = 30

--- `count` guns that fire in turn, each `turn` degrees further round than the last.
local function wheel(count, turn, step, gun)
    local list = {}
    for i = 0, count - 1 do list[i + 1] = gun(turn * i, step * i) end
    return list
end

-- Each is a function of `more`, which runs from 0 at the lowest rank to 3 at the highest, and
-- answers a list of guns.
local armoury = {}

--- Swarms are unarmed at first. Later each has one shot, fired while it is still far off.
local function partingShot(shot, fromRank)
    return function(more) return { more >= fromRank and { bullet = shot, aimed = true, after = 0.9, every = once } or nil } end
end

armoury.bat = partingShot(pellet, 2)
armoury.tick = partingShot(spore, 2)
armoury.saw = partingShot(slug, 1)
armoury.wasp = partingShot(sting, 0)

--- Three slow pellets at a time, aimed at the fighter, which a skulker fires from below it.
function armoury.skulker() return { { bullet = pellet, aimed = true, after = 1.2, every = 0.5, burst = 3, rest = 2 } } end

function armoury.fang(more) return { { bullet = ember, volley = line(1 + more // 2, 30), after = 1.1, every = once } } end

-- Raiders.

function armoury.kite(more)
    return { { bullet = pellet, aimed = true, after = 1.1, every = 0.22, burst = 1 + (more + 1) // 2, rest = 2.4 } }
end

function armoury.talon(more)
    return { { bullet = ember, volley = fan(3 + more // 2 * 2, 44 + 12 * more), disperse = 0, after = 1, every = 2.2 } }
end

function armoury.prowler(more)
    return { { bullet = seed, volley = row(2, 68), after = 1, every = 0.25, burst = 2 + more, rest = 2 } }
end

function armoury.hammer(more) return { { bullet = scythe, volley = fan(2 + more, 50 + 20 * more), disperse = 0, after = 0.9, every = once } } end

function armoury.bulwarkTurret(more)
    return { { bullet = pellet, aimed = true, after = 2.6, every = 0.22, burst = 3 + more // 2, rest = 4.3 } }
end

function armoury.bulwarkCannon(more)
    return {
        { bullet = scythe, volley = fan(5 + more, 90 + 10 * more), disperse = 0, after = 1, every = 0.7, burst = 2, rest = 4.1 },
        { bullet = globe, volley = ring(10 + 2 * more, 12), disperse = 0, after = 4.2, every = 4.8 },
    }
end

-- The hive.

function armoury.manta(more)
    return { { bullet = hoop, volley = row(2, 102), after = 1, every = 0.3, burst = 3 + more // 2, rest = 2.4 } }
end

function armoury.medusa(more) return { { bullet = spore, volley = ring(10 + 2 * more, 14), disperse = 0, after = 1.2, every = 2.4 } } end

function armoury.crab(more)
    return {
        { bullet = sting, volley = fan(3, 36), aimed = true, disperse = 0, after = 1.2, every = 0.4, burst = 2 + more // 2, rest = 3.4 },
        { bullet = spore, volley = fan(6 + 2 * more, 130), disperse = 0, after = 3, every = 3.8 },
    }
end

--- An egg sac that drifts at the fighter, and hatches into a ring.
function armoury.brood(more)
    return {
        { bullet = spore, volley = ring(9 + 2 * more, 16), aimed = true, disperse = 1.1, after = 1, every = 2.8 },
        { bullet = plasma, volley = fan(4, 120), disperse = 0, after = 2.4, every = 2.8 },
    }
end

-- Wardens. The snipers stand still while they fire.

function armoury.needle(more)
    return { { bullet = lance, aimed = true, holds = true, after = 1.2, every = 0.4, burst = 2 + more // 2, rest = 2.6 } }
end

function armoury.ballista(more)
    return { { bullet = dart, volley = fan(3, 34), aimed = true, disperse = 0, holds = true, after = 1.3, every = 0.55,
        burst = 2 + more // 3, rest = 2.8 } }
end

function armoury.watcher(more) return { { bullet = spark, volley = line(2 + more, 26), aimed = true, after = 1, every = 2.8 } } end

--- An even fan, which leaves the lane between the beams free.
function armoury.pylon(more)
    return { { bullet = pearl, volley = fan(2 + more // 3 * 2, 80), disperse = 0, after = 1.6, every = 2.6 } }
end

function armoury.seraph(more)
    return {
        { bullet = scythe, volley = fan(4 + more, 120), disperse = 0, after = 1, every = 0.8, burst = 2, rest = 3.6 },
        { bullet = spark, volley = ring(12 + 2 * more, 20, { isDisperse = 1 }), disperse = 0.7, after = 3, every = 4.4 },
    }
end

-- The siege works.

function armoury.mine(more) return { { bullet = shard, volley = ring(5 + more, 10), disperse = 0, after = 2.2, every = once } } end

--- A stream that sweeps from one side to the other.
function armoury.sentry(more)
    return wheel(5 + more, 100 / (4 + more), 0.16, function(turn, wait)
        return { bullet = tracer, angle = 130 + turn, after = 1.2 + wait, every = 2.6 }
    end)
end

--- Missiles fade with their boat, so it is the first thing to shoot. One that is left alone for
--- too long turns to rockets, which cannot be outrun.
function armoury.arsenal()
    return {
        { bullet = missile, homing = true, disperse = 0.5, after = 1.4, every = 6 },
        { bullet = rocket, volley = fan(2, 120), homing = true, disperse = 0, after = 20, every = 4 },
        { bullet = slug, volley = fan(2, 60), disperse = 0, after = 2.4, every = 0.3, burst = 3, rest = 2.4 },
    }
end

--- A skiff crosses the top of the sky and lobs two shells at the fighter, which fly on past it
--- and burst into rings there, below and behind it. Its shells vanish with it when it is shot down.
function armoury.skiff(more)
    return { { bullet = seed, volley = ring(16, 12), aimed = true, disperse = 2.5 / (1 + more / 12), after = 0.5,
        every = 0.8, burst = 2, rest = once } }
end

--- A line of stars that hangs in the sky before it falls, and flak.
function armoury.carrier(more)
    return {
        { bullet = star, volley = row(5, 120, { distance = 110 }), delay = 0.8, after = 1.2, every = 3 },
        { bullet = slug, volley = scatter(3 + more, 55), aimed = true, after = 3, every = 3 },
    }
end

function armoury.flare(more) return { { bullet = comet, volley = scatter(4 + more, 30), disperse = 0.5, after = 0.9, every = 2.4 } } end

--- A spiral of six arms, then a salvo.
function armoury.citadel()
    return {
        wheel(6, 10, 0.3, function(turn, wait)
            return { bullet = shard, volley = ring(6, 30, { rotation = turn }), disperse = 0, after = 1.2 + wait, every = 4 }
        end),
        { bullet = comet, volley = fan(3, 40), aimed = true, disperse = 0, after = 3.8, every = 4 },
    }
end

-- The royal guard.

function armoury.guard()
    return {
        { bullet = scythe, volley = fan(2, 30), aimed = true, disperse = 0, after = 1, every = 3.2 },
        { bullet = star, volley = line(3, 44, { distance = 40 }), aimed = true, delay = 0.5, after = 2.2, every = 3.2 },
    }
end

return armoury
