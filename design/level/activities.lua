-- What the nine activity levels cost and award: three panels of three difficulties.

local level, power = require "lib.level", require "level.power"

local function alike(chance, ...)
    local rewards = {}
    for i, item in ipairs { ... } do rewards[i] = { item, chance } end
    return rewards
end

for number, activity in ipairs {
    -- Equipment.
    { energy = 30,  shown = 0.8,  rewards = alike(0.25, 31, 40, 49, 58) },
    { energy = 50,  shown = 0.5,  rewards = alike(0.15, 34, 43, 52, 61) },
    { energy = 100, shown = 0.25, rewards = alike(0.06, 37, 46, 55, 64) },
    -- Gems.
    { energy = 15,  shown = 0.5,  rewards = { { 16, 1 }, { 17, 0.5 }, { 21, 0.5 }, { 26, 0.1 } } },
    { energy = 30,  shown = 0.5,  rewards = { { 18, 1 }, { 19, 0.5 }, { 22, 0.5 }, { 27, 0.1 } } },
    { energy = 50,  shown = 0.5,  rewards = { { 19, 1 }, { 20, 0.5 }, { 23, 0.5 }, { 28, 0.1 } } },
    -- Materials.
    { energy = 15,  shown = 0.8,  rewards = alike(0.7, 7, 8, 9) },
    { energy = 30,  shown = 0.7,  rewards = alike(0.6, 10, 11, 12) },
    { energy = 50,  shown = 0.6,  rewards = alike(0.5, 13, 14, 15) },
} do
    local id = 1000 + number
    level.activity(number, { levelID = id, engine = activity.energy, enemyPower = power[id], playerPower = 100,
        showProbability = activity.shown, rewards = activity.rewards })
end
