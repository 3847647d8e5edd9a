-- The skills, in nine groups of three levels. prop/equipment.lua gives them out by id.

local noBreakSpace = "\u{A0}"

local function percent(fraction) return ("%.0f%%"):format(100 * fraction) end

local function sharp(level)
    local step, cap = ({ 0.03, 0.04, 0.05 })[level], ({ 0.15, 0.2, 0.25 })[level]
    return "Sharp", "Shoot enemy increase from " .. percent(step) .. " to " .. percent(cap), step, cap
end

local function superBullet(level)
    local chance, times = ({ 0.15, 0.2, 0.25 })[level], ({ 1.5, 1.7, 2 })[level]
    local rate = ({ "low", "middle", "high" })[level]
    return "Super Bullet", ("Get %.1f times the power with %s  rate"):format(times, rate), chance, times
end

local function killMore(level)
    local chance = ({ 0.2, 0.25, 0.3 })[level]
    return "Kill more enemy.", "More than " .. percent(chance) .. " chance to damage enemy", chance
end

local function protect(level)
    local share = ({ 0.15, 0.2, 0.25 })[level]
    return "Protect", "Damage reduction" .. noBreakSpace .. percent(share), share
end

local function brave(level)
    local chance = ({ 0.3, 0.4, 0.5 })[level]
    return "Brave", "Get " .. percent(chance) .. " chance to upgrade" .. noBreakSpace .. "equipment", chance
end

local skills = {}
for _, skill in ipairs { sharp, superBullet, killMore, superBullet, sharp, superBullet, protect, brave, brave } do
    for level = 1, 3 do
        local row = { skillLevel = level }
        row.skillName, row.description, row.parameter1, row.parameter2 = skill(level)
        skills[#skills + 1] = row
    end
end
return skills
