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

return player
