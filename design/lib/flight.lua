-- The ways in which a craft can fly. A flight is a plain record, which `flight.plan` turns into the
-- fields of an enemy, so that any craft of enemy/bestiary.lua can fly any of them.

local enemy, rows = require "lib.enemy", require "lib.rows"

local flight = {}

local mirroredRegions = { [1] = 3, [3] = 1, [5] = 7, [7] = 5, [13] = 14, [14] = 13 }
local firstCell, columns = 21, 4

--- The region of a cell of the sky's grid. Both count from 1, from the top left.
function flight.cell(column, row) return firstCell + columns * (row - 1) + column - 1 end

local function mirrorRegion(region)
    if region < firstCell then return mirroredRegions[region] or region end
    local column = (region - firstCell) % columns
    return region - column + (columns - 1 - column)
end

--- The same flight with left and right changed over.
function flight.mirror(it)
    return rows.with(it, {
        region = it.region and mirrorRegion(it.region),
        heading = it.heading and 360 - it.heading,
        path = it.path and it.path + (it.path % 2 == 1 and 1 or -1),
    })
end

--- The same for flights that are alike.
function flight.name(it)
    return table.concat({ it.kind, it.figure or "", it.region or it.heading or it.path, it.inset or "", it.depth or "" }, " ")
end

-- The battle turns or flips a body to its course, but not its jets.
local function noseUp(craft)
    local jets = {}
    for i, jet in ipairs(craft.jets or {}) do jets[i] = { jet[1], jet[2], -jet[3], 180 } end
    return enemy.body(craft.frame, jets)
end

--- Straight down is flown backwards on the heading 0: an unturned body keeps its beams below it.
local function straight(craft, heading, from, speed, over)
    if heading == 180 then
        return { body = enemy.body(craft.frame, craft.jets), move = { trace = { shape = 5, angle = 0 } },
            from = -from, speed = -speed, over = over }
    end
    assert(not craft.beams, "a craft with beams cannot turn")
    return { body = noseUp(craft), move = enemy.straight(heading), from = from, speed = speed, over = over }
end

local plans = {}

--- Rushes in, easing off over `depth`, then patrols a `figure` in its `region`.
function plans.patrol(craft, it)
    local rush = 8
    return { body = enemy.body(craft.frame, craft.jets), move = enemy[it.figure](it.region, it.inset),
        from = rush, speed = craft.cruise, over = it.depth / (30 * rush), bulletsFade = true }
end

function plans.bounce(craft, it)
    return { body = enemy.body(craft.frame, craft.jets), move = enemy.bounce(it.region), speed = 2 * craft.cruise,
        bulletsFade = true }
end

--- Along its `heading` and away. A craft that has a `windUp` shows itself for that long at first.
function plans.pass(craft, it, pace)
    local speed = craft.dash * pace
    return straight(craft, it.heading, craft.windUp and 0.4 or speed, speed, craft.windUp)
end

--- In along its `heading` as far as `depth`, and back out.
function plans.swoop(craft, it)
    local time = craft.stay or 4.5
    local speed = it.depth / (15 * time)
    return straight(craft, it.heading, speed, -speed, time)
end

local climbing = { [3] = true, [4] = true, [7] = true, [8] = true }

function plans.path(craft, it, pace)
    local body = climbing[it.path] and noseUp(craft)
        or enemy.body(craft.round and craft.frame or assert(craft.twin, "a falling path needs a twin"), craft.jets)
    return { body = body, move = enemy.path(it.path), over = (it.path <= 4 and 5.5 or 4.5) / pace }
end

--- The look and the movement of `craft` on a flight. `pace` hastens those that pass by.
function flight.plan(craft, it, pace) return plans[it.kind](craft, it, pace) end

return flight
