-- The enemies that have settled ids, by name; ranks.lua makes the others. art/enemy/plane.lua lists
-- the bodies, their jets and their muzzles.

local enemy, sets = require "lib.enemy", require "enemy.weaponSets"
local body, define, path, straight = enemy.body, enemy.define, enemy.path, enemy.straight

local enemies = {}

-- Patrols rush in and then cruise in a corner of the sky until they are shot down.

local patrol = { speed = 1, from = 15, over = 10, bulletsFade = true }
local kite = { body = body("x5", { { "jet0000", -18, 56 }, { "jet0000", 18, 56 } }), scale = 0.5, hp = 160, ram = 80,
    speed = 1.6, from = 9, guns = { { sets.potShot, 0, -21 } } }
local talon = { body = body("x6", { { "jet0000", -20, 65 }, { "jet0000", 20, 65 } }), scale = 0.6, hp = 240, ram = 120,
    from = 7, guns = { { sets.trident, 0, -22 } } }
local prowler = { body = body("x7", { { "jet0000", 0, 90 } }), scale = 0.6, hp = 80, ram = 80,
    guns = { { sets.potShot }, { sets.twinDrop } } }

enemies.kiteLeft = define(11002, patrol, kite, { move = enemy.triangleDown(34, 10) })
enemies.kiteRight = define(11103, patrol, kite, { move = enemy.triangleDown(35, 10) })
enemies.talonLeft = define(10502, patrol, talon, { move = enemy.rectangle(1, 75) })
enemies.talonRight = define(10802, patrol, talon, { move = enemy.rectangle(3, 75) })
enemies.prowlerLeft = define(10205, patrol, prowler, { move = enemy.triangleUp(30, 10) })
enemies.prowlerRight = define(10305, patrol, prowler, { move = enemy.triangleUp(31, 10) })
enemies.sniper = define(15101, patrol, { body = body("x15", { { "jetVio0", 0, 85 } }), scale = 0.6, hp = 320, ram = 160,
    from = 6, move = enemy.rectangle(4, 80), guns = { { sets.sniper, 0, -55 } } })

-- Heavy escorts.

local escort = { bigBar = true, hp = 800, ram = 800, speed = 2.5, from = 5, over = 10, drops = {
    smallStar = { 0.5, 0.5, 0.5, 1 }, mediumStar = { 0.3, 0.3 }, largeStar = { 0.1, 0.3 }, repair = { 0.1 } } }

enemies.crab = define(16101, escort, { body = body("x12", { { "jetGrn0", -18, 58 }, { "jetGrn0", 18, 58 } }),
    scale = 0.9, hp = 3000, ram = 400, speed = 1.2, move = enemy.triangleDown(2, 70), bulletsFade = true,
    guns = { { sets.escortFan, 0, -36 }, { sets.escortRing, 0, 12 } } })
enemies.bulwark = define(16404, escort, { body = body "x22", scale = 1.15, move = enemy.triangleUp(13, 100), guns = {
    { sets.escortFan }, { sets.escortTurret, 50, 30 }, { sets.escortTurret, -50, 30 }, { sets.escortRing },
    { sets.escortCannon } } })

-- Bats swoop in from a top corner, stop, and back out the way they came. Each side has three.

local bat = { body = body "x1", scale = 0.45, hp = 10, ram = 300, speed = -10, from = 10, over = 5 }
enemies.batsFromRight, enemies.batsFromLeft = {}, {}
for i = 1, 3 do
    enemies.batsFromRight[i] = define(18310 + i, bat, { move = straight(219) })
    enemies.batsFromLeft[i] = define(18320 + i, bat, { move = straight(141) })
end

-- Swarms follow the curved paths; `saws` and `strays` are by path.

local saw = { body = body "x24", scale = 0.45, hp = 15, ram = 450, over = 3, region = 1, guns = { { sets.partingShot } } }
enemies.saws = {}
for number = 1, 4 do enemies.saws[number] = define(49100 + number, saw, { move = path(number) }) end

-- Unarmed reinforcements: four paths, each flown by three kinds of craft. Falling paths take the
-- nose-up twins, since a path flips its flier.
local stray = { scale = 0.45, hp = 12, ram = 100, drops = { smallStar = { 0.5 } } }
for kind, frame in ipairs { "x4up", "x9up", "x2up" } do
    local look = body(frame)
    for route, number in ipairs { 1, 2, 5, 6 } do
        define(19100 + 3 * (route - 1) + kind, stray, { body = look, move = path(number), over = 5 - 0.5 * kind })
    end
end

--- The reinforcements of one kind, 1 to 3: three of them by any of their four paths.
function enemies.strays(kind, every)
    local burst = { every = every }
    for route = 1, 4 do burst[route] = { 19100 + 3 * (route - 1) + kind, 3 } end
    return burst
end

-- Couriers dash across, unarmed and full of diamonds. They are by heading.

local courier = { body = body "x3", scale = 0.8, hp = 1, ram = 10, speed = 12, from = 5, over = 0.5, region = 12,
    drops = { smallStar = { 0.5, 0.5, 0.5, 1, 0.5 }, mediumStar = { 0.1, 0.1 }, largeStar = { 0.1 } } }
enemies.couriers = {}
for id, heading in pairs { [80004] = 180, [80006] = 155, [80008] = 115, [80009] = 220, [80010] = 205, [80012] = 245 } do
    enemies.couriers[heading] = define(id, courier, { move = straight(heading) })
end

return enemies
