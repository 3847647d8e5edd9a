-- What things cost and what they pay: strengthening, advancing, the shop, the lottery and the book.

local rows = require "lib.rows"

local economy = rows.group "upgrade equimentUp equimentReward lottery"

for level = 1, 100 do
    local row, experience = {}, 2 * level * level + 10 * level + 60
    for quality = 1, 5 do
        row["experience" .. quality], row["price" .. quality] = experience, math.ceil(experience / 8)
    end
    economy.upgrade[level] = row
end

-- By family index. An advance takes `material` and the two props after it. `book` is what a body pays
-- in the collection book; other equipment pays half.
local ladder = {
    { diamond = 5000,  level = 20,  material = 4,  book = 1000 },
    { diamond = 12000, level = 40,  material = 7,  book = 2000 },
    { diamond = 12000, level = 60,  material = 7,  book = 5000 },
    { diamond = 12000, level = 40,  material = 7,  book = 2000 },
    { diamond = 25000, level = 60,  material = 10, book = 5000 },
    { diamond = 25000, level = 80,  material = 10, book = 10000 },
    { diamond = 25000, level = 60,  material = 10, book = 5000 },
    { diamond = 50000, level = 80,  material = 13, book = 10000 },
    { diamond = 50000, level = 100, material = 13, book = 20000 },
}

for id = 1, 36 do
    local rung, isBody, topOfModel = ladder[(id - 1) % 9 + 1], id <= 9, id % 3 == 0
    economy.equimentUp[id] = {
        afterID = topOfModel and id or id + 1,
        diamond = rung.diamond,
        level = rung.level,
        material1 = id,
        material2 = rung.material,
        material3 = rung.material + 1,
        material4 = rung.material + 2,
    }
    economy.equimentReward[id] = { reward = isBody and rung.book or rung.book // 2 }
end

economy.reward = {
    { RM = "小星钻", money = 1 },
    { RM = "中星钻", money = 10 },
    { RM = "大星钻", money = 100 },
    { RM = "火力提升1" },
    { RM = "火力提升2" },
    { RM = "能量盾", defenceTime = 5 },
    { RM = "增加HP", addHP = 0.25 },
}

local function forSale(equipmentId, pay) return { goodsID = 30 + equipmentId, pay = pay } end

economy.shop = {
    forSale(7, 100000), forSale(34, 50000), forSale(16, 50000), forSale(25, 50000),
    forSale(4, 40000), forSale(31, 20000), forSale(22, 20000), forSale(13, 20000),
}

-- A draw picks a quality and then an item of it, each time walking a list in this order.
economy.lottery2 = {
    { quality = 2, probability = 0.6 },
    { quality = 3, probability = 0.25 },
    { quality = 4, probability = 0.1 },
    { quality = 5, probability = 0.05 },
}

local function prizes(quality, list)
    for order, prize in ipairs(list) do
        rows.put(economy.lottery, prize[1], { quality = quality, probability = prize[2], order = order })
    end
end

prizes(2, { { 2, 0.14 }, { 4, 0.08 }, { 31, 0.1 }, { 20, 0.16 }, { 11, 0.16 }, { 22, 0.1 }, { 13, 0.16 }, { 29, 0.1 } })
prizes(3, { { 16, 0.08 }, { 32, 0.07 }, { 34, 0.07 }, { 5, 0.1 }, { 21, 0.08 }, { 3, 0.1 },
    { 23, 0.08 }, { 12, 0.1 }, { 25, 0.07 }, { 7, 0.1 }, { 14, 0.08 }, { 30, 0.07 } })
prizes(4, { { 15, 0.15 }, { 17, 0.15 }, { 35, 0.1 }, { 24, 0.1 }, { 26, 0.1 }, { 33, 0.1 }, { 8, 0.15 }, { 6, 0.15 } })
prizes(5, { { 36, 0.27 }, { 27, 0.27 }, { 18, 0.27 }, { 9, 0.19 } })

return economy
