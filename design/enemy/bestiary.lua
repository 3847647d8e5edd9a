-- The craft that the campaign's formations are made of. art/enemy/plane.lua draws them.
--
--   frame, jets, scale   its look; `twin` or `round` lets it fly the falling paths
--   hp                   matching gear takes off about 400 a second
--   ram                  the damage of colliding with it, at the lowest rank
--   cruise, dash         its speed on a patrol, and in passing
--   windUp, stay         how long it takes to gather speed, and how long a swoop lasts
--   guns, beams          lists of {guns of armoury.lua or beam, x, y}

local armoury, rows = require "enemy.armoury", require "lib.rows"

local function jet(frame, y) return { { frame, 0, y } } end
local function jets(frame, x, y) return { { frame, -x, y }, { frame, x, y } } end

local small = { scale = 0.45, hp = 24, ram = 120, cruise = 2.4, dash = 4.6, drops = { smallStar = { 0.15 } } }
local medium = { ram = 200, cruise = 1.3, dash = 2.6, stay = 6.5, drops = { smallStar = { 0.6 }, weaponUp = { 0.06 } } }
local heavy = { bigBar = true, ram = 400, cruise = 0.9, drops = {
    smallStar = { 1, 1, 0.5, 0.5 }, mediumStar = { 0.5, 0.3 }, largeStar = { 0.15 }, weaponUp = { 0.4 }, repair = { 0.12 } } }

local craft = {}
local function add(name, ...) craft[name] = rows.with({ name = name }, ...) end

-- Swarms fall to a shot or two.
add("bat", small, { frame = "x1", twin = "x1up", jets = jet("jet0000", 56), guns = { { armoury.bat } } })
add("fang", small, { frame = "x4", twin = "x4up", jets = jets("jet0000", 42, 69), hp = 36, guns = { { armoury.fang } } })
add("tick", small, { frame = "x9", twin = "x9up", hp = 16, dash = 3.8, guns = { { armoury.tick } } })
add("saw", small, { frame = "x24", round = true, hp = 60, ram = 220, guns = { { armoury.saw } } })
-- A bat that slips in low, below the fighter where the thumb hides it, stings, and backs out.
add("skulker", small, { frame = "x1", twin = "x1up", jets = jet("jet0000", 56), stay = 8, guns = { { armoury.skulker } } })

-- Divers hang at the edge for a moment, and then they are fast.
add("dagger", small, { frame = "x2", twin = "x2up", jets = jet("jet0000", 80), hp = 36, ram = 180, dash = 9, windUp = 1.8 })
add("wasp", small, { frame = "x10", twin = "x10up", scale = 0.5, hp = 70, ram = 160, dash = 7, windUp = 2,
    guns = { { armoury.wasp } } })
add("hammer", medium, { frame = "x8", jets = jets("jet0000", 17, 75), scale = 0.65, hp = 400, ram = 320, dash = 6.5, windUp = 3,
    guns = { { armoury.hammer } } })

-- Gunships: kites and watchers aim, talons spread, prowlers and mantas fence off the lane below them.
add("kite", medium, { frame = "x5", twin = "x5up", jets = jets("jet0000", 18, 56), scale = 0.5, hp = 200, cruise = 1.8, dash = 3.6,
    guns = { { armoury.kite } } })
add("talon", medium, { frame = "x6", jets = jets("jet0000", 20, 65), scale = 0.6, hp = 420, guns = { { armoury.talon, 0, -22 } } })
add("prowler", medium, { frame = "x7", jets = jet("jet0000", 90), scale = 0.6, hp = 460, guns = { { armoury.prowler, 0, -36 } } })
add("manta", medium, { frame = "x11", jets = jets("jetGrn0", 19, 43), scale = 0.7, hp = 680, guns = { { armoury.manta } } })
add("medusa", medium, { frame = "x13", scale = 0.65, hp = 640, cruise = 0.8, dash = 2, guns = { { armoury.medusa, 0, 26 } } })
add("watcher", medium, { frame = "x19", round = true, scale = 0.5, hp = 260, cruise = 1.7, dash = 3.2, guns = { { armoury.watcher } } })
add("guard", medium, { frame = "x31", twin = "x31up", jets = jets("jetVio0", 19, 77), scale = 0.75, hp = 850, cruise = 2.4,
    guns = { { armoury.guard, 0, -60 } } })

-- Snipers.
add("needle", medium, { frame = "x15", jets = jet("jetVio0", 85), scale = 0.6, hp = 400, guns = { { armoury.needle, 0, -55 } } })
add("ballista", medium, { frame = "x16", jets = jet("jetVio0", 70), scale = 0.7, hp = 900, cruise = 1,
    guns = { { armoury.ballista, 0, -52 } } })

-- Turrets, mines and missile boats.
add("sentry", medium, { frame = "x21", round = true, scale = 0.65, hp = 720, cruise = 0.4, dash = 2, guns = { { armoury.sentry } } })
add("mine", small, { frame = "x23", round = true, hp = 130, ram = 260, cruise = 1.2, dash = 2.6, guns = { { armoury.mine } } })
add("flare", medium, { frame = "x32", round = true, scale = 0.7, hp = 480, dash = 2.4, guns = { { armoury.flare } } })
add("skiff", small, { frame = "x25", jets = jets("jetLow0", 9, 38), scale = 0.5, hp = 1600, ram = 160, dash = 3.4,
    guns = { { armoury.skiff, 0, -26 } } })
add("arsenal", medium, { frame = "x25", jets = jets("jetLow0", 15, 63), scale = 0.8, hp = 560, cruise = 1,
    guns = { { armoury.arsenal, 0, -44 } } })

-- Beam ships.
local function beam(texture, lasts, rest)
    return { texture = texture, frames = 4, attack = 220, after = 0.6, lasts = lasts, rest = rest }
end

add("fork", medium, { frame = "x17", jets = jets("jetVio0", 13, 60), scale = 1, hp = 800, cruise = 0.7,
    beams = { { beam("beamViolet", 1.4, 1.8), 0, -30 } } })
add("pylon", heavy, { frame = "x18", jets = jets("jetVio0", 50, 56), scale = 1, hp = 1500, cruise = 0.6,
    guns = { { armoury.pylon, 0, -42 } },
    beams = { { beam("beamRed", 1.6, 2.4), -50, -32 }, { beam("beamRed", 1.6, 2.4), 50, -32 } } })

-- Heavy escorts and carriers.
add("bulwark", heavy, { frame = "x22", jets = jets("jetLow0", 25, 63), scale = 1.15, hp = 2600,
    guns = { { armoury.bulwarkCannon, 0, -40 }, { armoury.bulwarkTurret, -50, 30 }, { armoury.bulwarkTurret, 50, 30 } } })
add("crab", heavy, { frame = "x12", jets = jets("jetGrn0", 18, 58), scale = 0.9, hp = 2000, cruise = 1.2,
    guns = { { armoury.crab, 0, -36 } } })
add("brood", heavy, { frame = "x14", jets = jets("jetGrn0", 24, 69), scale = 1.1, hp = 3200, guns = { { armoury.brood, 0, -50 } } })
add("carrier", heavy, { frame = "x26", jets = jets("jetLow0", 38, 84), scale = 1.1, hp = 3400, cruise = 0.7, guns = { { armoury.carrier } } })
add("seraph", heavy, { frame = "x20", jets = jets("jetVio0", 14, 60), scale = 1, hp = 3400, guns = { { armoury.seraph } },
    beams = { { beam("beamGold", 1.5, 3.5), 0, -60 } } })
add("citadel", heavy, { frame = "x27", scale = 1.1, hp = 4200, cruise = 0.5, guns = { { armoury.citadel } } })

-- Rocks and cargo are unarmed. A freighter always carries a weapon-up.
add("boulder", small, { frame = "x29", round = true, scale = 0.5, hp = 110, ram = 200, cruise = 1.3, dash = 3.2 })
add("lode", medium, { frame = "x30", round = true, scale = 0.8, hp = 380, dash = 2.6,
    drops = { smallStar = { 1, 1, 0.5 }, mediumStar = { 0.5 }, largeStar = { 0.05 } } })
add("courier", small, { frame = "x3", twin = "x3up", jets = jets("jetLow0", 35, 46), scale = 0.8, hp = 1, ram = 10, dash = 6,
    drops = { smallStar = { 1, 0.5, 0.5 }, mediumStar = { 0.2 }, largeStar = { 0.1 } } })
add("freighter", medium, { frame = "x28", jets = jets("jetLow0", 19, 84), scale = 1, hp = 520, dash = 2.2,
    drops = { smallStar = { 1, 1, 1 }, mediumStar = { 1 }, weaponUp = { 1 } } })

return craft
