-- Levels 19 to 25. Rings, missiles and beams: the player learns which enemy to shoot first.

local _ENV, levels = require "level.vocabulary", {}

levels[19] = {
    briefing = "Medusas bloom in rings. Hang back, where the gaps are widest.",
    special = treasure.ribbon, reinforcements = { [3] = swarm(tick, 4), [5] = swarm(tick, 4) },
    { posts(medusa, "b3"), 2, dive(freighter, "6"), 4, mirror(snake(tick, 8)), 7, posts(medusa, "c2") },
    { posts(medusa, "a2 d2", 1.1), 4, dive(wasp, "4 5 3 6", 0.8), 8, swoop(fang, "2457") },
    { cross(medusa, "8"), 2, mirror(cross(medusa, "8")), 5, dive(tick, "45 36 27 18"), 8, patrol(manta, "middle") },
    { swoop(medusa, "2 5 7", 1.5), 4, both(hook(bat, 6), 1.5), 8, posts(kite, "a2 d2") },
    { carousel(medusa, 3, 1.4), 1, dive(tick, "1357 2468", 0.7),
        5, both(slant(wasp, "1 2"), 1), 8, posts(talon, "a2 d2") },
    { bounce(medusa, "7 5", 2), 3, dive(boulder, "2 6 4 8 3", 0.7), 7, dive(lode, "5"), 8, posts(needle, "c2") },
    { dive(medusa, "2 7", 1), 1, patrol(prowler, "middle"), 4, both(snake(saw, 4), 1), 8, posts(kite, "a2 b3 c3 d2") },
    { patrol(crab, "middle"), 2, posts(medusa, "a3 d3", 1.1), 8, posts(medusa, "b2") },
}

levels[20] = {
    briefing = "Missiles follow you until their boat is sunk. Shoot the boat first.",
    special = treasure.payroll, reinforcements = { [4] = swarm(bat, 5) },
    { dive(freighter, "4"), 1, dive(bat, "26 26 26"), 4, posts(arsenal, "b2"), 8, mirror(snake(fang, 6)) },
    { posts(kite, "a3 b3"), 1, posts(arsenal, "d2"), 6, posts(talon, "c3 d3"), 7, posts(arsenal, "a2") },
    { dive(boulder, "3456"), 1, patrol(arsenal, "middle"),
        5, both(slant(dagger, "1 2 3", 0.4), 1.5), 8, swoop(prowler, "27") },
    { patrol(arsenal, "wide"), 2, posts(sentry, "a3 d3", 1.2), 8, dive(mine, "45") },
    { carousel(kite, 4, 0.7), 2, dive(fang, "18 27 36 45"), 5, posts(arsenal, "c2"), 8, posts(medusa, "a2") },
    { both(snake(saw, 5), 2), 4, dive(hammer, "3 6", 1), 7, patrol(arsenal, "left"), 10, patrol(arsenal, "right") },
    { patrol(talon, "left right"), 1, both(cross(bat, "8 7 6 5"), 1), 5, dive(mine, "27"), 8, posts(arsenal, "b3") },
    { patrol(bulwark, "middle"), 4, posts(arsenal, "a2"), 7, dive(fang, "678 678", 0.6), 10, posts(arsenal, "d2") },
}

-- A test of gear: the boats come faster than weak guns can sink them.
levels[21] = {
    briefing = "%s was built to break fortresses, and a siege fleet sails before it. Weak guns will \z
        not sink its missile boats in time: strengthen your gear.",
    fire = 4.2, special = treasure.dash, reinforcements = { [2] = swarm(saw, 6), [4] = swarm(fang, 5) },
    { dive(freighter, "5"), dive(fang, "37 28 37"), 3, posts(kite, "a2 d2"), 6, posts(arsenal, "b2") },
    { posts(sentry, "b3 c3", 1.2), 3, posts(arsenal, "a2"), 7, posts(arsenal, "d2"), 9, dive(dagger, "36 45", 0.6) },
    { dive(hammer, "2 7 4", 1), 3, posts(medusa, "b2"), 5, patrol(arsenal, "right"), 8, dive(mine, "1 3 5", 0.6) },
    { patrol(bulwark, "middle"), 3, posts(arsenal, "a2 d2", 4), 9, posts(needle, "a4 d4") },
    { dive(saw, "45 36 27 18"), 2, patrol(prowler, "left right"), 5, both(snake(fang, 5), 1), 8, posts(kite, "b2 c2") },
    { both(cross(saw, "8 7 6 5"), 1), 2, dive(freighter, "4"), 4, swoop(talon, "27") },
}

levels[22] = {
    briefing = "A fork lights up its lane before it fires. Leave the lane.",
    special = treasure.arrowhead, reinforcements = { [3] = swarm(bat, 5), [6] = swarm(fang, 5) },
    { posts(fork, "b2"), 2, dive(freighter, "7"), 5, dive(bat, "45 36 27"), 7, posts(fork, "c2") },
    { posts(fork, "a2 d2"), 2, dive(fang, "4 5 4 5 4 5", 0.5), 6, posts(kite, "b3 c3"), 9, dive(dagger, "36") },
    { swoop(fork, "2 4 6", 1.5), 4, mirror(snake(tick, 8)), 8, posts(talon, "d2") },
    { patrol(fork, "wide"), 2, posts(needle, "a2 d2"), 6, both(climb(saw, 4), 1.5), 9, dive(lode, "4") },
    { swoop(fork, "1 8 3 6", 1), 5, dive(wasp, "45 45", 1), 8, posts(medusa, "b2") },
    { posts(fork, "a3 c2"), 1, posts(talon, "b3 d3"), 4, dive(tick, "2468 2468", 0.7), 8, carousel(kite, 3) },
    { patrol(fork, "left right"), 3, patrol(bulwark, "middle"), 8, dive(bat, "18 27 18 27") },
}

levels[23] = {
    briefing = "A brood ship throws eggs that hatch in flight. Keep your distance.",
    special = treasure.fountain, reinforcements = { [2] = swarm(tick, 3), [4] = swarm(tick, 3), [6] = swarm(wasp, 5) },
    { both(snake(tick, 7), 1.5), 2, dive(freighter, "4"), 5, dive(wasp, "27 36", 1), 7, posts(manta, "b2") },
    { patrol(brood, "middle"), 4, both(ambush(tick, "7 6 5"), 2) },
    { posts(medusa, "a2 d2", 1), 3, dive(tick, "3456 3456", 0.6), 7, swoop(manta, "4") },
    { patrol(brood, "left"), 3, dive(wasp, "8 7 6 5", 0.8), 7, posts(manta, "d2") },
    { carousel(wasp, 6, 0.6), 4, both(rise(tick, 6), 1), 7, patrol(crab, "middle") },
    { posts(manta, "a2 d2"), 1, dive(tick, "3 4 5 6 5 4 3 4 5 6", 0.25),
        4, posts(medusa, "b3 c3", 1), 8, dive(wasp, "27 45", 0.8) },
    { patrol(brood, "right"), 6, patrol(brood, "left") },
}

levels[24] = {
    briefing = "Watchers circle and stare. Slide one way and their shots fall behind.",
    special = treasure.scissors, reinforcements = { [4] = swarm(saw, 6) },
    { carousel(watcher, 4), 3, dive(freighter, "6"), 7, dive(bat, "1 2 3 4 5 6 7 8", 0.2) },
    { snake(watcher, 4, 0.6), 3.5, mirror(snake(watcher, 4, 0.6)), 7, posts(fork, "b2") },
    { both(bounce(watcher, "7 5", 1), 0.5), 4, dive(boulder, "2 7 4 5", 0.7), 8, swoop(fang, "1368") },
    { posts(watcher, "a4 a2 d2 d4", 0.6), 3, patrol(prowler, "middle"), 7, dive(hammer, "36") },
    { both(cross(watcher, "8 7", 0.9), 2), 5, posts(arsenal, "c2"), 8, snake(tick, 8) },
    { swoop(watcher, "18 36", 1), 1, dive(saw, "45 27 45", 0.7),
        5, patrol(talon, "left right"), 8, both(rise(bat, 5), 1) },
    { patrol(bulwark, "middle"), 2, carousel(watcher, 6, 1.2) },
}

levels[25] = {
    briefing = "Beams fence off the dock where a new %s is being armed.",
    special = treasure.payroll, reinforcements = { [3] = swarm(watcher, 7) },
    { swoop(fork, "18"), 1, dive(freighter, "4"), 3, dive(saw, "36 45 36 45", 0.6), 7, posts(watcher, "b2 c2") },
    { swoop(fork, "27"), 2, dive(mine, "4 5", 1.5), 5, posts(sentry, "b3"), 8, dive(dagger, "3456") },
    { posts(fork, "a2 c2"), 4, posts(arsenal, "d2"), 7, cross(fang, "8 7 6 8 7 6") },
    { swoop(fork, "1 3 5 7", 1.2), 5, dive(hammer, "8 6", 1), 8, posts(medusa, "c3") },
    { posts(fork, "b2 d2"), 1, snake(saw, 6), 4, posts(talon, "a3 c3"), 7, dive(bat, "1357 2468", 0.6) },
    { posts(fork, "a3 d3"), 1, patrol(brood, "middle"), 6, dive(freighter, "5") },
}

return { scene = 4, levels = levels }
