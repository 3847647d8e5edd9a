-- Turns the score of a boss's form into guns and beams that keep time with each other for good.
--
-- A form is a function that answers its score. It is given `by`, which picks among its arguments by
-- the boss's rank; the last one serves for all higher ranks. A score has the seconds of its `round`,
-- after which it repeats, and a list of cues:
--
--   { time, muzzle, what }   `what` is a pattern of patterns.lua, a `score.beam` or a weapon set's id
--   rank                     bosses of a lower rank leave the cue out
--   stagger                  the left muzzle of a pair follows the right one by so long
--
-- Times count from the start of the phase; the boss needs the first two seconds to take its form.

local enemy, rows = require "lib.enemy", require "lib.rows"

local score = {}

local framesPerSecond, beamWarning = 60, 120

--- A muzzle, in units from the boss's origin with y up.
function score.muzzle(x, y) return { x = x, y = y } end

--- Two muzzles. Patterns are written for the right one, and the left one fires their mirror image.
function score.pair(x, y) return { x = x, y = y, paired = true } end

--- A beam, which comes two seconds after its cue. A hit or a bomb puts it out of step with the guns,
--- so it must leave room beside every pattern of its score.
function score.beam(texture, lasts, width) return { texture = texture, lasts = lasts, width = width or 1 } end

local function frames(seconds) return math.floor(seconds * framesPerSecond + 0.5) end

-- The generator rounds the times of guns down and those of beams up. Half a frame to spare keeps it
-- from losing one, which would pull a round apart as it repeats.
local function gunTime(count) return (count + 0.5) / framesPerSecond end
local function beamTime(count) return (count - 0.5) / framesPerSecond end

--- In battle, volleys are a frame further apart than a gun says, and its rest is two frames longer.
local function timed(gun, start, round)
    local burst, spacing = gun.burst or 1, frames(gun.every or 1)
    local rest = frames(round) - (burst - 1) * spacing - 2
    assert(rest >= 0, "a pattern is longer than its round")
    return rows.with(gun, { after = gunTime(frames(start + (gun.after or 0))), every = gunTime(spacing - 1),
        burst = burst, rest = gunTime(rest) })
end

local function mirrored(gun)
    local wobble, rotation = gun.bullet.wobble, gun.volley.rotation
    return rows.with(gun, {
        angle = gun.angle and -gun.angle % 360,
        bullet = rows.with(gun.bullet, { wobble = wobble and { -wobble[1], wobble[2] } }),
        volley = rows.with(gun.volley, { rotation = rotation and -rotation % 360 }),
    })
end

local function fingerprint(value)
    if type(value) ~= "table" then return tostring(value) end
    local fields = {}
    for key, field in pairs(value) do fields[#fields + 1] = key .. "=" .. fingerprint(field) end
    table.sort(fields)
    return "{" .. table.concat(fields, ",") .. "}"
end

-- Muzzles and bosses that fire the same share one weapon set.
local knownSets, lastSetID = {}, 200000

local function weaponSet(pattern, isLeft, start, round)
    local guns = {}
    for i, gun in ipairs(rows.flatten(pattern, "bullet")) do
        guns[i] = timed(isLeft and mirrored(gun) or gun, start, round)
    end
    local key = fingerprint(guns)
    if not knownSets[key] then
        lastSetID = lastSetID + 1
        knownSets[key] = enemy.weaponSet(lastSetID, guns)
    end
    return knownSets[key]
end

--- The battle applies a boss's beam offset twice, and the second time stretched by the beam's width.
local function beamMount(beam, x, y, start, round, attack)
    local id = enemy.beam { texture = beam.texture, frames = 4, scale = beam.width, attack = attack,
        after = beamTime(frames(start)), lasts = beamTime(frames(beam.lasts)),
        rest = beamTime(frames(round) - frames(beam.lasts) - beamWarning) }
    return { id, x / (1 + beam.width), y / 2 }
end

--- The `guns` and `beams` of a form at a rank.
function score.arm(form, rank, beamAttack)
    local cues = form(function(...) return (select(math.min(rank, select("#", ...)), ...)) end)
    local guns, beams = {}, {}

    local function mount(what, x, y, start, isLeft)
        if type(what) == "number" then
            guns[#guns + 1] = { what, x, y }
        elseif what.texture then
            beams[#beams + 1] = beamMount(what, x, y, start, cues.round, beamAttack)
        else
            guns[#guns + 1] = { weaponSet(what, isLeft, start, cues.round), x, y }
        end
    end

    for _, cue in ipairs(rows.only(cues, "round")) do
        local start, muzzle, what = table.unpack(rows.only(cue, "rank stagger"))
        if rank >= (cue.rank or 1) then
            mount(what, muzzle.x, muzzle.y, start)
            if muzzle.paired then mount(what, -muzzle.x, muzzle.y, start + (cue.stagger or 0), true) end
        end
    end
    return { guns = guns, beams = beams }
end

return score
