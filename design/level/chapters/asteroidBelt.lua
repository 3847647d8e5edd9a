-- Levels 5 to 11. Rocks get in the way of everything; snipers, rammers and saws arrive.

local _ENV, levels = require "level.vocabulary", {}

levels[5] = {
    briefing = "They fled into the belt. Rocks that glitter are worth breaking.",
    special = treasure.motherLode,
    reinforcements = { [2] = strays(2, 4), [4] = strays(3, 4), [6] = strays(1, 4), [8] = strays(2, 4) },
    { dive(boulder, "4 7 2 5 8 3 6 1", 0.7), 3, dive(freighter, "4"), 7, posts(kite, "b2 c2") },
    { slant(boulder, "1 3 2 4 1 3", 0.8), 2, dive(lode, "6"), 6, patrol(talon, "left right") },
    { dive(lode, "3 6", 2), 1, dive(boulder, "24 15 57 48", 1), 6, swoop(fang, "2457") },
    { mirror(slant(boulder, "1 3 2 4 1 3", 0.7)), 3, posts(prowler, "a2 c2"), 7, snake(bat, 6) },
    { both(slant(boulder, "1 2 3", 0.7), 0.4), 1, posts(talon, "a2 d2"), 4, dive(lode, "45"),
        7, both(snake(fang, 4), 1), 9, posts(kite, "b3 c3") },
    { dive(boulder, "1278 - 3456 - 1278", 1), 2, dive(lode, "2"), 7, posts(kite, "a3 b2 c2 d3") },
    { carousel(boulder, 6, 0.6), 2, posts(prowler, "b2 c2"), 5, dive(dagger, "18 27", 0.8), 8, bounce(lode, "7") },
    { patrol(crab, "middle"), 2, dive(boulder, "1 8 2 7 1 8", 1), 5, dive(lode, "7") },
}

levels[6] = {
    briefing = "Needles aim at where you are. Be elsewhere when they fire.",
    special = treasure.ribbon, reinforcements = { [3] = swarm(bat, 5), [5] = swarm(bat, 5) },
    { posts(needle, "c2"), 2, dive(freighter, "3"), 4, dive(bat, "6 6 6 6"), 6, posts(needle, "a2"), 8, snake(bat, 5) },
    { posts(needle, "a2 d2"), 2, dive(boulder, "3 6 4 5", 1), 7, swoop(fang, "36 45") },
    { { spawn(enemies.sniper, top(7)) }, 1, posts(talon, "b3 c3"),
        5, both(cross(bat, "8 8 8 8"), 1.5), 8, posts(needle, "b2") },
    { swoop(needle, "2 7 4", 2), 3, dive(dagger, "5 3 6", 1.2), 8, dive(lode, "5") },
    { both(ambush(needle, "8"), 2), 1, dive(fang, "45 36 45 36", 0.5),
        5, posts(talon, "b2 c2"), 8, both(hook(bat, 5), 1) },
    { carousel(kite, 3), 3, posts(needle, "a2 d2"), 7, slant(boulder, "1 2 3 4", 0.6) },
    { patrol(needle, "left right"), 1, dive(boulder, "2457 1368", 2),
        5, posts(kite, "b3 c3"), 8, dive(dagger, "36 45", 0.6) },
    { posts(prowler, "b4 c4"), 1, posts(needle, "b2 c2", 1), 5, dive(bat, "18 27 36"), 8, posts(needle, "a3 d3", 1) },
}

levels[7] = {
    briefing = "A convoy! Break its escort and empty the freighters before they escape.",
    special = treasure.payroll, reinforcements = { [4] = swarm(fang, 5) },
    { dive(freighter, "4"), dive(bat, "35 26 26", 0.5), 4, posts(kite, "a2 c2"), 7, dive(fang, "7 7 7 7") },
    { cross(freighter, "8"), cross(kite, "7 - 7 - 7", 0.5),
        5, mirror(cross(fang, "8 7 6 8 7 6")), 7, posts(talon, "b2") },
    { dive(boulder, "567"), 1, dive(freighter, "6"), 2, swoop(talon, "3"),
        5, dive(dagger, "2 4 7", 0.8), 8, posts(needle, "d2") },
    { mirror(cross(freighter, "8")), 1, patrol(prowler, "left right"),
        5, both(slant(bat, "1 1 1 1"), 1), 8, posts(kite, "b3 c3") },
    { slant(freighter, "2"), slant(fang, "13 13 13", 0.7), 3, posts(talon, "c2 d3"),
        6, mirror(snake(courier, 4)), 8, posts(kite, "a2 a4 b3") },
    { dive(courier, "2 2 2 7 7 7"), 2, swoop(kite, "18 36"), 6, dive(lode, "4"), 7, posts(needle, "a2 d2") },
    { carousel(kite, 5, 0.7), 2, dive(lode, "3"), 5, dive(dagger, "5 6 7 8", 0.4), 8, patrol(prowler, "left right") },
    { patrol(bulwark, "wide"), 3, dive(freighter, "2 7", 3), 4, dive(fang, "13 13 - - 68 68", 0.6) },
}

levels[8] = {
    briefing = "%s lurks where rocks fall in walls. Find each door, or make one.",
    special = treasure.motherLode, reinforcements = { [3] = swarm(bat, 5) },
    { dive(boulder, "123678 - 123458", 1.2), 1, dive(freighter, "5"), 6, posts(kite, "b2 c2") },
    { dive(boulder, "145678 - 123478", 1.3), 3, posts(talon, "a2 d2"), 7, dive(dagger, "45") },
    { patrol(prowler, "left right"), 3, dive(boulder, "1 2 3 4 5 6", 0.5), 7, swoop(needle, "7") },
    { dive(boulder, "125678 - 123456", 1.3), 1, dive(lode, "3"), 5, posts(needle, "b2 c2") },
    { dive(boulder, "345678 - 123456", 1.2), 1, swoop(kite, "12"), 4, swoop(talon, "7"), 7, both(snake(fang, 4), 1) },
    { patrol(crab, "middle"), 3, dive(boulder, "1278"), 5, dive(freighter, "6") },
}

levels[9] = {
    briefing = "Hammers ram whatever is below them, and they take a lot of stopping.",
    special = treasure.arrowhead, reinforcements = { [2] = swarm(dagger, 6), [5] = swarm(bat, 5) },
    { dive(hammer, "4"), 2.5, dive(freighter, "6"), 3.5, dive(hammer, "2"), 6, snake(fang, 5), 8, dive(hammer, "7") },
    { posts(kite, "a2 d2"), 2, dive(hammer, "3 6", 1.5), 6, dive(bat, "45 36 27"), 8, posts(talon, "b3 c3") },
    { dive(hammer, "1 3 5 7", 1.1), 5, mirror(hook(bat, 6)), 7, patrol(prowler, "wide") },
    { both(slant(hammer, "1"), 1.5), 3, swoop(fang, "2457"), 6, dive(hammer, "27"), 8, posts(needle, "c2") },
    { dive(hammer, "45 27", 2), 1, both(cross(fang, "8 7 8 7"), 1),
        5, posts(needle, "a2 d2"), 8, posts(talon, "b3 c3") },
    { patrol(talon, "left middle right"), 4, dive(dagger, "18 27", 0.8), 7, dive(hammer, "45") },
    { carousel(kite, 4), 1, dive(hammer, "8 6 4 2", 1.2), 5, dive(boulder, "1357"), 8, posts(prowler, "b2 c2") },
    { patrol(bulwark, "middle"), 3, dive(hammer, "1 8 2 7", 2), 6, dive(lode, "5") },
}

levels[10] = {
    briefing = "Saws come from every corner, even from below. Hold the middle.",
    special = treasure.fountain, reinforcements = { [3] = swarm(saw, 6), [6] = swarm(saw, 5) },
    { snake(saw, 5), 3, mirror(snake(saw, 5)), 5, dive(freighter, "4"), 7, posts(kite, "a3 d3") },
    { climb(saw, 5), 3, mirror(climb(saw, 5)), 6, posts(talon, "b2 c2"), 8, { spawn(enemies.saws[4], top(1), 0, 3) } },
    { patrol(prowler, "left right"), 2, bounce(saw, "7 5 7"), 7, mirror(bounce(saw, "7 5")) },
    { both(rise(saw, 4), 2), 4, swoop(needle, "36"), 7, dive(boulder, "2 5 7 4", 0.5) },
    { dive(saw, "1357 2468 1357", 1), 1, posts(needle, "a2 d2"),
        5, both(ambush(saw, "7 6 5"), 1), 8, patrol(talon, "middle") },
    { both(hook(saw, 4), 2.5), 3, dive(hammer, "45"), 7, carousel(saw, 6, 0.4) },
    { posts(talon, "a3 d3"), 1, both(snake(saw, 5)), 5, both(rise(saw, 3), 1), 8, posts(kite, "b2 c2") },
    { patrol(crab, "wide"), 2, { spawn(enemies.saws[1], top(1), 0, 3), spawn(enemies.saws[2], top(1), 3, 3) },
        8, posts(kite, "b4 c4") },
}

levels[11] = {
    briefing = "%s waits at the heart of the belt, where the rocks fly thickest. Get through the \z
        storm, then look for the gaps in its fire.",
    special = treasure.motherLode, reinforcements = { [2] = swarm(fang, 5), [4] = swarm(saw, 6) },
    { slant(boulder, "1 3 5 2 4 1 3", 0.5), 1, dive(freighter, "6"), 5, posts(needle, "a2 d2") },
    { both(bounce(boulder, "7 5"), 0.8), 2, posts(talon, "b2 c2"), 6, dive(dagger, "27 36", 0.7) },
    { mirror(slant(boulder, "1 3 5 2 4 1 3", 0.5)), 2, dive(hammer, "2 5", 2), 6, swoop(kite, "247") },
    { patrol(bulwark, "middle"), 2, dive(boulder, "18 27 18", 1.5), 6, posts(needle, "a3") },
    { dive(boulder, "1357 2468 1357", 1.2), 1, posts(kite, "a2 b3 c3 d2"),
        5, both(snake(saw, 4), 1), 8, patrol(prowler, "left right") },
    { both(slant(boulder, "1 2 3", 0.8), 0.4), 2, dive(lode, "4"),
        4, dive(freighter, "5"), 5, posts(prowler, "a2 d2") },
}

return { scene = 2, levels = levels }
