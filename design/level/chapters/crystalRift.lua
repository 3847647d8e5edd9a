-- Levels 36 to 45. The wardens' home: beams divide the sky, and the rest aim at what is left of it.

local _ENV, levels = require "level.vocabulary", {}

levels[36] = {
    briefing = "A pylon fires twin beams. There is just room for you between them.",
    special = treasure.ribbon, reinforcements = { [3] = swarm(bat, 6), [5] = swarm(watcher, 8) },
    { dive(freighter, "6"), dive(fang, "2 3 2 3", 0.4), 3, patrol(pylon, "middle"), 8, both(snake(bat, 4), 1) },
    { posts(pylon, "b2"), 2, posts(watcher, "d2 d4"), 6, dive(dagger, "7 5 8 6", 0.6), 9, posts(needle, "a3") },
    { posts(pylon, "c2"), 2, cross(fang, "8 7 6 8 7 6"), 6, posts(talon, "a2 a4") },
    { swoop(fork, "18"), 2, dive(saw, "3456 - 3456", 0.8), 6, posts(ballista, "b2"), 9, dive(lode, "6") },
    { patrol(pylon, "wide"), 3, dive(mine, "2 7 4", 1.4), 8, swoop(kite, "27") },
    { posts(pylon, "c2"), 1, posts(prowler, "a2 a4"), 4, both(snake(saw, 4), 1.5), 8, carousel(watcher, 3) },
    { patrol(pylon, "left right"), 5, dive(wasp, "4 5 4 5", 1), 9, posts(medusa, "b3") },
}

levels[37] = {
    briefing = "The crystals mirror everything. What came on the left comes on the right.",
    special = treasure.scissors, reinforcements = { [6] = swarm(saw, 6) },
    { snake(fang, 6), dive(freighter, "3"), 2, posts(watcher, "a2 b3"),
        5, mirror(snake(fang, 6)), 7, posts(watcher, "d2 c3") },
    { both(posts(fork, "a2"), 5), 1, both(slant(dagger, "1 2 3 4"), 5), 2, both(posts(talon, "b3"), 5) },
    { both(ambush(ballista, "8"), 5), 1, both(hook(saw, 5), 5), 3, both(dive(hammer, "3"), 5) },
    { both(posts(arsenal, "a2"), 6), 1, both(dive(boulder, "123"), 6), 3, both(dive(lode, "4"), 6) },
    { both(patrol(manta, "left"), 4), 1, both(climb(tick, 6), 4), 3, both(posts(medusa, "b2"), 5) },
    { both(posts(sentry, "a2"), 4), 1, both(cross(fang, "8 7 6 5"), 4),
        2, both(posts(prowler, "b3"), 4), 3, both(dive(mine, "2"), 4) },
    { both(patrol(pylon, "left"), 6), 2, both(posts(needle, "a4"), 6), 4, both(dive(wasp, "3 4"), 6) },
}

levels[38] = {
    briefing = "%s has woken the whole hive. Burn a way to the inner gate.",
    special = treasure.fountain, reinforcements = { [2] = swarm(tick, 5), [4] = swarm(wasp, 6) },
    { both(snake(tick, 6), 1.5), 1, dive(freighter, "4"), 5, swoop(wasp, "27 36 45", 0.6), 7, posts(medusa, "b2") },
    { patrol(manta, "left right"), 2, patrol(crab, "middle"), 7, dive(wasp, "18 27", 1) },
    { posts(medusa, "a2 d2 b3", 0.8), 4, dive(tick, "1 2 3 4 5 6 7 8", 0.25), 8, swoop(manta, "6") },
    { patrol(brood, "wide"), 3, both(ambush(tick, "7 6 5"), 2), 8, posts(manta, "a2") },
    { carousel(manta, 3, 1.3), 1, both(hook(tick, 6), 1), 5, posts(medusa, "b2 c2", 1), 8, dive(wasp, "1357 2468", 1) },
    { dive(freighter, "5"), 1, both(rise(tick, 5), 1), 3, patrol(crab, "left right") },
}

levels[39] = {
    briefing = "Their gunners hide behind shields of rock. Dig them out, or go around.",
    special = treasure.motherLode, reinforcements = { [4] = swarm(fang, 5) },
    { posts(boulder, "a4 b4 c4 d4"), 1, posts(watcher, "b2 c2"),
        2, dive(freighter, "7"), 7, dive(fang, "1357 2468", 0.8) },
    { posts(lode, "b4 c4"), 1, posts(ballista, "b2 c2", 1.5), 7, both(slant(dagger, "1 2 3"), 1) },
    { dive(boulder, "1234 1234", 0.6), 1, swoop(prowler, "23"), 5, dive(boulder, "5678 5678", 0.6),
        6, swoop(prowler, "67"), 9, posts(needle, "b2") },
    { both(bounce(boulder, "4 4 4", 0.8), 0.4), 1, posts(sentry, "a2 d2", 1.2), 6, posts(arsenal, "b2") },
    { posts(boulder, "a4 a3 d4 d3"), 1, posts(fork, "a2 d2"), 4, dive(hammer, "4 5", 1.5), 8, swoop(kite, "36") },
    { posts(boulder, "a4 b4 c4 d4"), 1, posts(talon, "a2 b2 c2 d2", 0.5),
        5, dive(saw, "27 36 45", 0.6), 8, posts(medusa, "b3") },
    { carousel(boulder, 8, 0.6), 2, patrol(carrier, "middle"), 8, posts(needle, "a2 d2") },
}

levels[40] = {
    briefing = "A seraph has blades, rings and a golden beam. Fight it from the side.",
    special = treasure.arrowhead, reinforcements = { [3] = swarm(fang, 6), [5] = swarm(dagger, 5) },
    { dive(fang, "45 36 27 18"), 1, dive(freighter, "5"), 4, posts(watcher, "a2 d2 b3 c3", 0.6),
        8, dive(dagger, "27 45", 0.6) },
    { patrol(seraph, "middle"), 6, dive(dagger, "18 27", 1) },
    { swoop(fork, "2 7", 1), 2, snake(saw, 5), 5, posts(ballista, "c2"), 8, dive(lode, "3") },
    { patrol(seraph, "wide"), 4, posts(needle, "a2 d2", 2) },
    { both(cross(watcher, "8 7", 1), 2), 4, dive(hammer, "36"), 7, patrol(pylon, "middle") },
    { patrol(talon, "left middle right"), 1, dive(bat, "18 27 36 45"),
        5, posts(medusa, "a3 d3", 1), 8, both(slant(dagger, "1 2 3"), 0.8) },
    { patrol(seraph, "left"), 4, mirror(hook(fang, 5)), 8, patrol(seraph, "right") },
}

levels[41] = {
    briefing = "%s is back in full armor, and its squadrons fly in the shape of its wings. When its \z
        own wings catch fire, the real fight begins.",
    special = treasure.dash, reinforcements = { [3] = swarm(dagger, 5) },
    { dive(fang, "45 36 27 18"), 1.5, dive(freighter, "4"),
        3, dive(dagger, "18 27 36 45"), 6, swoop(kite, "45 27", 0.7) },
    { posts(talon, "b3 c3"), 1, posts(kite, "a2 d2"), 4, dive(wasp, "45 36 27", 0.5), 8, dive(hammer, "18") },
    { patrol(pylon, "middle"), 2, posts(needle, "a2 d2"), 6, both(slant(fang, "3 2 1")) },
    { patrol(seraph, "middle"), 3, posts(prowler, "a3 d3"), 8, dive(dagger, "36 27 18") },
    { posts(manta, "b3 c3 a2 d2", 0.4), 2, dive(saw, "45 36 27 18"),
        6, dive(flare, "45"), 8, dive(wasp, "36 27 18", 0.4) },
    { dive(freighter, "5"), 1, swoop(bat, "45 36 27 18", 0.5), 4, posts(watcher, "b3 c3") },
}

levels[42] = {
    briefing = "The beams march across the rift. Keep one step ahead of them.",
    special = treasure.payroll, reinforcements = { [4] = swarm(bat, 7) },
    { swoop(fork, "1 2 3 4 5", 1.1), 1, dive(freighter, "7"),
        6, dive(fang, "678 678", 0.7), 9, posts(watcher, "c2 d3") },
    { swoop(fork, "8 7 6 5 4", 1.1), 3, dive(dagger, "1 2 3 1 2 3", 0.6), 9, posts(talon, "a2 b3") },
    { swoop(fork, "18 27", 2), 2, dive(mine, "4 5", 2), 6, dive(saw, "45 45 45", 0.5), 9, posts(needle, "b2 c2") },
    { carousel(fork, 3, 2.5), 3, both(snake(tick, 4), 3), 8, dive(lode, "5") },
    { swoop(fork, "45 36", 2), 2, both(dive(wasp, "1 1", 1.5), 0.7), 7, posts(ballista, "a2 d2", 1.5) },
    { swoop(fork, "2 4 6 8", 1.2), 1, posts(talon, "a2 c2"), 4, dive(fang, "1357 1357", 0.8),
        8, patrol(prowler, "left right") },
    { patrol(pylon, "wide"), 4, patrol(seraph, "middle"), 8, swoop(fork, "18") },
}

levels[43] = {
    briefing = "Fire from behind! They have lured you to %s, and shut the door.",
    special = treasure.fountain, reinforcements = { [3] = swarm(saw, 7) },
    { dive(freighter, "4"), 1, rise(fang, 6), 3.5, mirror(rise(fang, 6)), 6, posts(kite, "a2 d2 b3") },
    { both(climb(saw, 4), 2), 2, posts(medusa, "b2 c2", 1), 7, both(rise(dagger, 5), 1) },
    { patrol(pylon, "middle"), 2, both(climb(kite, 2, 0.6), 3), 8, dive(hammer, "27") },
    { both(rise(watcher, 3, 0.6), 2.5), 4, posts(arsenal, "c2"), 7, both(climb(tick, 4), 1) },
    { patrol(talon, "left right"), 1, both(rise(saw, 5), 1.5),
        5, posts(sentry, "b2 c2", 1), 8, both(climb(fang, 4), 1) },
    { patrol(carrier, "middle"), 3, both(rise(fang, 4), 2), 5, dive(freighter, "6") },
}

levels[44] = {
    briefing = "Batteries of missile boats hold the rift. Sink them as they come.",
    special = treasure.ribbon, reinforcements = { [2] = swarm(dagger, 5), [5] = swarm(fang, 6) },
    { dive(freighter, "3"), dive(saw, "57 68 57", 0.6), 3, posts(arsenal, "b2 d2 a2", 3) },
    { posts(sentry, "b3 c3", 1), 3, posts(arsenal, "a2 d2", 4), 9, dive(mine, "45") },
    { swoop(prowler, "1357", 0), 3, patrol(arsenal, "wide"), 6, dive(hammer, "2 6", 1), 9, dive(lode, "4") },
    { posts(fork, "b2 c2"), 4, posts(arsenal, "d2 a2", 4), 6, both(cross(fang, "7 6 5"), 1.5) },
    { patrol(talon, "left right"), 1, dive(saw, "45 36 27 18"), 5, posts(arsenal, "c2"),
        7, both(snake(fang, 5), 1), 9, posts(sentry, "a3") },
    { bounce(arsenal, "7"), 2, dive(boulder, "2468 1357", 1.5), 6, posts(flare, "a2 d2", 1) },
    { carousel(kite, 5, 0.6), 2, dive(dagger, "1357 2468", 0.9), 5, posts(arsenal, "b2"), 8, dive(mine, "27") },
    { patrol(carrier, "middle"), 5, posts(arsenal, "a2 d2 b3", 4) },
}

levels[45] = {
    briefing = "Every warden in the rift stands between you and %s.",
    special = treasure.arrowhead, reinforcements = { [3] = swarm(watcher, 8) },
    { carousel(watcher, 5, 0.7), 1, dive(freighter, "5"), 6, dive(dagger, "1357 2468", 0.9) },
    { posts(needle, "a3 d3"), 2, posts(ballista, "b2 c2", 1.5), 7, both(snake(fang, 5), 1) },
    { posts(fork, "a2 d2"), 2, patrol(pylon, "middle"), 7, dive(saw, "36 36 36", 0.5) },
    { patrol(seraph, "wide"), 3, both(bounce(watcher, "5"), 2), 8, swoop(needle, "27") },
    { both(ambush(watcher, "8 7"), 1), 1, patrol(pylon, "wide"),
        4, dive(fang, "1357 2468", 0.7), 8, posts(ballista, "a2 d2", 1) },
    { dive(freighter, "4"), 1, both(slant(fang, "1 2 3"), 1), 4, swoop(ballista, "6") },
}

return { scene = 6, levels = levels }
