-- Levels 1 to 4. The raiders teach the basics: aimed shots, spreads, swarms, divers and heavy ships.

local _ENV, levels = require "level.vocabulary", {}
local batsFromLeft, batsFromRight = enemies.batsFromLeft, enemies.batsFromRight

-- One new thing a wave. Whoever keeps moving is not hit.
levels[1] = {
    briefing = "Raiders have crossed the border. Keep moving and drive them back.",
    hp = 0.48, fire = 1, tempo = 1, special = treasure.dash,
    reinforcements = { [2] = strays(1, 3), [5] = strays(2, 3), [6] = strays(3, 4) },
    { { spawn(enemies.kiteLeft, left(7)), spawn(enemies.kiteRight, right(7)) },
        1, { spawn(enemies.talonLeft, top(1)), spawn(enemies.talonRight, top(8)) } },
    { { spawn(enemies.prowlerLeft, top(3)), spawn(enemies.prowlerRight, top(6)) },
        1.5, { spawn(enemies.kiteLeft, left(6)), spawn(enemies.kiteRight, right(6)) },
        3, { spawn(enemies.talonLeft, top(2)), spawn(enemies.talonRight, top(7)) } },
    { { spawn(batsFromRight[1], top(8), 0, 3), spawn(batsFromLeft[1], top(1), 0, 3) } },
    { { spawn(enemies.crab, top(4), 1.5), spawn(enemies.kiteLeft, left(6)), spawn(enemies.kiteRight, right(6)),
        spawn(enemies.prowlerLeft, top(2)), spawn(enemies.prowlerRight, top(7)) } },
    { { spawn(enemies.bulwark, top(2)), spawn(enemies.talonRight, top(8), 1), spawn(batsFromRight[1], top(8), 2.5, 3) } },
}

-- Long files of harmless bats, to learn the joy of a strong gun. At the end two files slip in low,
-- from the right and then from the left, under the fighter, and sting it from behind: moving aside
-- answers them.
levels[2] = {
    briefing = "Bats fly in files. Line up with the leader and take them all.",
    hp = 0.56, fire = 1.1, tempo = 1, special = treasure.scissors, reinforcements = { [2] = strays(2, 3), [5] = strays(1, 3) },
    { dive(bat, "3 3 3 3 3"), 2.5, dive(bat, "6 6 6 6 6"), 5, snake(bat, 6),
        7, dive(freighter, "5"), 9, posts(kite, "a3 d3") },
    { posts(talon, "b2 c2"), 3, mirror(snake(bat, 6)), 6, posts(kite, "a3 d3"), 9, patrol(prowler, "left right") },
    { { spawn(batsFromRight[1], top(8)), spawn(batsFromRight[2], top(7)), spawn(batsFromRight[3], top(6)),
        spawn(batsFromLeft[1], top(1)), spawn(batsFromLeft[2], top(2)), spawn(batsFromLeft[3], top(3)) } },
    { both(cross(bat, "7 7 7 7 7"), 2), 4, { spawn(enemies.crab, top(4)) },
        7, both(slant(bat, "1 1 1 1"), 2), 11, posts(kite, "b3 c3") },
    { hp = 1, posts(talon, "a2 d2"), 3, dive(bat, "45 36 27"),
        6, { spawn(enemies.bulwark, top(2)) }, 9, patrol(prowler, "right"),
        12, both(snake(bat, 6), 1.5), 13, undercut(skulker, "right", 5, 1), 15, posts(kite, "b2 c2"),
        16, undercut(skulker, "left", 5, 1) },
}

levels[3] = {
    briefing = "Daggers hang still, then they dive. Shoot first, or step aside.",
    special = treasure.arrowhead, reinforcements = { [2] = strays(3, 3), [3] = strays(1, 3), [5] = strays(2, 3) },
    { dive(dagger, "4 6 3 5", 1.1), 5, dive(freighter, "3"), 6.5, posts(kite, "b3 c3") },
    { patrol(talon, "left right"), 3, dive(dagger, "27 45", 1.5), 7, posts(prowler, "b2") },
    { both(snake(fang, 4), 3), 6, dive(dagger, "1 2 3 4 5", 0.4), 8, posts(kite, "d2 d4") },
    { swoop(fang, "45 36 27"), 4, dive(dagger, "8 7 6 5 4", 0.4), 6.5, posts(talon, "a2 c3") },
    { dive(dagger, "2 4 6 8 7 5 3 1", 0.5), 1, posts(talon, "b2 c2"),
        4, both(cross(bat, "8 7 8 7"), 1), 8, posts(kite, "a3 d3") },
    { both(slant(dagger, "1 2 3", 0.4), 2), 1, carousel(kite, 3),
        5, dive(fang, "36 45 36"), 8, patrol(prowler, "middle") },
    { { spawn(enemies.bulwark, top(2)) }, 2, posts(talon, "d2"),
        4, dive(dagger, "45 36 27 18", 0.5), 7, posts(kite, "a3 d3") },
}

-- The raiders' whole repertoire, briefly, and then their leader.
levels[4] = {
    briefing = "%s leads the raid, behind a screen of its best squadrons. Crack its shell and it \z
        grows angrier, so save a bomb.",
    special = treasure.dash, reinforcements = { [2] = strays(1, 3), [4] = strays(2, 3), [7] = strays(3, 3), [9] = strays(1, 4) },
    { dive(bat, "45 36 27 18"), 2, dive(freighter, "5"), 4, posts(kite, "a2 d2") },
    { carousel(kite, 4), 4, posts(talon, "b2 c2") },
    { both(slant(fang, "1 2 3"), 1.5), 3.5, dive(dagger, "36 45", 0.8) },
    { patrol(prowler, "left right"), 3, swoop(fang, "2457") },
    { both(hook(bat, 5), 1.5), 3, swoop(talon, "36") },
    { patrol(bulwark, "middle"), 3, dive(dagger, "27") },
    { dive(freighter, "4"), 1, dive(bat, "26 26 26") },
}

return { scene = 1, levels = levels }
