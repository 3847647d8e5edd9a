-- Taurus is artillery: straight lines, square ranks and charges that start slowly and end fast.

local enemy, score = require "lib.enemy", require "enemy.boss.score"
local b, p = require "enemy.boss.bullets", require "enemy.boss.patterns"
local muzzle, pair = score.muzzle, score.pair

local core = muzzle(0, 58)

--- Paws the ground, backing off a little, before it runs.
local function charging(bullet, speed) return bullet(speed, { from = -2, over = 1.1 }) end

local function besieging(by)
    local snout, innerGuns, outerGuns, horns = muzzle(0, -106), pair(84, -88), pair(176, -64), pair(98, -142)
    local function cannonade(bullet, angle)
        return p.file { bullet = bullet(6), count = 4, gap = 30, angle = angle, burst = 3, every = 1.1, holds = true }
    end
    return {
        round = 17,
        -- The guns fire down their lanes while the snout picks out the fighter.
        { 2.2, innerGuns, cannonade(b.yellowNeedle, 180) },
        { 2.75, outerGuns, cannonade(b.redSeed, 175) },
        { 2.6, snout, p.fan { bullet = b.orangeGlobe(4.6), count = by(1, 1, 3), step = 24, aimed = true, burst = 3,
            every = 1.1 } },
        -- It stamps.
        { 6.6, core, p.ripple { bullet = b.orangeGlobe(3.4, { from = 10, over = 0.5 }), count = by(16, 20, 22, 24),
            burst = by(2, 3), every = 0.9 } },
        { 6.7, core, rank = 2, p.ripple { bullet = b.yellowBall(3.4, { from = 10, over = 0.5 }),
            count = by(16, 20, 22, 24), burst = by(2, 3), every = 0.9 } },
        -- It gores, left and right.
        { 10, horns, stagger = 0.6, p.wedge { bullet = charging(b.redCrescent, by(6.5, 7.5, 8)), pairs = by(1, 2),
            gap = 22, lag = 24, aimed = true, burst = 2, every = 1.2 } },
        { 10.2, outerGuns, rank = 4, p.fan { bullet = b.orangeBead(3.6), count = 4, step = 20, angle = 170, burst = 2,
            every = 1.2 } },
        -- The stampede: ranks of a herd, each in the gaps of the last.
        { 13.6, snout, p.rank { bullet = b.comet(4.6, { from = 1, over = 1 }), count = 7, gap = 116, burst = by(1, 2),
            every = 1.5, holds = true } },
        { 14.35, snout, p.rank { bullet = b.comet(4.6, { from = 1, over = 1 }), count = 6, gap = 116, burst = by(1, 2),
            every = 1.5, holds = true } },
        { 14, horns, rank = 3, stagger = 1.5, p.file { bullet = b.yellowNeedle(6), count = 3, gap = 30,
            aimed = true } },
    }
end

local function rampaging(by)
    local snout, innerGuns, outerGuns = muzzle(0, -120), pair(96, -74), pair(188, -48)
    local horns, railGuns, rocketBays = pair(125, -143), pair(62, -128), pair(146, 77)
    local function barrage(angle, fuses)
        return p.dive { bullet = b.rocket(8, { from = 2.5, over = 2, scale = 1.3 }), angle = angle, fuses = fuses,
            burst = by(5, 6, 8), every = by(0.7, 0.6, 0.45), holds = true }
    end
    return {
        round = 18,
        -- Rockets swing out of the bays and come down in six lanes.
        { 2, rocketBays, barrage(100, { 0.12, 0.7 }) },
        { 2.2, rocketBays, barrage(260, { 0.48 }) },
        { 3.2, snout, p.fan { bullet = b.yellowBall(4), count = by(1, 1, 3), step = 26, aimed = true,
            burst = 2, every = 1.2 } },
        -- Flak.
        { 7, outerGuns, stagger = 0.7, p.shell { bullet = b.orangeDart(3.6), count = by(12, 14, 16, 18), radius = 8,
            angle = 195, fuse = 0.5, burst = 2, every = 1.4 } },
        -- The guns rake the flanks; between the rails it is calm.
        { 10.4, railGuns, score.beam("beamGold", 1.6, 0.75) },
        { 11, innerGuns, p.sweep { bullet = b.redSeed(5), from = 176, to = 116, steps = 6, over = 0.6, depth = 3,
            burst = by(2, 2, 3), every = 1, holds = true } },
        -- The charge.
        { 14.8, snout, p.wedge { bullet = charging(b.comet, 8), pairs = 3, gap = 22, lag = 22, aimed = true,
            burst = by(2, 3), every = 1.1 } },
        { 15.3, horns, rank = 3, p.fan { bullet = b.redCrescent(4), count = by(2, 2, 2, 3), step = 30, angle = 160,
            burst = 2, every = 1.1 } },
        { 17.6, core, rank = 4, p.ring { bullet = b.orangeGlobe(4, { from = 10, over = 0.5 }), count = 20 } },
    }
end

return { name = "Taurus", flight = { move = enemy.triangleUp(17, 240), speed = 0.8 }, forms = { besieging, rampaging } }
