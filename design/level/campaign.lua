-- Turns the chapters into levels, and answers their briefings by level.
--
-- A chapter lists its levels by id. A level is a list of waves, each a timeline (see
-- lib/formations.lua), and its boss, if enemy/bosses.lua gives it one, follows the last. Besides:
--   scene            the background, when it is not the chapter's
--   briefing         two lines of 40 bytes, or of 81 on a boss level; "%s" stands for the boss
--   hp, fire         the level's factors, when they are not those of its power; a wave may have its own `hp`
--   tempo            the seconds to a beat, when they are not those of its rank
--   special          a block of `treasure`
--   reinforcements   a `swarm`, by the number of the wave
--
-- level/ramp.lua adds to each level its skiffs, and sharpens the damage of its bullets.

local bestiary, bosses, formations = require "enemy.bestiary", require "enemy.bosses", require "lib.formations"
local level = require "lib.level"
local power, ramp, ranks, rows = require "level.power", require "level.ramp", require "enemy.ranks", require "lib.rows"

local chapters = { "homeOrbit", "asteroidBelt", "wreckGraveyard", "frozenSea", "dyingSun", "crystalRift", "fortressTrench",
    "activities" }

-- The powers at which craft have the bestiary's hit points, and bullets the armoury's damage.
local plainHpPower, plainFirePower = 2500, 1500

local function hundredths(value) return math.floor(100 * value + 0.5) / 100 end
local function wholeFrames(time) return math.floor(60 * time + 0.5) / 60 end

local function enemyOf(sortie, rank) return sortie.enemy or ranks.enemy(sortie.craft, sortie.flight, rank) end

--- The timeline with the skiffs of `hardness` added to it, three beats apart, the first on beat 1.5.
--- They cross the upper sky, or the middle when they fly `low`.
local function hunted(timeline, hardness)
    local list, top = rows.with(timeline), hardness.low and 6 or 8
    for i = 1, hardness.hunters do
        local pass = formations.cross(bestiary.skiff, tostring(top - (i - 1) // 2 % 2))
        rows.add(list, 1.5 + 3 * (i - 1))
        rows.add(list, i % 2 == 0 and formations.mirror(pass) or pass)
    end
    return list
end

local function waveOf(timeline, rank, tempo)
    local wave = { hp = timeline.hp }
    for i, sortie in ipairs(formations.timeline(timeline, tempo)) do
        wave[i] = level.spawn(enemyOf(sortie, rank), sortie.position, wholeFrames(sortie.time), sortie.count)
    end
    return wave
end

local function blockOf(block)
    local waves = rows.with(block)
    for i, timeline in ipairs(block) do waves[i] = waveOf(timeline, 1, 1) end
    return waves
end

local function burstsOf(reinforcements, rank)
    local bursts = {}
    for _, number in ipairs(rows.keys(reinforcements)) do
        bursts[number] = rows.with(reinforcements[number])
        for i, choice in ipairs(bursts[number]) do
            if type(choice[1]) == "table" then bursts[number][i] = { enemyOf(choice[1], rank), #choice } end
        end
    end
    return bursts
end

local function define(id, it, scene)
    rows.only(it, "scene briefing hp fire tempo special reinforcements")
    local rank, boss, hardness = ranks.at(power[id]), bosses[id], ramp[id] or { hunters = 0, fire = 1 }
    local description = {
        scene = it.scene or scene,
        hp = it.hp or hundredths(power[id] / plainHpPower),
        fire = hundredths((it.fire or power[id] / plainFirePower) * hardness.fire),
        special = it.special and blockOf(it.special),
        reinforcements = it.reinforcements and burstsOf(it.reinforcements, rank),
    }
    for i, timeline in ipairs(it) do
        description[i] = waveOf(hunted(timeline, hardness), rank, it.tempo or ranks.tempo(rank))
    end
    if boss then rows.add(description, { hp = boss.hp, fire = hundredths(boss.fire * (hardness.bossFire or hardness.fire)),
        level.spawn(boss.id, level.top(4)) }) end
    level.define(id, description)
end

local briefings = {}
for _, name in ipairs(chapters) do
    local chapter = require("level.chapters." .. name)
    for _, id in ipairs(rows.keys(chapter.levels)) do
        local it = chapter.levels[id]
        define(id, it, chapter.scene)
        briefings[id] = it.briefing and it.briefing:format(bosses[id] and bosses[id].name)
    end
end
return briefings
