-- What each map level costs, asks for and awards.

local bosses, briefings, power = require "enemy.bosses", require "level.campaign", require "level.power"
local level, map = require "lib.level", require "lib.map"

local byKind = {
    normal = { engine = 5, timeLimit = 30, reward = 1000, leaveLimit = 4 },
    elite = { engine = 10, timeLimit = 10, reward = 3000, leaveLimit = 4 },
    boss = { engine = 20, timeLimit = 4, reward = 5000, leaveLimit = 4 },
}

-- Drops are {item code, chance}: 1-15 materials, 16-30 gems, 31-66 equipment.
local openingDrops = {
    { { 4, 1 }, { 17, 1 }, { 17, 0.5 }, { 17, 0.5 }, { 16, 1 } },
    { { 5, 1 }, { 17, 1 }, { 17, 0.6 }, { 16, 0.6 }, { 16, 0.6 }, { 16, 1 } },
    { { 6, 1 }, { 17, 1 }, { 17, 0.7 }, { 16, 0.7 }, { 16, 0.7 }, { 16, 1 } },
    { { 31, 0.15 }, { 40, 0.15 }, { 49, 0.15 }, { 58, 0.15 }, { 22, 1 }, { 18, 1 }, { 23, 1 }, { 17, 0.7 }, { 17, 0.7 } },
    { { 17, 1 }, { 17, 1 }, { 17, 0.5 }, { 17, 0.5 }, { 18, 0.3 } },
}

-- The materials' own descriptions send players to these levels.
local materials = {
    [8] = { 4, 5, 6 }, [15] = { 7, 8, 9 }, [18] = { 7, 8 }, [19] = { 9 },
    [25] = { 10, 11, 12 }, [28] = { 10, 11, 12 }, [35] = { 10 }, [36] = { 11 }, [37] = { 12 },
    [38] = { 13, 14, 15 }, [45] = { 13, 14, 15 }, [48] = { 13, 14, 15 },
}

-- Each boss may leave the equipment of one family index, for any of the four slots.
local bossEquipment = { [11] = 4, [21] = 2, [31] = 7, [41] = 5, [51] = 8 }

local function dropsOf(id)
    local drops, grade = {}, math.min(2 + id // 14, 5)
    local function add(item, chance) drops[#drops + 1] = { item, chance } end

    for _, material in ipairs(materials[id] or {}) do add(material, 0.6) end
    if bossEquipment[id] then
        for family = 0, 3 do add(30 + 9 * family + bossEquipment[id], 0.15) end
        add(25 + grade - 1, 0.25)
    end
    if bosses[id] then add(20 + grade, 1) end
    for _, chance in ipairs { 1, 1, 0.5 } do add(15 + grade, chance) end
    add(20 + grade - 1, 0.3)
    return drops
end

local function bossFields(id)
    local boss = bosses[id]
    return boss and {
        bossInfo = boss.title,
        bossTexture = map.kindOf(id) == "boss" and "x10" .. boss.id // 100000 or nil,
    } or {}
end

for id = 1, map.levelCount do
    local kind = map.kindOf(id)
    level.info(id, byKind[kind], bossFields(id), {
        name = "Level " .. id,
        information = briefings[id],
        enemyPower = power[id],
        -- Two stars a level always open the way.
        condition = id > 5 and kind ~= "normal" and 2 * (id - 1) - 4 or 0,
        drops = openingDrops[id] or dropsOf(id),
    })
end
