-- Describes levels: their waves, their briefings and their pick-ups. Times are seconds.

local rows = require "lib.rows"

local group = rows.group "level wave levelInfo levelLeave leaveChild specialWave rWave1 rWave2 activityLevel"
local level = { group = group }

-- The spawn points, eight to an edge: the top's from the left, the sides' from the bottom.
function level.left(n) return n end
function level.top(n) return 8 + n end
function level.right(n) return 25 - n end
function level.opposite(position) return 25 - position end

--- `count` enemies, one when absent, in file from a spawn point. `time` must be whole frames.
function level.spawn(enemy, position, time, count)
    return { enemy = assert(enemy, "there is no such enemy"), position = position, time = time or 0, count = count or 1 }
end

local function addWave(wave)
    return rows.add(group.wave, rows.spell({}, rows.flatten(wave, "enemy"), function(spawn)
        return { ["enemy#ID"] = spawn.enemy, ["enemy#PositionID"] = spawn.position, ["enemy#Time"] = spawn.time,
            ["enemy#Quantity"] = spawn.count }
    end))
end

local function addSpecialBlock(id, block)
    rows.only(block, "chance spacing")
    local row = { time = block.spacing, probability = 0.1, probability1 = 0.8, probability2 = block.chance }
    group.specialWave[id] = rows.spell(row, block, function(wave) return { ["wave#ID"] = addWave(wave) } end)
end

local function addReinforcements(id, bursts)
    group.rWave1[id] = {}
    for wave, burst in pairs(bursts) do
        local row = rows.spell({ rate = burst.every }, rows.only(burst, "every"), function(choice)
            return { ["enemy#"] = choice[1], ["num#"] = choice[2] }
        end)
        group.rWave1[id]["wave" .. wave] = rows.add(group.rWave2, row)
    end
end

--- A level is a list of waves, and a wave a list of spawns, or of lists of them. A boss is the first
--- spawn of the last wave.
---   scene            the background, 1 to 7
---   hp, fire         multiply the enemies' hit points and their bullets' damage; a wave may have its own
---   special          waves that may be slipped in: {chance =, spacing =, wave, wave...}
---   reinforcements   by the number of a wave, special ones counted: {every =, {enemy, count}...}
function level.define(id, description)
    rows.only(description, "scene hp fire special reinforcements")
    rows.put(group.level, id, rows.spell({ sceneID = description.scene }, description, function(wave)
        rows.only(wave, "hp fire")
        return { ["wave#ID"] = addWave(wave), ["wave#HpFactor"] = wave.hp or description.hp,
            ["wave#BulletAttackFactor"] = wave.fire or description.fire }
    end))
    if description.special then addSpecialBlock(id, description.special) end
    if description.reinforcements then addReinforcements(id, description.reinforcements) end
end

--- A briefing breaks its text at a fixed byte, so the first line is filled up with blanks to there.
local function twoLines(text, width)
    if #text <= width then return text end
    local first, second = text:sub(1, width):match "^(.*) (.*)$"
    second = second .. text:sub(width + 1)
    if #second > width then error("the briefing does not fit in two lines: " .. text, 3) end
    return first .. (" "):rep(width - #first) .. second
end

--- The briefing and the awards of a map level: the fields of a LevelInfoRow, with `drops`, a list of
--- {item code, chance}, in place of `prop`.
function level.info(id, ...)
    local row = rows.only(rows.with(...),
        "name information engine enemyPower timeLimit condition reward leaveLimit bossInfo bossTexture drops")
    row.information = twoLines(row.information, row.bossTexture and 81 or 40)
    rows.spell(row, row.drops, function(drop) return { ["prop#ID"] = drop[1], ["prop#Probability"] = drop[2] } end)
    row.drops = nil
    rows.put(group.levelInfo, id, row)
end

--- A row of the activity panel, with `rewards`, a list of {item code, chance}, in place of `reward`.
function level.activity(number, description)
    local row = rows.with(rows.only(description, "levelID engine enemyPower playerPower showProbability rewards"))
    rows.spell(row, row.rewards, function(reward) return { ["rewardID#"] = reward[1], ["probability#"] = reward[2] } end)
    row.rewards = nil
    rows.put(group.activityLevel, number, row)
end

-- The more pick-ups of a kind, the larger their batches: {from this count on, smallest, largest}.
local batchSizes = {
    { 0, 0, 0 }, { 1, 1, 1 }, { 8, 2, 4 }, { 11, 2, 5 }, { 31, 3, 8 }, { 95, 3, 12 }, { 149, 4, 17 }, { 189, 4, 22 },
    { 255, 5, 27 }, { 315, 6, 32 },
}

--- Makes the plan for so many pick-ups of one kind, and answers its key.
function level.batchPlan(count)
    for _, size in ipairs(batchSizes) do
        if count >= size[1] then group.leaveChild[count + 1] = { num = count, min = size[2], max = size[3] } end
    end
    return count + 1
end

--- How many of each pick-up a level's enemies carry: small, medium and large stars, weapon-ups, double
--- weapon-ups, shields and repairs. An enemy carries at most one batch of a kind.
function level.pickUps(id, counts)
    rows.put(group.levelLeave, id, rows.spell({}, counts, function(count) return { ["prop_#"] = level.batchPlan(count) } end))
end

return level
