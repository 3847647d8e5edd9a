-- Levels 46 to 51. The fortress keeps two things back for the end: citadels, and the royal guard.

local _ENV, levels = require "level.vocabulary", {}

levels[46] = {
    briefing = "A citadel spins a spiral of fire. Pick a lane and turn with it.",
    special = treasure.payroll, reinforcements = { [3] = swarm(saw, 7), [5] = swarm(fang, 6) },
    { posts(sentry, "a2 d2", 1), 1, dive(freighter, "4"), 5, dive(saw, "3456 - 2457", 0.7), 8, posts(sentry, "b3") },
    { patrol(citadel, "middle"), 7, dive(dagger, "18 27", 1) },
    { dive(mine, "2 7 4 5", 1), 3, posts(ballista, "a2 d2", 1.5), 8, dive(hammer, "36") },
    { patrol(citadel, "left"), 3, posts(prowler, "d2 d4"), 8, posts(arsenal, "c2") },
    { posts(sentry, "a2 b3 c3 d2", 0.7), 2, both(snake(saw, 5), 1.5), 6, dive(flare, "27"), 9, dive(dagger, "3456") },
    { swoop(fork, "2 7"), 2, dive(fang, "45 45 45", 0.6), 6, carousel(kite, 4), 9, dive(lode, "5") },
    { patrol(citadel, "wide"), 1, dive(fang, "18 27 36 45"),
        5, posts(watcher, "a3 d3"), 8, dive(saw, "1278 1278", 0.7) },
    { patrol(citadel, "right"), 9, patrol(citadel, "left") },
}

-- Guns come down both walls, as if bolted to them.
levels[47] = {
    briefing = "Run the trench! Guns line its walls, and %s blocks the far end.",
    special = treasure.dash, reinforcements = { [4] = swarm(dagger, 5) },
    { both(dive(sentry, "1"), 1.5), 1, dive(freighter, "5"),
        3, dive(fang, "36 45 36 45", 0.6), 7, both(swoop(needle, "1"), 1) },
    { dive(boulder, "1278 1278 1278 1278", 1), 1, dive(dagger, "4 5 3 6 4 5", 0.8), 6, posts(talon, "b2 c2") },
    { swoop(fork, "18"), 1, both(dive(mine, "2 2", 2.5), 1.2), 4, dive(hammer, "4 5", 1.5), 8, posts(ballista, "b2") },
    { both(dive(flare, "1"), 2), 2, patrol(pylon, "middle"), 6, both(dive(watcher, "2"), 1) },
    { both(dive(sentry, "1 2", 2), 1), 1, dive(saw, "45 45 45 45", 0.6),
        5, swoop(prowler, "36"), 8, posts(talon, "b2 c2") },
    { patrol(citadel, "middle"), 4, dive(boulder, "18 18 18", 1), 6, dive(freighter, "6") },
}

levels[48] = {
    briefing = "The raiders make their last stand, with %s at their head.",
    special = treasure.scissors, reinforcements = { [2] = swarm(bat, 6), [4] = swarm(kite, 8) },
    { both(snake(bat, 5), 2), 1, dive(freighter, "4"), 5, posts(kite, "a2 b3 c3 d2", 0.5), 8, dive(dagger, "2457") },
    { patrol(talon, "left middle right"), 3, dive(hammer, "1 8 4", 1.2), 8, swoop(fang, "1357 2468", 0.6) },
    { carousel(prowler, 4, 1.2), 4, both(slant(dagger, "1 2 3 4"), 1.5), 8, both(ambush(kite, "7")) },
    { patrol(bulwark, "left"), 5, patrol(bulwark, "right"), 9, dive(hammer, "45") },
    { dive(bat, "1357 2468", 0.6), 1, patrol(bulwark, "middle"), 3, posts(prowler, "a2 d2"),
        6, posts(talon, "a4 d4"), 8, dive(dagger, "27 36 45") },
    { dive(freighter, "5"), 1, both(hook(fang, 5), 1), 4, swoop(talon, "27") },
}

levels[49] = {
    briefing = "The royal guard: fast, tough, and they aim where you hide. Duel them.",
    special = treasure.ribbon, reinforcements = { [4] = swarm(fang, 6) },
    { dive(freighter, "3"), dive(dagger, "5 6 7 8", 0.4), 3, patrol(guard, "wide"),
        7, snake(fang, 6), 9, patrol(guard, "middle") },
    { patrol(guard, "left right"), 4, dive(saw, "45 36 27", 0.5), 8, swoop(guard, "5") },
    { both(snake(guard, 1), 2), 3, posts(fork, "a2 d2"), 7, dive(wasp, "36 45", 0.8), 9, dive(lode, "4") },
    { carousel(guard, 3, 1.6), 6, dive(mine, "27"), 9, dive(dagger, "3456") },
    { posts(guard, "b2 c2", 1), 1, dive(fang, "18 27 18 27", 0.5),
        5, posts(talon, "a3 d3"), 8, both(snake(saw, 4), 1) },
    { both(bounce(guard, "7"), 2), 4, patrol(pylon, "middle"), 9, both(rise(fang, 4), 1) },
    { both(ambush(guard, "8"), 1.5), 1, carousel(bat, 6, 0.4),
        5, patrol(prowler, "left right"), 8, dive(hammer, "45") },
    { patrol(seraph, "middle"), 4, posts(guard, "a3 d3", 3), 11, patrol(guard, "wide") },
}

-- One wave for each stretch of the way here.
levels[50] = {
    briefing = "All that you have ever fought is here, and %s comes last.",
    special = treasure.motherLode, reinforcements = { [3] = swarm(tick, 6) },
    { dive(bat, "45 36 27"), 1, dive(freighter, "5"), 3, posts(talon, "a2 d2"),
        5, dive(dagger, "3456"), 6, posts(kite, "b3 c3") },
    { slant(boulder, "1 3 5 2 4", 0.5), 1, posts(needle, "a2 d2"), 4, dive(hammer, "36"), 6, mirror(snake(saw, 4)) },
    { patrol(manta, "left right"), 2, dive(mine, "45"), 5, dive(wasp, "27 36", 0.8), 7, posts(sentry, "b2") },
    { posts(medusa, "a2 d2", 1), 2, swoop(fork, "36"), 6, posts(arsenal, "c2") },
    { patrol(carrier, "middle"), 3, dive(flare, "1 8", 2), 8, posts(ballista, "a2") },
    { patrol(citadel, "middle"), 2, dive(saw, "18 27 18", 0.7), 5, posts(guard, "a3 d3", 2), 9, dive(fang, "36 45") },
    { patrol(pylon, "wide"), 2, both(bounce(watcher, "7"), 1), 4, dive(freighter, "4") },
}

levels[51] = {
    briefing = "This is the %s that began the war, behind its citadel and the last of its guard. \z
        Bring your best gear and every bomb, and end it here.",
    special = treasure.fountain, reinforcements = { [2] = swarm(dagger, 5), [4] = swarm(fang, 6) },
    { dive(dagger, "45 36 27 18", 0.35), 1, dive(freighter, "4"),
        4, patrol(guard, "left right"), 7, both(slant(fang, "1 2 3"), 1) },
    { posts(pylon, "b2"), 2, posts(ballista, "d2"), 6, posts(guard, "c3"), 8, dive(hammer, "1 7", 1) },
    { patrol(seraph, "middle"), 3, both(climb(saw, 4), 2), 7, posts(arsenal, "a2") },
    { carousel(guard, 3, 1.2), 1, dive(saw, "1357 2468", 0.8), 5, posts(sentry, "a2 d2", 1), 8, dive(flare, "45") },
    { patrol(citadel, "middle"), 5, posts(guard, "a3 d3", 3) },
    { patrol(carrier, "wide"), 1, both(snake(fang, 5), 1), 5, posts(talon, "a3 d3"), 8, swoop(fork, "27") },
    { dive(freighter, "3 6", 1.5), 1, swoop(fang, "18 27 45", 0.6) },
}

return { scene = 7, levels = levels }
