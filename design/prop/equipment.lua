-- The 36 pieces of equipment: four families of nine, each three art models of three steps.

-- The information dialog breaks these after 30 bytes.
local issued = "Standard issue for all pilots."
local advanced = "Advance its earlier model, or find it in a treasure search."
local sold = "Sold in the shop; also won in activities and as treasure."

-- By family index. Attack, growth and prices are a body's; the other families take a share of them.
local ladder = {
    { quality = 1, attack = 160, growth = 10,    pay = 20000,  sell = 500,   onekeyAdvance = 20000,  source = issued },
    { quality = 2, attack = 180, growth = 11.79, pay = 50000,  sell = 5000,  onekeyAdvance = 50000,  source = advanced },
    { quality = 3, attack = 200, growth = 13.22, pay = 100000, sell = 10000, onekeyAdvance = 50000,  source = advanced },
    { quality = 2, attack = 180, growth = 11.79, pay = 40000,  sell = 1000,  onekeyAdvance = 50000,  source = sold },
    { quality = 3, attack = 200, growth = 13.9,  pay = 100000, sell = 10000, onekeyAdvance = 100000, source = advanced },
    { quality = 4, attack = 240, growth = 15.95, pay = 200000, sell = 20000, onekeyAdvance = 100000, source = advanced },
    { quality = 3, attack = 210, growth = 14.4,  pay = 100000, sell = 10000, onekeyAdvance = 100000, source = sold },
    { quality = 4, attack = 250, growth = 16.5,  pay = 200000, sell = 20000, onekeyAdvance = 200000, source = advanced },
    { quality = 5, attack = 300, growth = 18.78, pay = 500000, sell = 50000, onekeyAdvance = 200000, source = advanced },
}

-- By quality.
local fodderExperience = { 500, 2000, 10000, 20000, 50000 }
local onekeyStrengthen = { 10000, 20000, 40000, 60000, 100000 }

-- In the order of their ids. `skills` holds each model's first skill; its later steps take the next.
local families = {
    { -- bodies
        attack = 1, price = 1, skills = { [2] = 1, [3] = 4 },
        "DawnStar", "AuroraStar", "HopeStar", "Glory", "Doomsday", "FutureGlory", "Nightwing", "Eclipse", "Sovereign",
    },
    { -- weapons
        attack = 0.5, price = 0.5, skills = { [2] = 7, [3] = 10 },
        "Firefly", "Hornet", "Thunderhead", "Sickle", "Whirlwind", "Maelstrom", "Wisp", "Pulsar", "Supernova",
    },
    { -- wingmen
        attack = 0.5, price = 0.5, skills = { [2] = 13, [3] = 16 },
        "Sparrow", "Swift", "Kestrel", "Glimmer", "Sunlance", "Daybreaker", "Ember", "Wildfire", "Colourfulfire",
    },
    { -- armors, whose attack is the fighter's life
        attack = 10, price = 0.5, skills = { [2] = 19, [3] = 22 },
        "Buckler", "Ironhide", "Bulwark", "Rampart", "Bastion", "Aegis", "Valiant", "Lionheart", "Paladin",
    },
}

local equipment = {}
for _, family in ipairs(families) do
    for index, name in ipairs(family) do
        local rung, model, step = ladder[index], (index - 1) // 3 + 1, (index - 1) % 3
        local maxLevel = 20 * rung.quality
        equipment[#equipment + 1] = {
            name = name,
            describe = rung.source,
            quality = rung.quality,
            type = model,
            initAttack = rung.attack * family.attack,
            growthAttack = rung.growth * family.attack,
            minLevel = 1,
            maxLevel = maxLevel,
            buyLevel = math.max(1, maxLevel - 20),
            experience = fodderExperience[rung.quality],
            pay = rung.pay * family.price,
            sell = rung.sell * family.price,
            onekeyConsolidateDiamond = onekeyStrengthen[rung.quality],
            onekeyUpdradeDiamond = rung.onekeyAdvance,
            shootFrequence = 10,
            skillId = family.skills[model] and family.skills[model] + step or 0,
        }
    end
end

for _, id in ipairs { 2, 3, 5, 6, 27 } do equipment[id].describe = "Get with upgrade treasure  and level." end
equipment[4].describe = "Get with upgrade treasure shop level."

return equipment
