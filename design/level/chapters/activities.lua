-- The activity levels. Each panel has a theme, which its three difficulties take further.

local _ENV, levels = require "level.vocabulary", {}

-- Equipment: raids on the enemy's arms convoys.

levels[1001] = {
    scene = 1, special = treasure.payroll, reinforcements = { [3] = swarm(bat, 5) },
    { dive(freighter, "5"), dive(bat, "46 37 37", 0.5), 5, posts(kite, "b2 c2") },
    { mirror(cross(freighter, "8")), 1, mirror(cross(fang, "7 7 7 7")), 4, patrol(talon, "left right") },
    { dive(dagger, "2 7 4 5", 0.8), 3, posts(prowler, "a2 d2"), 6, dive(courier, "4 5 4 5") },
    { swoop(kite, "27 45", 1), 2, dive(freighter, "3"), 5, snake(fang, 6) },
    { carousel(kite, 4, 0.7), 1, dive(bat, "1357 2468", 0.7),
        4, posts(talon, "b2 c2"), 7, both(slant(dagger, "1 2"), 1) },
    { patrol(bulwark, "middle"), 3, dive(bat, "18 27") },
}

levels[1002] = {
    scene = 4, special = treasure.payroll, reinforcements = { [3] = swarm(saw, 6) },
    { dive(freighter, "4"), dive(saw, "35 26 26", 0.5), 4, posts(watcher, "a2 d2 c3") },
    { cross(freighter, "8"), 1, posts(fork, "b2 d2"), 5, mirror(hook(fang, 6)) },
    { dive(hammer, "3 6", 1), 2, posts(sentry, "a2 d2", 1), 6, dive(courier, "45 45 45") },
    { posts(arsenal, "c2"), 1, dive(mine, "2 4", 1), 3, dive(freighter, "6"), 5, both(slant(bat, "1 2 3"), 1) },
    { patrol(talon, "left right"), 1, dive(bat, "45 36 27"), 5, both(snake(saw, 4), 1) },
    { patrol(bulwark, "wide"), 3, swoop(needle, "27"), 5, dive(fang, "3456") },
}

levels[1003] = {
    scene = 7, special = treasure.payroll, reinforcements = { [2] = swarm(dagger, 5), [4] = swarm(fang, 5) },
    { dive(freighter, "6"), dive(fang, "57 48 57 48", 0.5), 3, posts(ballista, "a2"), 5, both(cross(saw, "8 7 6"), 1) },
    { patrol(pylon, "middle"), 2, dive(courier, "1 1 1 8 8 8"), 5, posts(talon, "a3 d3") },
    { dive(hammer, "1 8 4", 0.9), 2, mirror(cross(freighter, "8")), 4, posts(arsenal, "b2"), 6, dive(dagger, "5678") },
    { carousel(kite, 5, 0.6), 3, swoop(fork, "18"), 6, dive(bat, "45 36") },
    { patrol(prowler, "left middle right"), 1, both(snake(fang, 6), 1),
        5, dive(saw, "1357 2468", 0.8), 7, posts(sentry, "a3 d3", 1) },
    { patrol(carrier, "middle"), 3, dive(freighter, "2"), 5, dive(saw, "678 678", 0.6) },
}

-- Gems: mining, among ever more jealous neighbours.

levels[1004] = {
    scene = 2, special = treasure.motherLode, reinforcements = { [4] = swarm(bat, 5) },
    { dive(lode, "4"), dive(boulder, "2 6 3 7 5", 0.7), 2, dive(freighter, "6"), 6, posts(kite, "a2 d2") },
    { slant(lode, "1 3", 2), 1, slant(boulder, "2 4 1 5", 0.7), 5, posts(talon, "c2") },
    { posts(lode, "b3 c3"), 2, both(snake(bat, 5), 2), 5, posts(needle, "a2") },
    { bounce(lode, "7"), mirror(bounce(boulder, "7 5 7")), 4, patrol(prowler, "left right") },
    { dive(boulder, "1357 2468", 1.2), 1, posts(talon, "a2 d2"), 4, dive(lode, "45"), 6, carousel(kite, 3) },
    { patrol(crab, "middle"), 2, dive(lode, "2 7", 1.5) },
}

levels[1005] = {
    scene = 5, special = treasure.motherLode, reinforcements = { [3] = swarm(fang, 5) },
    { dive(lode, "3 6", 1.5), dive(boulder, "18 27 45", 1), 2, dive(freighter, "5"), 6, posts(flare, "a2 d2") },
    { mirror(slant(lode, "1 3", 2)), 1, dive(mine, "2 4 6", 1), 5, both(rise(saw, 4), 1) },
    { posts(lode, "a4 d4"), 1, posts(needle, "a2 d2"), 4, dive(hammer, "45"), 6, dive(dagger, "27 36") },
    { carousel(lode, 3, 1.2), 1, posts(medusa, "b2"), 5, dive(boulder, "1357 2468", 1.2) },
    { patrol(bulwark, "middle"), 2, dive(lode, "1 8", 2), 4, swoop(fang, "2367") },
}

levels[1006] = {
    scene = 6, special = treasure.motherLode, reinforcements = { [2] = swarm(saw, 6), [4] = swarm(watcher, 8) },
    { dive(boulder, "123678 - 145678", 1.1), dive(lode, "4"), 2, dive(freighter, "3"), 5, posts(watcher, "b2 c2 d3") },
    { posts(lode, "b4 c4"), 1, posts(pylon, "c2"), 4, slant(boulder, "1 2 3 1 2 3", 0.5) },
    { both(bounce(lode, "5"), 1), 1, posts(ballista, "a2 d2", 1.5), 5, dive(dagger, "3456 1278", 1) },
    { both(slant(lode, "1"), 1), 1, dive(flare, "45"), 4, swoop(fork, "27"), 6, both(hook(fang, 5), 1) },
    { patrol(seraph, "middle"), 3, dive(lode, "2 7", 1.5), 5, dive(boulder, "18 18", 1) },
}

-- Materials: salvage from wrecks that the hive has claimed.

levels[1007] = {
    scene = 3, special = treasure.ribbon, reinforcements = { [3] = swarm(tick, 4) },
    { dive(tick, "3 4 5 6 5 4 3"), 1, dive(freighter, "4"), 4, both(snake(tick, 5), 1), 6, posts(kite, "c2") },
    { dive(mine, "3 6", 1.5), 2, swoop(tick, "2457"), 5, posts(talon, "a2 d2") },
    { posts(sentry, "b2"), 2, dive(wasp, "6 7 5", 1), 5, dive(lode, "3") },
    { carousel(tick, 8, 0.35), 3, patrol(manta, "middle") },
    { both(ambush(tick, "8 7 6"), 1), 1, patrol(talon, "left right"), 4, dive(mine, "45"), 6, posts(kite, "b3 c3") },
    { patrol(crab, "wide"), 3, both(hook(tick, 4), 1) },
}

levels[1008] = {
    scene = 3, special = treasure.fountain, reinforcements = { [2] = swarm(tick, 3), [4] = swarm(wasp, 6) },
    { both(ambush(tick, "8 7 6 5"), 1), 1, dive(freighter, "5"), 4, dive(wasp, "36 27", 1), 6, posts(medusa, "b2") },
    { patrol(manta, "left right"), 3, dive(mine, "4 5", 1.2), 6, dive(tick, "1278") },
    { posts(sentry, "a3 d3", 1), 2, both(climb(tick, 6), 1.5), 6, dive(lode, "5") },
    { swoop(medusa, "27"), 2, snake(wasp, 4, 0.4), 5, posts(manta, "c2") },
    { patrol(brood, "middle"), 4, swoop(tick, "1368") },
}

levels[1009] = {
    scene = 4, special = treasure.scissors, reinforcements = { [2] = swarm(wasp, 6), [4] = swarm(tick, 5) },
    { both(hook(tick, 7), 1.5), 1, dive(freighter, "4"), 4, both(slant(wasp, "1 2 3"), 1.2), 6, posts(manta, "a2 d2") },
    { patrol(crab, "left right"), 4, dive(mine, "45"), 6, dive(tick, "18 27 36") },
    { both(bounce(medusa, "7"), 1.2), 2, dive(wasp, "2 4 6 8", 0.6), 5, both(rise(tick, 5), 1) },
    { posts(sentry, "b3 c3", 1), 2, posts(arsenal, "d2"), 5, dive(lode, "2"), 6, swoop(tick, "1357 2468", 0.6) },
    { carousel(manta, 3, 1.2), 1, dive(tick, "1357 2468", 0.7), 5, swoop(wasp, "27 45", 0.7) },
    { patrol(brood, "wide"), 3, posts(medusa, "a2"), 5, dive(freighter, "6") },
}

return { levels = levels }
