-- Aquila is the first boss and the last. At rank 1 it shows off, slowly and one thing at a time; at
-- rank 5 each form ends in a figure that nobody has seen before.

local enemy, score = require "lib.enemy", require "enemy.boss.score"
local b, p = require "enemy.boss.bullets", require "enemy.boss.patterns"
local muzzle, pair = score.muzzle, score.pair

local core, wingGuns = muzzle(0, 6), pair(110, -80)

local function soaring(by)
    local beak, talons = muzzle(0, -140), pair(60, -110)
    local function whirl(bullet, spin)
        return p.spiral { bullet = bullet, arms = 4, steps = 8, laps = 4, every = 0.1, spin = spin }
    end
    return {
        round = by(16.5, 16.5, 16.5, 16.5, 21.5),
        -- Its wings beat.
        { 2.2, wingGuns, p.sweep { bullet = b.feather(by(3.8, 4.2, 4.6)), from = 100, to = 191, steps = 8, over = 0.5,
            depth = by(1, 2, 3), burst = 3, every = 1.15 } },
        { 3, beak, rank = 3, p.file { bullet = b.comet(5.5), aimed = true, burst = 3, every = 1.15 } },
        -- Its young stoop on the fighter.
        { 6.8, beak, p.wedge { bullet = b.orangeDart(by(5.5, 6.5, 7.5), { from = 1.5, over = 1 }), pairs = by(2, 3, 4),
            gap = 17, lag = 13, aimed = true, burst = 3, every = 1 } },
        { 6.6, core, rank = 3, p.ripple { bullet = b.redBall(3), count = by(16, 16, 16, 20), burst = 3, every = 1 } },
        -- Embers fall past the fighter and flare.
        { 5, wingGuns, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.redSeed), reach = 620 } },
        { 9.4, wingGuns, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.redSeed), reach = 860 } },
        -- The talons rake.
        { 10.8, talons, stagger = 0.6, p.fan { bullet = b.redSeed(by(4.6, 5.2, 5.8)), count = by(3, 3, 3, 5),
            step = 17, depth = 4, gap = 24, aimed = true, burst = by(1, 2), every = 1.2 } },
        -- Out of the sun.
        { 14, core, p.flower { bullet = b.yellowBall(4.2), petals = by(8, 8, 10) } },
        { 14.9, core, rank = 3, p.flower { bullet = b.orangeBead(4.2), petals = 10, turn = 18 } },
        -- The whirlwind.
        { 17, core, rank = 5, whirl(b.feather(4), 1) },
        { 17, core, rank = 5, whirl(b.redSeed(4), -1) },
    }
end

local function ablaze(by)
    local beak, talons, railGuns = muzzle(0, -152), pair(66, -120), pair(165, -66)
    local function plumage(bullet, step, count)
        return p.fan { bullet = bullet(by(3.4, 4, 4.6), { from = 0.5, over = 0.8 }), count = count, step = step,
            depth = by(3, 4), gap = 32, angle = by(134, 152), delay = 0.7, burst = by(1, 2), every = 2, holds = true }
    end
    local function nova(bullet, turn) return p.flower { bullet = bullet(4.2), petals = 12, turn = turn } end
    return {
        round = by(17, 17, 17, 17, 24),
        -- It spreads wings of fire, holds them, and lets the feathers go.
        { 2.4, wingGuns, plumage(b.feather, 18, 6) },
        { by(4.4, 3.4), wingGuns, plumage(b.redSeed, 18, 5) },
        { 4, beak, rank = 3, p.file { bullet = b.orangeGlobe(4), aimed = true, burst = 2, every = 2 } },
        -- Embers fly from the burning wings.
        { 5.4, wingGuns, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.orangeBead), reach = 620 } },
        { 9.2, wingGuns, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.orangeBead), reach = 860 } },
        -- The wheel of the sun.
        { 7, core, p.spiral { bullet = b.star(by(3, 3.6, 4)), arms = by(3, 3, 4), steps = by(8, 10, 8),
            laps = by(2, 3, 4), every = by(0.16, 0.1) } },
        { 7.4, core, rank = 3, p.ripple { bullet = b.redCrescent(3), count = 10, burst = 3, every = 1 } },
        -- Comets, between its beams.
        { 10.6, railGuns, rank = 2, score.beam("beamRed", 1.6, 1.25) },
        { 11.4, talons, stagger = by(1, 0.6), p.fan { bullet = b.comet(by(4.5, 6, 7), { from = 2, over = 1 }),
            count = by(1, 1, 3), step = 24, aimed = true, burst = by(1, 2), every = 1.2 } },
        -- Fireworks.
        { 14.4, railGuns, stagger = 0.7, p.shell { bullet = b.orangeBead(by(2.8, 3.4)), count = by(10, 14, 16),
            radius = 10, angle = 190, fuse = 0.6 } },
        { 15.8, beak, p.shell { bullet = b.yellowBall(by(2.8, 3.4)), count = by(11, 15, 17), radius = 10,
            fuse = 0.3 } },
        -- The nova: a halo gathers, and the star goes off in four colours.
        { 17.8, core, rank = 5, p.ring { bullet = b.comet(5, { from = 1, over = 1 }), count = 24, radius = 140,
            delay = 0.8 } },
        { 19.4, core, rank = 5, nova(b.yellowBall, 0) },
        { 20.3, core, rank = 5, nova(b.redBall, 15) },
        { 21.2, core, rank = 5, nova(b.pinkBall, 0) },
        { 22.1, core, rank = 5, nova(b.violetBead, 15) },
        { 23, beak, rank = 5, p.wedge { bullet = b.comet(7, { from = 1, over = 1 }), pairs = 4, gap = 18, lag = 14,
            aimed = true } },
    }
end

return { name = "Aquila", flight = { move = enemy.rectangle(17, 200), speed = 1 }, forms = { soaring, ablaze } }
