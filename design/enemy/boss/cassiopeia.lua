-- Cassiopeia drifts. Nothing that it sends is fast, but much of it sways, and it fills the water.

local enemy, score = require "lib.enemy", require "enemy.boss.score"
local b, p = require "enemy.boss.bullets", require "enemy.boss.patterns"
local muzzle, pair = score.muzzle, score.pair

local core = muzzle(0, 71)

--- Leaves with a push and then floats, as a jellyfish swims.
local function pulsed(bullet, speed) return bullet(speed, { from = 9, over = 0.6 }) end

local function drifting(by)
    local railGun, innerArms, outerArms = muzzle(0, -105), pair(73, -142), pair(161, -95)
    local function tentacle(bullet, angle)
        return p.file { bullet = bullet(4.4, { wobble = { 2.2, 0 } }), angle = angle, burst = 26, every = 0.1,
            holds = true }
    end
    local function star(after)
        return p.ring { bullet = b.star(3.3), count = by(7, 9, 10), radius = 32, delay = 1.4 - after }
    end
    return {
        round = 18,
        -- The bell beats.
        { 2.2, core, p.ripple { bullet = pulsed(b.pinkHoop, 3), count = by(20, 24, 26), burst = 4, every = 0.8 } },
        { 2.6, railGun, p.file { bullet = b.orangeGlobe(4.5), aimed = true, burst = 3, every = 1.2 } },
        -- Its young drift down past the fighter and open behind it.
        { 4.6, innerArms, stagger = 0.6, p.lob { bullet = b.lobbed(b.pinkBead), reach = 620 } },
        -- Four tentacles hang down, with lanes between them.
        { 6.8, innerArms, tentacle(b.pinkBead, 178) },
        { 6.8, outerArms, tentacle(b.orangeBead, 166) },
        { 7.6, railGun, rank = 2, p.file { bullet = b.pinkPlasma(4), aimed = true, burst = by(1, 1, 2), every = 1.2 } },
        -- Bubbles.
        { 10.6, innerArms, stagger = 0.7, p.shell { bullet = b.pinkBead(4.2), count = 12, radius = 34, aimed = true,
            burst = 2, every = 1.4 } },
        { 11, core, rank = 3, p.ripple { bullet = b.orangeBead(3), count = 16, burst = 2, every = 1.4 } },
        -- Its constellation, the W, lights up star by star and then bursts.
        { 12.4, outerArms, stagger = 0.6, p.lob { bullet = b.lobbed(b.orangeBead), reach = 860 } },
        { 14.2, core, star(0) },
        { 14.5, innerArms, star(0.3) },
        { 14.8, outerArms, star(0.6) },
        { 16.8, railGun, p.fan { bullet = b.pinkDart(5), count = by(3, 5), step = 20, depth = 2, gap = 30, aimed = true,
            burst = 2, every = 1.2 } },
    }
end

local function crowned(by)
    local railGun, innerArms, outerArms = muzzle(0, -124), pair(103, -129), pair(175, -70)
    local function lace(bullet, spin)
        return p.spiral { bullet = bullet(3.6), arms = by(3, 4), steps = by(10, 8), laps = by(2, 3),
            every = by(0.14, 0.14, 0.11), spin = spin }
    end
    return {
        round = 19,
        -- A crown of light gathers, and opens like a flower.
        { 2, core, p.ring { bullet = b.star(3.8), count = by(16, 20, 24), radius = 120, delay = 0.8 } },
        { 3.5, core, p.flower { bullet = b.pinkBall(3.8), petals = by(8, 10, 12), burst = by(1, 2), every = 1.1 } },
        { 3.4, railGun, p.file { bullet = b.yellowNeedle(5.5), count = 3, gap = 36, aimed = true, burst = 3,
            every = 1.2 } },
        { 5, outerArms, stagger = 0.6, p.lob { bullet = b.lobbed(b.orangeBead), reach = 620 } },
        { 8.8, innerArms, stagger = 0.6, p.lob { bullet = b.lobbed(b.pinkBead), reach = 860 } },
        -- A swaying veil.
        { 6.8, railGun, p.weave { bullet = b.pinkHoop(3.4, { wobble = { 1.2, 0 } }), count = 9, step = by(21, 19),
            burst = by(4, 5), every = 0.7 } },
        { 7.2, outerArms, rank = 3, stagger = 1.2, p.shell { bullet = b.orangeBead(4.2), count = 10, radius = 26,
            aimed = true } },
        -- Lures follow the fighter while the rail gun charges.
        { 10.6, outerArms, stagger = by(0.6, 0.3), p.file { bullet = b.tiring(b.pinkPlasma), homing = true } },
        { 11.4, innerArms, rank = 2, p.fan { bullet = b.orangeBead(4), count = 3, step = 26, depth = 3, gap = 22,
            angle = 150 } },
        { 11.4, railGun, score.beam("beamGold", 1.4, by(1.5, 2)) },
        -- Lace, with a pearl or two.
        { 15.6, railGun, p.file { bullet = b.orangeGlobe(3.6), aimed = true, burst = 2, every = 1.4 } },
        { 15, core, lace(b.pinkBead, 1) },
        { 15, core, lace(b.orangeBead, -1) },
    }
end

return { name = "Cassiopeia", flight = { move = enemy.rectangle(17, 235), speed = 0.7 }, forms = { drifting, crowned } }
