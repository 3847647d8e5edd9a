-- The formations of which waves are made. Each takes a craft of enemy/bestiary.lua and answers a
-- list of sorties: {craft, flight, position, time}.
--
-- The top edge has the columns 1 to 8 from the left, and each side the rows 1 to 8 from the bottom.
-- A figure is written as words of such digits: the craft of one word come together, and the words
-- follow each other `step` seconds apart. So "45 36 27" is an arrowhead, and "123678" a wall with a
-- door in the middle. What comes from a side comes from the left; see `mirror` and `both`.

local flight, level, rows = require "lib.flight", require "lib.level", require "lib.rows"

local formations = {}

local function sortie(craft, course, position, time)
    return { craft = assert(craft, "there is no such craft"), flight = course, position = position, time = time }
end

local function figure(craft, course, edge, words, step)
    local sorties, time = {}, 0
    for word in words:gmatch "%S+" do
        for digit in word:gmatch "%d" do rows.add(sorties, sortie(craft, course, edge(tonumber(digit)), time)) end
        time = time + step
    end
    return sorties
end

local function file(craft, course, position, count, step)
    local sorties = {}
    for i = 1, count do sorties[i] = sortie(craft, course, position, (i - 1) * step) end
    return sorties
end

-- These pass by, whether or not they are shot.

--- Straight down from the top. The word "-" lets a step go by.
function formations.dive(craft, columns, step)
    return figure(craft, { kind = "pass", heading = 180 }, level.top, columns, step or 0.3)
end

--- From the top, down and to the right.
function formations.slant(craft, columns, step)
    return figure(craft, { kind = "pass", heading = 155 }, level.top, columns, step or 0.3)
end

--- Across the sky, sinking a little.
function formations.cross(craft, sideRows, step)
    return figure(craft, { kind = "pass", heading = 105 }, level.left, sideRows, step or 0.35)
end

--- Down from the top, and back up.
function formations.swoop(craft, columns, step)
    return figure(craft, { kind = "swoop", heading = 180, depth = 340 }, level.top, columns, step or 0.3)
end

--- In from the side as far as the middle, and back out.
function formations.ambush(craft, sideRows, step)
    return figure(craft, { kind = "swoop", heading = 100, depth = 470 }, level.left, sideRows, step or 0.3)
end

-- The shield and bomb buttons sit low on the left, so from there the way in starts higher and runs
-- flatter, to pass above them.
local undercuts = {
    right = { course = { kind = "swoop", heading = 245, depth = 550 }, position = level.right(1) },
    left = { course = { kind = "swoop", heading = 112, depth = 810 }, position = level.left(2) },
}

--- In low from the "left" or "right", under the fighter, and slowly back out the way it came.
function formations.undercut(craft, side, count, step)
    local way = assert(undercuts[side], side)
    return file(craft, way.course, way.position, count or 1, step or 0.6)
end

local function onPath(number)
    return function(craft, count, step)
        return file(craft, { kind = "path", path = number }, level.top(1), count, step or 0.25)
    end
end

formations.snake = onPath(1) -- From the top corner, down through an S.
formations.hook = onPath(5)  -- From the top corner, down the side and out low across the screen.
formations.climb = onPath(4) -- From low on the side, up through an S.
formations.rise = onPath(8)  -- From low on the side, up to the far corner.

-- These stay until they are shot down.

--- Hovering in cells such as "a2 d3": the columns a to d, and the rows 2 to 4 from the top.
function formations.posts(craft, cells, step)
    local sorties = {}
    for letter, row in cells:gmatch "([a-d])([2-4])" do
        local column = letter:byte() - ("a"):byte() + 1
        local course = { kind = "patrol", figure = row == "3" and "triangleUp" or "triangleDown",
            region = flight.cell(column, tonumber(row)), inset = 45, depth = 130 * row - 60 }
        rows.add(sorties, sortie(craft, course, level.top(({ 2, 3, 6, 7 })[column]), #sorties * (step or 0.25)))
    end
    return sorties
end

local beats = {
    left = { figure = "rectangle", region = 1, inset = 85, column = 2 },
    right = { figure = "rectangle", region = 3, inset = 85, column = 7 },
    middle = { figure = "triangleDown", region = 2, inset = 70, column = 4 },
    wide = { figure = "rectangle", region = 4, inset = 90, column = 5 },
}

--- One craft on each of the named beats: "left", "right", "middle" or "wide".
function formations.patrol(craft, names)
    local sorties = {}
    for name in names:gmatch "%S+" do
        local beat = assert(beats[name], name)
        local course = { kind = "patrol", figure = beat.figure, region = beat.region, inset = beat.inset, depth = 300 }
        rows.add(sorties, sortie(craft, course, level.top(beat.column), 0))
    end
    return sorties
end

--- A train that circles the upper sky.
function formations.carousel(craft, count, step)
    local course = { kind = "patrol", figure = "rectangle", region = 17, inset = 60, depth = 500 }
    return file(craft, course, level.top(4), count, step or 0.9)
end

--- Bouncing from side to side: from the rows 5 to 7 in the upper sky, from the row 4 in the middle.
function formations.bounce(craft, sideRows, step)
    local sorties = figure(craft, {}, level.left, sideRows, step or 0.6)
    for _, it in ipairs(sorties) do it.flight = { kind = "bounce", region = it.position > level.left(4) and 17 or 8 } end
    return sorties
end

-- These make formations of formations.

local function changed(formation, change)
    local sorties = {}
    for i, it in ipairs(formation) do sorties[i] = rows.with(it, change(it)) end
    return sorties
end

local function later(formation, time)
    return changed(formation, function(it) return { time = it.time + time } end)
end

--- Left and right changed over.
function formations.mirror(formation)
    return changed(formation, function(it)
        return { flight = flight.mirror(it.flight), position = level.opposite(it.position) }
    end)
end

--- A formation, and `lag` seconds later its mirror image.
function formations.both(formation, lag)
    return rows.flatten({ formation, later(formations.mirror(formation), lag or 0) }, "position")
end

--- The sorties of a timeline: a list of formations, in which a number says on which beat the
--- formations after it set out. A beat lasts `tempo` seconds.
function formations.timeline(list, tempo)
    local parts, time = {}, 0
    for _, item in ipairs(list) do
        if type(item) == "number" then time = item * tempo else rows.add(parts, later(item, time)) end
    end
    return rows.flatten(parts, "position")
end

return formations
