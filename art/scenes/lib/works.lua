-- Built things of any size: plating, girders, pipes and solar wings. They have no dark outline and
-- no bright lights, which belong to craft.

local svg, paint = require "svg", require "paint"

local works = {}

local function rect(x, y, width, height, fill, opacity)
    return svg.tag("rect", { x = x, y = y, width = width, height = height, fill = fill, fill_opacity = opacity })
end

local function stroke(path, color, width, opacity)
    return svg.tag("path", { d = path, fill = "none", stroke = color, stroke_width = width, stroke_opacity = opacity })
end

--- What a plate may carry: a grille, a row of windows, a hatch, a raised box or rivets.
local fittings = {
    function(x, y, width, height)
        return svg.times(math.floor((height - 8) / 4), function(i)
            return rect(x + 5, y + 1 + 4 * i, width - 10, 2, "#000", 0.4)
        end)
    end,
    function(x, y, width, height, lamp)
        return rect(x + 3, y + height / 2 - 3, width - 6, 6, "#000", 0.45) .. svg.times(math.floor((width - 8) / 5), function(i)
            return rect(x + 5 * i, y + height / 2 - 1, 3, 2, lamp, paint.between(0.1, 0.8))
        end)
    end,
    function(x, y, width, height)
        local side = math.min(width, height) - 8
        return svg.place({ x = x + width / 2, y = y + height / 2 },
            svg.tag("path", { d = svg.chamfer(side, side, side / 4),
                fill_opacity = 0.25, stroke = "#fff", stroke_opacity = 0.08 }),
            stroke(("M0 %gv%g"):format(-side / 2, side), "#000", 1, 0.4))
    end,
    function(x, y, width, height)
        return rect(x + 7, y + 8, width - 10, height - 10, "#000", 0.35)
            .. rect(x + 5, y + 5, width - 11, height - 11, "#fff", 0.1)
    end,
    function(x, y, width, height)
        return svg.times(4, function(i)
            return rect(x + 3 + (width - 8) * (i % 2), y + 3 + (height - 8) * ((i - 1) // 2), 1.5, 1.5, "#fff", 0.16)
        end)
    end,
}

local function plates(x, y, width, height, size, lamp)
    if math.max(width, height) > size * paint.between(1, 2.2) then
        local share = paint.between(0.35, 0.65)
        if width > height then
            local cut = math.floor(width * share)
            return plates(x, y, cut, height, size, lamp) .. plates(x + cut, y, width - cut, height, size, lamp)
        end
        local cut = math.floor(height * share)
        return plates(x, y, width, cut, size, lamp) .. plates(x, y + cut, width, height - cut, size, lamp)
    end
    local fitting = math.min(width, height) > 14 and fittings[math.random(#fittings + 3)]
    return svg.join(
        rect(x, y, width, height, "#000", paint.between(0, 0.28)),
        stroke(("M%g %gv%gh%g"):format(x + 0.5, y + height, 0.5 - height, width - 1), "#fff", 1, 0.08),
        stroke(("M%g %gh%gv%g"):format(x, y + height - 0.5, width - 0.5, -height), "#000", 1, 0.5),
        fitting and fitting(x, y, width, height, lamp))
end

--- A rectangle around the origin, of plates about `style.size` across in `style.color`, with windows
--- in `style.lamp`.
function works.plating(width, height, style)
    return paint.box(width, height, style.color) .. plates(-width / 2, -height / 2, width, height, style.size, style.lamp)
end

--- The shading that makes an upright rectangle round.
function works.roundness(width, height)
    return paint.across(width, height,
        { { 0, "#000", 0.45 }, { 0.16, "#fff", 0.04 }, { 0.28, "#fff", 0.16 }, { 0.45, "#000", 0.05 }, { 1, "#000", 0.8 } })
end

--- An upright pipe with a collar every `spacing` units.
function works.pipe(width, length, color, spacing)
    local function drum(across, along) return paint.box(across, along, color) .. works.roundness(across, along) end
    return drum(width, length) .. svg.times(length // spacing, function(i)
        return svg.place({ y = (i - 0.5) * spacing - length / 2 },
            rect(-width / 2, 3, width, 4, "#000", 0.4), drum(width * 1.25, 7))
    end)
end

--- An upright lattice girder.
function works.truss(width, length, color)
    local half = width / 2
    local path = ("M%g %gv%gM%g %gv%g"):format(-half, -length / 2, length, half, -length / 2, length)
    local braces = svg.times(length // width, function(i)
        return ("M%g %gh%gl%g %g"):format(-half, (i - 1) * width - length / 2, width, -width, width)
    end)
    local function bars(paintedIn, weight, opacity)
        return stroke(braces, paintedIn, weight * 0.6, opacity) .. stroke(path, paintedIn, weight, opacity)
    end
    return svg.place({ x = 1, y = 1.5 }, bars("#000", width / 6, 0.5)) .. bars(color, width / 6)
        .. svg.place({ x = -width / 20, y = -width / 30 }, bars("#fff", width / 24, 0.14))
end

--- An upright solar wing, of whose cells the share `lost` is gone.
function works.solarWing(columns, rows, color, lost)
    local cell = 13
    local cells = svg.times(columns * rows, function(i)
        local x, y = ((i - 1) % columns - columns / 2) * cell, ((i - 1) // columns - rows / 2) * cell
        return math.random() >= lost * 2 * i / (columns * rows)
            and rect(x, y, cell, cell, "#0a1020") .. rect(x + 0.7, y + 0.7, cell - 1.4, cell - 1.4, color, paint.between(0.55, 1))
    end)
    return cells .. svg.place({ y = -8 }, paint.box(3, rows * cell + 16, "#4a5a70"))
end

--- A wheel station of which `style.sectors` of twenty-four stand, with a spoke to every sixth.
function works.wheel(radius, style)
    local thickness, length = radius / 5, radius * 0.275
    local spokes = svg.times(style.sectors // 6, function(i)
        return svg.place({ rotate = 90 * i - 45 }, svg.place({ x = radius / 2, rotate = 90 },
            works.truss(thickness / 2, radius, style.color), works.pipe(thickness / 5, radius, style.color, 40)))
    end)
    local rim = svg.times(style.sectors, function(i)
        local across = i % 3 == 0 and thickness * 1.3 or thickness
        return svg.place({ rotate = 15 * i }, svg.place({ x = radius },
            works.plating(across, length, style), works.roundness(across, length)))
    end)
    local hub = radius / 4
    return svg.join(spokes, rim,
        paint.clipped(svg.tag("circle", { r = hub }), works.plating(2 * hub, 2 * hub, style)),
        paint.disc(hub, { { 0, "#fff", 0.2 }, { 0.4, "#000", 0 }, { 1, "#000", 0.75 } }, { cx = 0.35, cy = 0.3, r = 0.7 }),
        svg.tag("circle", { r = hub * 0.45, fill = "#000", fill_opacity = 0.4, stroke = style.color, stroke_width = hub / 8 }))
end

return works
