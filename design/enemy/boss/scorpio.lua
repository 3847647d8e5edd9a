-- Scorpio scuttles from side to side, herds the fighter with its claws and then stings.

local enemy, guns, score = require "lib.enemy", require "lib.guns", require "enemy.boss.score"
local b, p = require "enemy.boss.bullets", require "enemy.boss.patterns"
local muzzle, pair = score.muzzle, score.pair

local core, jaws = muzzle(0, -2), muzzle(0, -97)

local function stalking(by)
    local claws, sting = pair(133, -120), muzzle(-20, 97)
    local strike = b.violetNeedle(by(7, 8, 9), { from = 1, over = 0.9 })
    return {
        round = 16,
        -- The claws close like shears.
        { 2.2, claws, p.sweep { bullet = b.violetCrescent(by(3.8, 4.2, 4.6)), from = 124, to = 204, steps = 6,
            over = 0.7, burst = by(2, 3), every = by(1.7, 1.2), holds = true } },
        -- The sting shows where it will strike.
        { 6.6, sting, p.fan { bullet = strike, count = by(1, 3, 3, 5), step = 18, depth = 4, gap = 34, aimed = true,
            delay = 0.35, burst = 3, every = 0.9 } },
        { 6.4, core, rank = 3, p.ripple { bullet = b.limeBead(3), count = 18, burst = 3, every = 0.9 } },
        -- Sacs of venom burst to either side.
        { 10.2, claws, stagger = 0.8, p.shell { bullet = b.limeSeed(3.4), count = by(12, 14, 16, 18), radius = 14,
            angle = 150, fuse = 0.5, burst = 2, every = 1.6 } },
        { 14, jaws, p.clump { bullet = b.limeBead(5), count = 9, radius = 30, aimed = true, burst = by(2, 3),
            every = 0.8 } },
        { 14.2, core, rank = 2, p.flower { bullet = b.violetBead(4), petals = by(8, 8, 10) } },
    }
end

-- Two whips that crack inwards from both sides, always along the same lanes. They keep their own time:
-- from the eleventh second on, once in 938 frames.
local lashRound, lashes = 938 / 60, {}
for i = 0, 12 do
    local swing = i <= 6 and -i or i - 6
    lashes[i + 1] = {
        bullet = b.pinkBall(10.12, { from = -5, over = 1, scale = 1.2, attack = 200 }),
        volley = guns.fan(2, 480, { distance = 60, radius = 0.1, interval = 0.1 }),
        angle = 360 + 10 * swing, disperse = 0.5, holds = true,
        after = 11 + 0.08 * math.abs(swing), every = 0.64, burst = 5, rest = 13,
    }
end
local lash = enemy.weaponSet(206005, lashes)

local function enraged(by)
    local claws, sting, railGuns = pair(150, -98), muzzle(-21, 75), pair(67, -114)
    local spray = p.weave { bullet = b.pinkBall(4), count = 8, step = 17, burst = 4, every = 0.75, holds = true }
    return {
        round = lashRound,
        -- The raised tail whirls venom about.
        { 2, sting, p.spiral { bullet = b.limeSeed(by(3.6, 4)), arms = by(3, 4), steps = by(10, 8), laps = by(3, 4),
            every = 0.1 } },
        { 2, sting, rank = 3, p.spiral { bullet = b.violetBead(4), arms = 2, steps = 16, laps = 2, every = 0.1,
            spin = -1 } },
        -- The claws snap in turn.
        { 6.8, claws, stagger = 0.7, p.wedge { bullet = b.violetCrescent(by(5, 5.5, 6)), pairs = by(1, 2), gap = 24,
            lag = 20, aimed = true, burst = 2, every = 1.4 } },
        { 7, core, rank = 4, p.ripple { bullet = b.limeHoop(3.4), count = 14, burst = 2, every = 1.2 } },
        { 11, jaws, by(spray, lash) },
        { 15, railGuns, score.beam("beamViolet", 1.2, 0.75) },
        { 14.8, jaws, p.file { bullet = b.limePlasma(5), aimed = true } },
    }
end

return { name = "Scorpio", flight = { move = enemy.rectangle(17, 215), speed = 1 }, forms = { stalking, enraged } }
