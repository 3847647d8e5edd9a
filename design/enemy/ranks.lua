-- Makes the enemy rows that the campaign asks for: one for each craft, flight and rank in use.
--
-- A wave scales only hit points and the damage of bullets. All else that must keep up with the
-- player comes with the rank: the damage of collisions and beams, speeds, the rate of fire, and how
-- closely the formations of a wave follow each other.

local enemy, flight, rows = require "lib.enemy", require "lib.flight", require "lib.rows"

local ranks = {}

local ladder = {
    { fromPower = 0,     damage = 1.3, pace = 1,    shotSpeed = 1,    reload = 0.9,  tempo = 0.8 },
    { fromPower = 4200,  damage = 3.2, pace = 1.08, shotSpeed = 1.08, reload = 0.78, tempo = 0.72 },
    { fromPower = 9000,  damage = 6.5, pace = 1.16, shotSpeed = 1.16, reload = 0.68, tempo = 0.66 },
    { fromPower = 16500, damage = 11,  pace = 1.25, shotSpeed = 1.25, reload = 0.6,  tempo = 0.6 },
}

--- The rank, from 1, of the enemies in a level of that power.
function ranks.at(power)
    local rank = #ladder
    while ladder[rank].fromPower > power do rank = rank - 1 end
    return rank
end

--- The seconds that one beat of a wave's timeline lasts.
function ranks.tempo(rank) return ladder[rank].tempo end

--- Answers a function that gives each new key the next id after `last`, and has `make` define it.
local function register(last)
    local ids = {}
    return function(key, make)
        if not ids[key] then
            last = last + 1
            ids[key] = make(last)
        end
        return ids[key]
    end
end

local enemyId, weaponSetId = register(20000), register(30000)

local function sharpened(gun, step)
    local bullet = rows.with(gun.bullet, { speed = gun.bullet.speed * step.shotSpeed })
    local function sooner(time) return time and time * step.reload end
    return rows.with(gun, { bullet = bullet, after = sooner(gun.after), every = sooner(gun.every), rest = sooner(gun.rest) })
end

local function mounts(craft, rank)
    local list = {}
    for _, mount in ipairs(craft.guns or {}) do
        local guns = rows.flatten(mount[1](rank - 1), "bullet")
        for i, gun in ipairs(guns) do guns[i] = sharpened(gun, ladder[rank]) end
        if #guns > 0 then
            local set = weaponSetId(tostring(mount[1]) .. rank, function(id) return enemy.weaponSet(id, guns) end)
            rows.add(list, { set, mount[2], mount[3] })
        end
    end
    return list
end

local function beams(craft, rank)
    local list = {}
    for i, mount in ipairs(craft.beams or {}) do
        list[i] = { enemy.beam(rows.with(mount[1], { attack = mount[1].attack * ladder[rank].damage })), mount[2], mount[3] }
    end
    return list
end

--- The id of the enemy that is `craft` on `course` at `rank`.
function ranks.enemy(craft, course, rank)
    return enemyId(table.concat({ craft.name, flight.name(course), rank }, " "), function(id)
        return enemy.define(id, flight.plan(craft, course, ladder[rank].pace), {
            scale = craft.scale, bigBar = craft.bigBar, hp = craft.hp, ram = craft.ram * ladder[rank].damage,
            guns = mounts(craft, rank), beams = beams(craft, rank), drops = craft.drops,
        })
    end)
end

return ranks
