-- Materials (ids 1 to 15), gems (16 to 30), the bomb and the shield.

local props = {}

-- The screens tell materials apart by these names.
local materials = { "Mashine stuff", "UFOchip", "Skill map" }
local levelsThatDrop = {
    [4] = "1,and 8", [5] = "2,and 8", [6] = "3,and 8",
    [7] = "15,and 18", [8] = "15,and 18", [9] = "15,and 19",
    [10] = "25,28,and 35", [11] = "25,28,and 36", [12] = "25,28,and 37",
    [13] = "38,45,and 57", [14] = "38,45,and 58", [15] = "38,45,and 59",
}

for quality = 1, 5 do
    for kind, name in ipairs(materials) do
        local levels = levelsThatDrop[#props + 1]
        props[#props + 1] = {
            name = name,
            describe = " Stuff for upgrade" .. (levels and "\\n Get this in level " .. levels .. "." or ""),
            quality = quality,
            type = kind,
            experience = 50,
            pay = 1000 * quality,
            sell = 100 * quality,
        }
    end
end

local plainGems = { "Greengem", "Bluegem", "Purplegem", "Orangegem", "Goldgem" }
local bossGems = { "Bossgreengem", "Bossbluegem", "Bosspurpleem", "Bossgorangegem", "Bossgoldgem" }

for kind, series in ipairs {
    { names = plainGems, 250, 500, 800, 1000, 2000 },
    { names = bossGems, 1000, 2000, 3000, 5000, 10000 },
    { names = plainGems, 10000, 20000, 30000, 50000, 100000 },
} do
    for quality, experience in ipairs(series) do
        props[#props + 1] = {
            name = series.names[quality],
            describe = ("Use can get %d experence"):format(experience),
            quality = quality,
            type = kind,
            experience = experience,
            pay = 10000 * quality,
            sell = 200 * quality,
        }
    end
end

props[100] = { name = "Super Bumb", describe = "Destroy more enemy", quality = 5 }
props[101] = { name = "Super Shield", describe = "Protect fighter", quality = 5 }

return props
