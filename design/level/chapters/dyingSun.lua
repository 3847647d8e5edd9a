-- Levels 26 to 35. Every swarm shoots back now, and the enemy's families begin to work together.

local _ENV, levels = require "level.vocabulary", {}

levels[26] = {
    briefing = "The sun is spitting fire. Put out each flare before it scatters.",
    special = treasure.motherLode, reinforcements = { [3] = swarm(bat, 6), [5] = swarm(fang, 5) },
    { dive(flare, "4 7", 2.5), 1, dive(freighter, "2"), 5, dive(fang, "45 36 27"), 8, posts(flare, "b2") },
    { slant(flare, "1 3", 2), 2, slant(boulder, "2 4 1 5 3", 0.6), 7, posts(talon, "a2 d2"), 9, dive(dagger, "45") },
    { posts(flare, "a2 d2", 1), 3, snake(bat, 6), 6, patrol(prowler, "middle"), 9, dive(lode, "6") },
    { both(cross(flare, "8"), 1.5), 4, dive(hammer, "3 6", 1), 7, carousel(kite, 4, 0.7) },
    { dive(flare, "27 45", 2.5), 1, both(cross(fang, "8 7 6"), 1),
        5, posts(prowler, "a2 d2"), 8, posts(kite, "b3 c3") },
    { mirror(slant(flare, "1 3", 2)), 2, mirror(slant(boulder, "2 4 1 5 3", 0.6)),
        7, posts(needle, "a2 b3"), 9, swoop(fang, "567") },
    { carousel(flare, 3, 1.3), 2, dive(dagger, "1357 2468", 1),
        6, posts(talon, "a2 d2"), 8, dive(boulder, "3 6 4 5", 0.4) },
    { patrol(bulwark, "wide"), 3, dive(flare, "1 8 3 6", 2.2) },
}

-- Nothing but fast craft, and hardly a shot.
levels[27] = {
    briefing = "A stampede! Nothing here stops to fight, and nothing turns aside.",
    special = treasure.dash, reinforcements = { [6] = swarm(dagger, 4) },
    { dive(dagger, "1 3 5 7 8 6 4 2", 0.4), 1, dive(freighter, "4"),
        4.5, dive(dagger, "45 36 27 18", 0.4), 8, dive(hammer, "36") },
    { slant(dagger, "1 2 3 4 5", 0.3), 2.5, mirror(slant(dagger, "1 2 3 4 5", 0.3)),
        5, dive(boulder, "1357 2468", 1.5), 8, dive(wasp, "45") },
    { dive(hammer, "2 4 6 8", 0.8), 3, both(hook(dagger, 6), 1.5), 7, dive(hammer, "7 5 3 1", 0.8) },
    { dive(dagger, "123678 - 345678 - 123456 - 125678", 0.9),
        3, dive(courier, "4 4 4 4"), 8, dive(wasp, "27 36", 0.6) },
    { dive(saw, "1 2 3 4 5 6 7 8 7 6 5 4 3 2 1", 0.2), 3, both(slant(hammer, "1 3", 1), 0.5),
        7, both(snake(dagger, 6), 1) },
    { both(slant(wasp, "1 3", 0.6), 1.2), 3, both(cross(saw, "7 6 5"), 1),
        6, dive(dagger, "4 5 3 6 2 7 1 8", 0.25), 8, dive(lode, "5") },
    { dive(fang, "1357 2468 1357 2468", 0.7), 3, dive(hammer, "147"),
        6, both(cross(dagger, "8 7 6 5"), 0.6), 9, dive(wasp, "2457") },
    { patrol(crab, "wide"), 1, dive(hammer, "18 36 27", 2.5), 2, dive(dagger, "45 - 27 - 45 - 36", 1.2) },
}

levels[28] = {
    briefing = "%s has called in its heavy ships. Sink each before the next.",
    special = treasure.payroll, reinforcements = { [2] = swarm(fang, 5), [4] = swarm(tick, 5) },
    { dive(freighter, "4"), dive(fang, "26 17 26 17", 0.5), 4, patrol(crab, "middle"), 7, dive(bat, "18 27") },
    { patrol(bulwark, "left"), 6, patrol(crab, "right") },
    { dive(dagger, "2468 1357", 1), 2, dive(lode, "5"), 4, swoop(talon, "27"), 6, both(snake(tick, 5), 1) },
    { patrol(brood, "right"), 7, patrol(crab, "left") },
    { patrol(talon, "left right"), 2, dive(bat, "45 36 45 36", 0.5),
        6, patrol(bulwark, "middle"), 9, dive(dagger, "18 27") },
    { both(slant(saw, "1 2 3"), 1), 2, dive(freighter, "5"), 4, posts(flare, "a2 d2") },
}

levels[29] = {
    briefing = "A ballista fires three darts at once. A short step beats a long run.",
    special = treasure.ribbon, reinforcements = { [3] = swarm(bat, 6), [5] = swarm(saw, 6) },
    { posts(ballista, "c2"), 2, dive(freighter, "2"), 5, snake(fang, 6), 8, posts(ballista, "a2") },
    { posts(boulder, "a4 b4 c4 d4"), 1, posts(ballista, "b2"), 3, posts(needle, "d2"), 8, dive(dagger, "27 45", 0.7) },
    { swoop(ballista, "2 7", 2), 3, dive(mine, "4 5", 1.5), 7, patrol(prowler, "left right") },
    { patrol(ballista, "wide"), 2, posts(fork, "a2 d2"), 7, dive(tick, "45 36 45 36", 0.5) },
    { patrol(ballista, "left right"), 1, dive(saw, "45 36 27", 0.5),
        5, posts(talon, "b3 c3"), 8, both(slant(dagger, "1 2 3"), 1) },
    { posts(needle, "a2 b3 c3 d2", 0.8), 5, both(climb(fang, 5), 1.5), 8, dive(lode, "4") },
    { both(ambush(ballista, "8"), 2), 1, carousel(fang, 8, 0.35), 5, posts(medusa, "b2 c2", 1), 8, dive(hammer, "27") },
    { patrol(bulwark, "middle"), 3, posts(ballista, "a2 d2", 3), 9, swoop(fang, "3456") },
}

levels[30] = {
    briefing = "They circle the lair like moths. Stand under the wheel and fire.",
    special = treasure.fountain, reinforcements = { [4] = swarm(wasp, 6) },
    { carousel(fang, 10, 0.35), 2, dive(freighter, "5"), 6, carousel(kite, 4, 0.7) },
    { carousel(saw, 8, 0.5), 2, posts(medusa, "b3 c3", 1), 8, dive(wasp, "18 27", 0.7) },
    { carousel(talon, 4, 1.3), 4, both(snake(tick, 6), 2), 9, dive(hammer, "45") },
    { carousel(boulder, 7, 0.7), 2, patrol(arsenal, "middle"), 6, posts(needle, "a2 d2") },
    { carousel(manta, 3, 1.5), 3, both(rise(bat, 4), 2), 7, carousel(watcher, 3) },
    { carousel(prowler, 4, 1), 1, posts(sentry, "b3"), 4, both(snake(saw, 5), 1), 8, carousel(wasp, 5, 0.5) },
    { patrol(brood, "middle"), 1, carousel(tick, 10, 0.5), 7, carousel(mine, 4, 1.2) },
}

levels[31] = {
    briefing = "%s has made its lair in the fire of the sun, and its guards come in threes. Keep \z
        circling, and never let all its heads aim at one spot.",
    special = treasure.arrowhead, reinforcements = { [2] = swarm(tick, 5), [4] = swarm(wasp, 6) },
    { dive(fang, "147 258 147", 0.7), 1, dive(freighter, "5"), 4, patrol(talon, "left middle right") },
    { patrol(manta, "left middle right"), 4, dive(wasp, "147 258", 1.5) },
    { swoop(fork, "1 4 7", 1), 3, dive(dagger, "258 368", 1.5), 7, swoop(flare, "2 5 8", 0.8) },
    { patrol(crab, "middle"), 2, patrol(medusa, "left right"), 7, dive(hammer, "147") },
    { patrol(prowler, "left middle right"), 1, dive(saw, "258 147 258", 0.8),
        6, posts(watcher, "a3 b2 d3"), 8, dive(mine, "258") },
    { dive(freighter, "4"), 1, dive(tick, "258 147 258", 0.7), 4, swoop(needle, "2 5 8", 0.7) },
}

levels[32] = {
    briefing = "Carriers hang lines of stars in the sky. Slip between them as they fall.",
    special = treasure.scissors, reinforcements = { [2] = swarm(kite, 7), [4] = swarm(dagger, 4), [6] = swarm(bat, 6) },
    { dive(bat, "45 36 27"), 1, dive(freighter, "4"), 4, both(snake(kite, 3, 0.5), 2), 8, posts(sentry, "c2") },
    { patrol(carrier, "middle"), 4, both(slant(dagger, "1 2"), 2) },
    { posts(prowler, "a2 b3 c3 d2"), 4, dive(mine, "3 6", 1), 8, both(hook(saw, 4), 1) },
    { patrol(carrier, "wide"), 3, posts(ballista, "a2"), 8, dive(hammer, "7") },
    { swoop(kite, "45 27", 1), 3, dive(lode, "3"), 5, posts(arsenal, "c2"), 8, cross(fang, "8 7 6 5") },
    { patrol(carrier, "right"), 1, slant(fang, "1 2 3 1 2 3", 0.4),
        4, posts(talon, "a2 a4"), 8, dive(saw, "1357 2468", 0.7) },
    { patrol(carrier, "left"), 7, patrol(carrier, "right") },
}

levels[33] = {
    briefing = "Their war chest is on the move. Rob it, but %s is the guard.",
    special = treasure.payroll, reinforcements = { [3] = swarm(courier, 4) },
    { dive(freighter, "3 6", 2), dive(fang, "24 - - - 57", 0.5), 4, snake(courier, 5), 6, posts(watcher, "a2 d2 b3") },
    { cross(freighter, "8"), 1, posts(ballista, "c2"),
        4, mirror(cross(courier, "7 7 7 7")), 6, dive(hammer, "2 7", 1) },
    { posts(fork, "a2 d2"), 1, dive(lode, "4 5", 2), 5, patrol(arsenal, "middle") },
    { dive(courier, "2 2 2 7 7 7"), dive(mine, "4 5", 1.5), 4, swoop(talon, "27"), 6, both(rise(saw, 4), 1) },
    { mirror(slant(freighter, "2")), mirror(slant(saw, "13 13 13", 0.7)), 2, patrol(prowler, "left right"),
        5, dive(fang, "45 36 27"), 8, posts(flare, "b2 c2", 1) },
    { patrol(bulwark, "middle"), 3, dive(freighter, "7") },
}

levels[34] = {
    briefing = "Everything ricochets in this heat. Clear the sky before it fills.",
    special = treasure.motherLode, reinforcements = { [5] = swarm(saw, 6) },
    { both(bounce(boulder, "7 5 4"), 0.3), 2, dive(freighter, "5"), 6, both(bounce(fang, "7 6 5", 0.4), 1) },
    { both(bounce(saw, "7 4 5"), 1), 4, bounce(talon, "7"), 7, mirror(bounce(talon, "7")) },
    { both(bounce(mine, "7 5", 1.2), 0.6), 4, dive(dagger, "2 7 4 5", 0.6), 7, both(bounce(kite, "7 5"), 0.5) },
    { bounce(flare, "7"), 2, mirror(bounce(medusa, "7")), 4, both(bounce(tick, "4 5 4"), 0.3), 8, bounce(lode, "5") },
    { both(bounce(wasp, "7 6 5"), 0.3), 2, both(bounce(sentry, "7"), 1.3),
        6, both(bounce(boulder, "4 4"), 0.4), 8, dive(fang, "1357 2468", 0.6) },
    { both(bounce(watcher, "7 5"), 1), 4, bounce(prowler, "6"), 7, mirror(bounce(manta, "7")) },
    { both(bounce(fang, "7 6 5 4", 0.3), 0.2), 3, both(bounce(talon, "7 5", 1.5), 0.7), 8, bounce(needle, "6") },
    { bounce(crab, "7"), 4, both(bounce(saw, "4 5"), 1), 7, mirror(bounce(bulwark, "7")) },
}

levels[35] = {
    briefing = "The sun is going out. Outrun the storm, and face %s beyond it.",
    special = treasure.fountain, reinforcements = { [3] = swarm(fang, 5) },
    { dive(boulder, "2 5 8 3 6 1 4 7", 0.4), 1, dive(freighter, "4"), 4, dive(flare, "27"), 7, dive(dagger, "3456") },
    { both(slant(flare, "1"), 1), 2, dive(boulder, "1278 3456", 1.5),
        6, posts(ballista, "b2"), 8, dive(wasp, "678", 0.4) },
    { posts(flare, "a2 d2"), 2, patrol(carrier, "middle"), 6, slant(boulder, "1 2 3 4", 0.5) },
    { dive(hammer, "1 8 3 6", 0.9), 3, dive(mine, "45"),
        5, mirror(slant(boulder, "1 3 2 4", 0.5)), 7, swoop(flare, "36", 1) },
    { dive(flare, "1 3 5 7", 0.9), 1, dive(boulder, "2468 2468", 1.5),
        5, both(snake(fang, 5), 1), 8, posts(prowler, "b2 c2") },
    { dive(lode, "3 6", 1), 2, dive(freighter, "5"), 3, posts(talon, "a2 d2") },
}

return { scene = 5, levels = levels }
