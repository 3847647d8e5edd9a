-- Levels 12 to 18. The hive nests in the wrecks, whose old mines and turrets still work.

local _ENV, levels = require "level.vocabulary", {}

levels[12] = {
    briefing = "The wrecks are crawling with ticks. They are weak, but never alone.",
    special = treasure.ribbon, reinforcements = { [2] = swarm(tick, 3), [4] = swarm(tick, 3), [6] = swarm(tick, 3) },
    { dive(tick, "45 36 27 18 45 36"), 2, dive(freighter, "4"), 4.5, both(snake(tick, 7), 1), 9, posts(kite, "b2 c2") },
    { posts(talon, "a2 d2"), 1, dive(tick, "1 2 3 4 5 6 7 8 7 6 5 4 3 2", 0.25), 7, patrol(prowler, "middle") },
    { both(ambush(tick, "8765"), 1.5), 4, swoop(tick, "1357 2468", 0.6), 7, posts(needle, "b2 d3") },
    { carousel(tick, 12, 0.3), 4, patrol(crab, "middle") },
    { both(hook(tick, 7), 0.5), 4, both(climb(tick, 6), 1), 7, posts(kite, "a2 b3 c3 d2") },
    { dive(tick, "12345678 - 12345678", 0.6), 1, posts(talon, "b2 c2"),
        4, both(slant(tick, "1 2 3 4 5"), 0.5), 8, posts(needle, "a2 d2") },
    { patrol(crab, "left right"), 4, dive(tick, "3456 - 1278 - 3456", 0.8) },
}

levels[13] = {
    briefing = "An old minefield. Shoot each mine before it bursts into shards.",
    special = treasure.motherLode, reinforcements = { [4] = swarm(tick, 4) },
    { dive(mine, "4 6 2", 1.6), 3, dive(freighter, "5"), 6, dive(mine, "37"), 8, posts(kite, "a2 d2") },
    { dive(mine, "1 3 5 7", 0.9), 3, snake(tick, 8), 6, dive(mine, "8 6 4 2", 0.9), 9, posts(talon, "b2") },
    { both(cross(mine, "8 7", 1.2), 0.6), 4, swoop(fang, "45 36 27"), 7, posts(needle, "a2 d2") },
    { posts(mine, "a4 b3 c3 d4", 0.7), 2, patrol(prowler, "left right"), 7, dive(dagger, "45 27", 0.8) },
    { dive(mine, "18 36 27 45", 1.5), 1, posts(kite, "b2 c2"),
        4, both(snake(tick, 6), 1), 8, patrol(talon, "left right") },
    { both(slant(mine, "1 3", 1.4), 0.7), 3, dive(lode, "4"), 5, dive(hammer, "27"), 8, swoop(kite, "36") },
    { carousel(mine, 5, 0.9), 2, posts(needle, "a2 d2"), 5, dive(tick, "45 36 27 18"), 8, patrol(crab, "middle") },
    { patrol(bulwark, "wide"), 2, dive(mine, "2 7 4 6 1 8", 1.5), 6, mirror(snake(tick, 8)) },
}

levels[14] = {
    briefing = "Dead ships, live turrets. Sentries sweep from right to left.",
    special = treasure.payroll, reinforcements = { [3] = swarm(tick, 4), [5] = swarm(bat, 5) },
    { posts(sentry, "b2"), 2, dive(freighter, "6"), 4, dive(tick, "7 7 7 7 7"), 7, posts(sentry, "c3") },
    { posts(sentry, "a2 d2", 1.3), 4, dive(fang, "45 45 45", 0.5), 7, swoop(kite, "36") },
    { cross(sentry, "8"), 2, dive(boulder, "2 5 7 3 6", 0.7), 5, mirror(cross(sentry, "7")), 8, posts(needle, "b2") },
    { posts(sentry, "b4 c2", 1.3), 3, both(snake(saw, 4), 2), 8, dive(mine, "27") },
    { posts(sentry, "a2 c2 b4", 0.9), 2, dive(tick, "8 7 6 5 8 7 6 5"),
        6, dive(mine, "2 6", 1), 9, posts(kite, "d2 d4") },
    { dive(sentry, "2 7", 2), 3, dive(dagger, "4 5 4 5", 0.7), 7, patrol(talon, "left right") },
    { carousel(sentry, 2, 2), 1, both(hook(tick, 6), 2), 5, patrol(prowler, "left right"), 8, dive(hammer, "45") },
    { posts(sentry, "a3 d3", 1.3), 2, patrol(crab, "middle"), 6, swoop(tick, "1357 2468", 0.8) },
}

levels[15] = {
    briefing = "%s has laid a trap. They will come from both sides at once.",
    special = treasure.scissors, reinforcements = { [3] = swarm(fang, 5) },
    { both(ambush(bat, "8 7 6")), 2, dive(freighter, "4"), 4, both(ambush(kite, "7")),
        7, both(cross(tick, "8 8 8 8 8")) },
    { both(ambush(talon, "8")), 3, both(slant(dagger, "1 2", 0.6)), 6, posts(sentry, "a3 d3") },
    { both(bounce(saw, "7 5")), 2, posts(needle, "a2 d2"), 6, both(hook(tick, 6)) },
    { both(ambush(prowler, "7")), 2, both(cross(mine, "8")), 5, both(ambush(fang, "8 7 6 5")) },
    { both(ambush(needle, "8")), 1, both(cross(saw, "7 6 7 6")),
        5, both(slant(hammer, "1")), 8, both(posts(kite, "a2 a4")) },
    { patrol(crab, "left right"), 4, dive(freighter, "5") },
}

levels[16] = {
    briefing = "Wasps sting once, then dive. Never stop under the swarm.",
    special = treasure.arrowhead, reinforcements = { [2] = swarm(wasp, 6), [5] = swarm(tick, 4) },
    { dive(wasp, "3 6 4 5", 1), 3, dive(freighter, "2"), 6, dive(wasp, "27 45", 1), 8, posts(kite, "b2 c2") },
    { patrol(talon, "left right"), 2, both(slant(wasp, "1 2", 0.6), 2), 7, swoop(tick, "234567") },
    { dive(wasp, "1 2 3 4 5 6 7 8", 0.45), 5, both(climb(tick, 6), 1), 8, posts(sentry, "c2") },
    { swoop(wasp, "45 36 27", 0.6), 4, dive(hammer, "18"), 6, dive(wasp, "4 5"), 8, posts(needle, "a2 d2") },
    { carousel(wasp, 6, 0.5), 2, posts(talon, "b2 c2"), 5, dive(wasp, "18 36", 0.8), 8, both(snake(tick, 6), 1) },
    { posts(prowler, "a3 d3"), 2, snake(wasp, 5, 0.4), 6, mirror(snake(wasp, 5, 0.4)) },
    { both(ambush(wasp, "8 7 6", 0.5), 1.5), 2, posts(sentry, "b2"),
        5, dive(tick, "1357 2468", 0.6), 8, patrol(prowler, "left right") },
    { patrol(crab, "wide"), 2, dive(wasp, "18 27 36 45", 1.5), 6, dive(mine, "36"), 9, patrol(crab, "middle") },
}

levels[17] = {
    briefing = "The hoops of a manta weave as they fall. Give them a wide berth.",
    special = treasure.fountain, reinforcements = { [3] = swarm(tick, 4), [6] = swarm(wasp, 6) },
    { patrol(manta, "middle"), 2, dive(freighter, "7"), 4, snake(tick, 8), 7, posts(manta, "a2") },
    { patrol(manta, "left right"), 4, dive(wasp, "45 36", 1), 8, dive(tick, "18 27 36 45") },
    { cross(manta, "8"), 3, mirror(cross(manta, "7")), 5, dive(boulder, "3 6 4 7 2", 0.6), 8, posts(kite, "b2 c2") },
    { swoop(manta, "2 7", 1.5), 3, posts(needle, "b2"), 6, both(rise(tick, 6), 1), 8, dive(lode, "5") },
    { posts(manta, "a3 c2"), 1, dive(wasp, "3 7 4 8", 0.8), 5, posts(manta, "b2 d3"),
        8, both(cross(tick, "8 7 6"), 0.5) },
    { carousel(manta, 3, 1.8), 5, dive(mine, "2 7", 1), 8, swoop(fang, "3456") },
    { both(bounce(manta, "7"), 1.5), 2, dive(tick, "45 36 27 18 45"), 6, posts(sentry, "c2"), 8, dive(dagger, "1357") },
    { posts(manta, "a2 d2"), 2, patrol(crab, "middle"), 6, both(hook(tick, 6), 2) },
}

levels[18] = {
    briefing = "Cut into the nest, layer by layer. %s sits at its core.",
    special = treasure.ribbon, reinforcements = { [2] = swarm(tick, 3), [4] = swarm(wasp, 6) },
    { posts(tick, "a4 b4 c4 d4 a3 b3 c3 d3", 0.1), 1, posts(kite, "b2 c2"),
        3, dive(freighter, "3"), 6, dive(wasp, "27 45", 1) },
    { posts(mine, "a4 b4 c4 d4", 0.6), 1, posts(manta, "b2 c2"), 6, swoop(tick, "1357 2468") },
    { posts(saw, "a4 b4 c4 d4"), 1, posts(talon, "a3 d3"), 2, posts(sentry, "b2"), 7, dive(wasp, "3 6", 0.6) },
    { posts(boulder, "b4 c4"), 1, patrol(crab, "middle"), 3, posts(needle, "a2 d2") },
    { carousel(tick, 10, 0.3), 1, posts(manta, "b3 c3"), 4, dive(wasp, "18 27", 0.8), 7, posts(sentry, "a2 d2", 1) },
    { both(snake(tick, 8)), 2, dive(freighter, "5"), 4, patrol(manta, "left right") },
}

return { scene = 3, levels = levels }
