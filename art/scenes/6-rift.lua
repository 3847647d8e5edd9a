-- The crystal rift: a slow drift along a violet tear in space, between banks of amethyst.

local art, svg, scene = require "art", require "svg", require "scenes.lib.scene"
local paint, sky = require "paint", require "scenes.lib.sky"
local between = paint.between

local rift = scene.new(6, art.defs("scenes/crystal.svg"))
local mist = "#140a2e"

--- A jagged strand that runs down the tile and ends where it began.
local function strand(stray)
    local points, steps, phase = {}, 60, between(0, 2 * math.pi)
    for i = 0, steps do
        local turn = 2 * math.pi * i / steps
        local jitter = i % steps > 0 and between(-7, 7) or 0
        points[i + 1] = { 60 * math.sin(turn) + stray * math.sin(3 * turn + phase) + jitter, (i / steps - 0.5) * scene.height }
    end
    return paint.line(points)
end

local function strands(count, stray, width, color, opacity)
    return scene.wrapped(svg.times(count, function()
        return svg.tag("path",
            { d = strand(between(0, stray)), fill = "none", stroke = color, stroke_width = width, stroke_opacity = opacity })
    end))
end

--- Crystals that fan out from a point towards `heading`.
local function cluster(x, y, heading, length)
    return svg.place({ x = x, y = y, rotate = heading }, svg.times(9, function(i)
        local aside = (9 - i) / 8 * (i % 2 * 2 - 1)
        local size = length / 100 * between(0.75, 1.05) * (1 - 0.5 * math.abs(aside))
        local lean, girth = 58 * aside + between(-8, 8), size * between(0.8, 1.2)
        return svg.place({ x = aside * length * 0.16, rotate = lean, scaleX = girth, scaleY = size },
            svg.use "crystal")
    end))
end

--- Clusters down one edge of the screen: `side` is -1 for the left and 1 for the right.
local function bank(side, count, out, shortest, longest)
    return svg.times(count, function(i)
        local y = ((i - between(0.2, 0.8)) / count - 0.5) * scene.height
        return cluster(side * out, y, -90 * side + between(-28, 28), between(shortest, longest))
    end)
end

rift:back(
    scene.seamless(function(width, height)
        return svg.join(paint.box(width, height, "#080518"), sky.nebula(width, height, 94, "#170c3c", "#2c1664", "#54349c"),
            paint.blurred(22, strands(3, 30, 46, "#4c34b0", 0.26)))
    end),
    sky.stars(scene.width, scene.height, 480, 0.55),
    strands(3, 16, 6, "#6c58d8", 0.1), strands(6, 44, 1, "#8c7cf0", 0.26),
    scene.hazed(mist, 0.72, scene.wrapped(bank(-1, 11, 325, 120, 210), bank(1, 11, 325, 120, 210))))

rift:tile("mg_1.png", 1, scene.hazed(mist, 0.42, bank(-1, 4, 345, 130, 210), bank(1, 4, 345, 130, 210)))

rift:tile("fg_1.png", 0.5, paint.blurred(2, scene.hazed("#070314", 0.62, cluster(420, 0, -70, 250))))
