-- The task list: three chains of one-off tasks and two groups of daily ones.

local map, rows = require "lib.map", require "lib.rows"

local tasks = rows.group "task1 task2 task3"

local clearReward = { normal = 500, elite = 1000, boss = 3000 }

for level = 1, map.levelCount do
    local diamond = clearReward[map.kindOf(level)]
    tasks.task1[level] = { type = 1, level = level, star = 1, diamond = diamond,
        describe = ("%d level.Get %d diamonds"):format(level, diamond) }
    tasks.task2[100 + level] = { type = 1, level = level, star = 3, diamond = 2 * diamond,
        describe = ("Win 3 stars in %d level.Get %d diamonds"):format(level, 2 * diamond) }
end
tasks.task1[3].describe = "3level.Get 500 diamonds"

for step, diamond in ipairs { 3000, 3000, 5000, 5000, 7000, 7000, 10000, 10000, 20000, 20000 } do
    tasks.task3[200 + step] = { type = 2, level = 10 * step, diamond = diamond,
        describe = ("Won %dst equip.Get %d diamonds"):format(10 * step, diamond) }
end

-- Strengthen (two tasks), advance (two) and draw.
tasks.task4 = {
    [501] = { type = 6, num = 1, diamond = 500, describe = "Upgrade 1 time. Get 500 diamonds" },
    [502] = { type = 6, num = 3, diamond = 2000, describe = "Upgrade 3 time. Get 2000 diamonds" },
    [503] = { type = 7, num = 1, diamond = 1000, describe = "Upgrade 1 time. Get 1000 diamonds" },
    [504] = { type = 7, num = 2, diamond = 2000, describe = "Upgrade 2 time. Get 2000 diamonds" },
    [505] = { type = 8, num = 1, diamond = 5000, describe = "Searched treasure . Get 5000 diamonds" },
}

-- Win normal, elite and boss levels.
tasks.task5 = {
    [601] = { type = 3, num = 5, energy = 20, describe = "Challenge 5 times level get 20 HP" },
    [602] = { type = 4, num = 3, energy = 30, describe = "Chanllenge 3 times level get 30 HP" },
    [603] = { type = 5, num = 1, energy = 50, describe = "Chanllenge 1 times Boss level.get 50 HP " },
}

return tasks
