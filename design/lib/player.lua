-- Describes what the fighter's equipment fires.

local guns, rows = require "lib.guns", require "lib.rows"

local group = rows.group "body wingman weapons weaponSet weapon bulletType bulletQueue laser"
local player = { group = group }

local beamFrames = 4

local function addFireLevel(level)
    rows.only(level, "beam")
    local set = rows.spell({}, rows.flatten(level, "bullet"), function(gun)
        return { ["weapon#ID"] = guns.addWeapon(group, gun), ["weapon#X"] = gun.x or 0, ["weapon#Y"] = gun.y or 0 }
    end)
    if level.beam then
        local beam = rows.only(level.beam, "texture scale x y")
        set.laserID = rows.add(group.laser,
            { texture = beam.texture, scaleX = beam.scale or 1, attack = 50, quantity = beamFrames })
        set.laserX, set.laserY = beam.x or 0, beam.y or 0
    end
    return rows.add(group.weaponSet, set)
end

--- Makes the function that arms the item with a family index. `fire(level)` describes one fire level,
--- 1 to 4 or 5 for berserk: a list of guns, and perhaps `beam = {texture, scale, x, y}`. The item's
--- attack is shared among all its hits, so more bullets cover more sky but do no more harm.
local function family(items)
    return function(index, fire)
        local item = {}
        for level = 1, 5 do item["weaponSetID" .. level] = addFireLevel(fire(level)) end
        rows.put(items, index, item)
    end
end

player.body, player.wingman, player.weapon = family(group.body), family(group.wingman), family(group.weapons)
player.berserk = 5

--- The `every` of a gun that is to fire once in so many frames. A gun waits a frame longer than its
--- time rounded down, while its damage is shared out by the time as written; just short of a whole
--- frame the two agree, so a fast gun deals as much as a slow one.
function player.beat(frames) return (frames - 0.01) / 60 end

--- `count` guns that take turns, one every `frames`. `gun(turn)` describes one, or a list that fires
--- together, for a `turn` from 0 up to, but short of, 1.
function player.inTurn(count, frames, gun)
    local list = {}
    for i = 0, count - 1 do
        local timing = { after = player.beat(i * frames + 1), every = player.beat(count * frames) }
        for _, each in ipairs(rows.flatten({ gun(i / count) }, "bullet")) do list[#list + 1] = rows.with(each, timing) end
    end
    return list
end

--- The picture of a fire level, for shots that come in three: small, grown and berserk.
function player.sized(stem, level) return stem .. (level + 1) // 2 end

return player
