-- Hydra's heads take turns. What they spit winds like a snake, and where there was one there are soon more.

local enemy, score = require "lib.enemy", require "enemy.boss.score"
local b, p = require "enemy.boss.bullets", require "enemy.boss.patterns"
local muzzle, pair = score.muzzle, score.pair

local core = muzzle(0, 50)

local function serpent(bullet, angle, length)
    return p.braid { bullet = bullet(5, { wobble = { 1.5, 0 } }), angle = angle, burst = length, every = 0.1,
        holds = true }
end

local function threeHeaded(by)
    local middleHead, sideHeads, finGuns = muzzle(0, -143), pair(85, -116), pair(148, -23)
    local bite = p.wedge { bullet = b.limeSeed(7, { from = 2, over = 0.8 }), pairs = 2, gap = 13, lag = 22,
        aimed = true, burst = 2, every = 1.65 }
    local brood = p.fan { bullet = b.violetGlobe(3.8), count = by(3, 5), step = 30, aimed = true, fuse = 0.6, burst = 3,
        every = 1.1 }
    return {
        round = 18,
        -- Three serpents, then two between them.
        { 2.2, middleHead, serpent(b.limeBead, 180, 14) },
        { 2.2, sideHeads, serpent(b.violetBead, 160, 14) },
        { 4.3, sideHeads, serpent(b.limeBead, 176, 12) },
        { 4.3, finGuns, rank = 2, serpent(b.violetBead, 160, 12) },
        -- Each head bites.
        { 6.8, sideHeads, stagger = 1.1, bite },
        { 7.35, middleHead, bite },
        { 7, core, rank = 2, p.ripple { bullet = b.violetBead(3), count = by(16, 16, 20), burst = 3, every = 1.1 } },
        -- Eggs roll past the fighter and hatch behind it.
        { 9.4, sideHeads, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.limeSeed), reach = 620 } },
        { 13.4, sideHeads, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.limeSeed), reach = 860 } },
        -- One becomes many.
        { 11, sideHeads, stagger = 0.55, brood },
        -- The fins shed their scales.
        { 15, finGuns, stagger = 0.45, p.weave { bullet = b.limeHoop(4), count = 6, step = 22, angle = 188,
            burst = by(2, 3), every = 0.9 } },
        { 16, middleHead, p.file { bullet = b.limePlasma(4.4), aimed = true, burst = by(1, 1, 2), every = 1.2 } },
    }
end

local function fiveHeaded(by)
    local middleHead, sideHeads, outerHeads = muzzle(0, -165), pair(79, -121), pair(174, -82)
    local function spit(count)
        return p.fan { bullet = b.violetNeedle(5.6), count = count, step = 26, depth = 2, gap = 36, aimed = true,
            burst = 2, every = 1.7 }
    end
    local egg = p.shell { bullet = b.limeSeed(3.4), count = by(10, 12, 14), radius = 12, angle = 172, fuse = 0.55 }
    return {
        round = 20,
        -- It coils.
        { 2, core, p.spiral { bullet = b.limeSeed(3.8, { wobble = { 0.7, 0.7 } }), arms = 4, steps = 7, laps = by(4, 5),
            every = by(0.12, 0.1) } },
        { 2.6, core, rank = 3, p.ripple { bullet = b.violetGlobe(2.9), count = 12, burst = 3, every = 1 } },
        { 3.2, middleHead, p.file { bullet = b.violetCrescent(3.6), aimed = true, burst = 2, every = 1.4 } },
        -- Eggs again, from the outer heads.
        { 4.6, outerHeads, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.violetBead), reach = 620 } },
        { 9.4, outerHeads, rank = 3, stagger = 0.6, p.lob { bullet = b.lobbed(b.violetBead), reach = 860 } },
        -- The heads spit, from the outside in.
        { 6.8, outerHeads, stagger = 0.3, spit(by(1, 3)) },
        { 7.4, sideHeads, stagger = 0.3, spit(1) },
        { 8, middleHead, spit(by(3, 3, 5)) },
        -- Heads of plasma strike and draw back, while the outer two breathe.
        { 11.2, sideHeads, stagger = 0.4, p.file { bullet = b.tiring(b.limePlasma), angle = 160, homing = true } },
        { 12, middleHead, rank = 2, p.file { bullet = b.tiring(b.limePlasma), homing = true } },
        { 12.4, outerHeads, score.beam("beamViolet", 1.6, 1.25) },
        { 14.4, middleHead, serpent(b.violetBead, 180, 12) },
        -- A clutch of eggs.
        { 16.4, outerHeads, stagger = 0.5, egg },
        { 17.6, sideHeads, stagger = 0.5, egg },
        { 19, middleHead, p.wedge { bullet = b.violetCrescent(6), pairs = 2, gap = 22, lag = 20, aimed = true } },
    }
end

return { name = "Hydra", flight = { move = enemy.rectangle(17, 244), speed = 0.8 }, forms = { threeHeaded, fiveHeaded } }
