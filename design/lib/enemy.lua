-- Describes enemies, bosses and their weapon sets. Times are seconds, speeds units per frame.

local guns, rows = require "lib.guns", require "lib.rows"

local group = rows.group "enemy texture trace leave laser weaponSet weapon bulletType bulletTrace bulletQueue"
local enemy = { group = group }

--- Guns that are mounted together. Answers the id.
function enemy.weaponSet(id, list)
    local first = #group.weapon + 1
    for _, gun in ipairs(rows.flatten(list, "bullet")) do guns.addWeapon(group, gun) end
    return rows.put(group.weaponSet, id, { id1 = first, id2 = #group.weapon })
end

-- The six ways to move. A patrol keeps `inset` units inside its region (see data1) and, like a
-- bouncer, stays until it is shot down.

local function patrol(shape)
    return function(region, inset) return { region = region, trace = { shape = shape, distance = inset } } end
end

enemy.rectangle, enemy.triangleUp, enemy.triangleDown = patrol(1), patrol(2), patrol(3)

function enemy.bounce(region) return { region = region, trace = { shape = 4 } } end

--- The battle turns the body to its heading, so it is flipped to fly nose first.
function enemy.straight(heading) return { flipped = true, trace = { shape = 5, angle = heading } } end

--- One of the eight curved paths, flown in the enemy's time `over`.
function enemy.path(number) return { trace = { shape = 6, type = number } } end

--- A frame of art/enemy/plane.lua, with its jets: {frame, x, y, angle}.
function enemy.body(frame, jets)
    return rows.add(group.texture, rows.spell({ texture = frame }, jets, function(jet)
        return { ["jet#Texture"] = jet[1], ["jet#X"] = jet[2], ["jet#Y"] = jet[3], ["jet#Angle"] = jet[4] or 0 }
    end))
end

--- A beam of art/enemy/laser.lua: the first warning comes `after` so long, the beam `lasts`, and the
--- next warning follows a `rest`.
function enemy.beam(beam)
    rows.only(beam, "texture frames scale attack after lasts rest")
    return rows.add(group.laser, { texture = beam.texture, quantity = beam.frames, scaleX = beam.scale or 1,
        attack = beam.attack, firstShootTime = beam.after, delay = beam.lasts, shootFrequence = beam.rest })
end

local rewardKinds = { smallStar = 1, mediumStar = 2, largeStar = 3, weaponUp = 4, doubleWeaponUp = 5, shield = 6, repair = 7 }

local function dropList(drops)
    local list = {}
    for name, kind in pairs(rewardKinds) do
        list[kind] = {}
        for i, chance in ipairs(drops[name] or {}) do list[kind][i] = { kind = kind, chance = chance } end
    end
    for name in pairs(drops) do assert(rewardKinds[name], "there is no pick-up called " .. name) end
    return rows.flatten(list, "kind")
end

local function mountFields(stem)
    return function(mount)
        return { [stem .. "#ID"] = mount[1], [stem .. "#X"] = mount[2] or 0, [stem .. "#Y"] = mount[3] or 0 }
    end
end

--- Defines an enemy from one or more descriptions, the later ones overriding, and answers its id.
---   body, scale, bigBar   its look; `bigBar` for the long hp bar
---   hp, ram               its hit points, and the damage of colliding with it
---   move, region          one of the ways above; `region` gives it another region
---   speed, from, over     its speed, which it reaches `from` another `over` a time
---   guns, beams           lists of {weapon set or beam, x, y}
---   drops                 chances by pick-up, each rolled alone: {smallStar = {1, 0.5}}
---   bulletsFade           its bullets fade when it dies
function enemy.define(id, ...)
    local it = rows.only(rows.with(...), "body scale bigBar hp ram move region speed from over guns beams drops bulletsFade")
    local row = {
        texture = it.body,
        scale = it.scale,
        isFlippedY = it.move.flipped and 1 or nil,
        hpBar = rows.flag(it.bigBar),
        hp = it.hp,
        factor = it.ram / it.hp,
        traceID = rows.add(group.trace, it.move.trace),
        regionID = it.region or it.move.region,
        rate = it.speed,
        initRate = it.from,
        initTime = it.over,
        isDisappear = rows.flag(it.bulletsFade),
    }
    rows.spell(row, it.guns, mountFields "weaponSet")
    rows.spell(row, it.beams, mountFields "laser")
    group.leave[id] = rows.spell({}, dropList(it.drops or {}), function(drop)
        return { ["reward#ID"] = drop.kind, ["reward#Probability"] = drop.chance }
    end)
    return rows.put(group.enemy, id, row)
end

return enemy
