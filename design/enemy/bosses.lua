-- The bosses, by the level that they end. The recipes in art/boss/ list their muzzles.
--
-- A boss id is the model, then 1 for two phases or 0 for one, a variant of two digits, 0, and 1 or 2
-- for the form. It needs a row in res/tables/dataBoss.lua under the id that it dies with.

local enemy, power, sets = require "lib.enemy", require "level.power", require "enemy.weaponSets"

local models = {
    { name = "Scorpio", core = -2, mouth = -97, arm = { 140, -110 } },
    { name = "Cassiopeia", core = 71, mouth = -110, arm = { 88, -135 } },
    { name = "Taurus", core = 58, mouth = -110, arm = { 90, -80 } },
    { name = "Hydra", core = 50, mouth = -150, arm = { 82, -118 } },
    { name = "Aquila", core = 6, mouth = -150, arm = { 110, -80 } },
}

-- A boss is drawn by its armature and never shows its body.
local common = { body = enemy.body "x22", scale = 1, bigBar = true, ram = 500, bulletsFade = true,
    move = enemy.rectangle(17, 220), speed = 0.9, from = 3, over = 3, drops = { repair = { 1 } } }

local function armament(model, enraged)
    local x, y = table.unpack(model.arm)
    return {
        { sets.bossFan, 0, model.mouth },
        { sets.bossTurret, -x, y }, { sets.bossTurret, x, y },
        { sets.bossRings, 0, model.core },
        { sets.bossRain, -x, y }, { sets.bossRain, x, y },
        enraged and { sets.bossSweep, 0, model.core } or nil,
    }
end

-- Gear that just matches a level deals about a sixth of its power each second.
local hpPerPower = 8

local activityPower = { 3000, 8000, 15000, 3000, 8000, 15000, 2800, 7000, 13000 }

--- By level: the boss's `id`, its `name`, its `title` on the HUD, and its wave's factors `hp` and `fire`.
local bosses = {}
local roster = {
    [1] = 500002,
    [4] = 110001, [11] = 210001, [21] = 310001, [31] = 410001, [41] = 510001, [51] = 510101,
    [8] = 100001, [15] = 200001, [18] = 200002, [25] = 300001, [28] = 300002, [35] = 400001, [38] = 400002,
    [45] = 500001, [48] = 100002,
    -- Four old foes return, unannounced by the map, on the way to the finale.
    [33] = 110101, [43] = 210101, [47] = 310101, [50] = 410101,
    [1001] = 100901, [1002] = 100902, [1003] = 110901,
    [1004] = 300901, [1005] = 300902, [1006] = 310901,
    [1007] = 500901, [1008] = 500902, [1009] = 510901,
}
for level = 1, 1009 do if roster[level] then
    local id = roster[level]
    local might = power[level] or activityPower[level - 1000]
    local model, hp, twoPhases = models[id // 100000], hpPerPower * might, id % 100000 >= 10000
    enemy.define(id, common, { hp = twoPhases and 0.6 * hp or hp, guns = armament(model) })
    if twoPhases then enemy.define(id + 1, common, { hp = 0.8 * hp, guns = armament(model, level > 4) }) end
    bosses[level] = { id = id, name = model.name, hp = 1, fire = might / 1500,
        title = level == 1 and 16761 or ("Lv%d.%s"):format(level == 4 and 10 or 2 * level - 2, model.name) }
end end
return bosses
