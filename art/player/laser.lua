-- The fighter's beams, four frames each, and the sparks at their tips. Beams are added to the screen,
-- so they are drawn on black. Each trio that shares a spark shares a hue:
--
--  l1 cyan, l2 violet, l3 mint   128 wide   the great beams, for a body and for berserk
--  l4 cyan, l6 violet, l8 mint    40 wide   slim rays
--  l5 cyan, l7 violet, l9 mint    64 wide   the same rays, grown

local art, svg = require "art", require "svg"
local stop = require("player.lib.paint").stop

local height, frameCount = 1200, 4
local period = 200 -- every pattern climbs by this much in one turn of the frames

local hues = {
    { deep = "#0b56ff", bright = "#35dcff" },
    { deep = "#4a22f0", bright = "#b08cff" },
    { deep = "#038f9c", bright = "#4dffc0" },
}

local function paints(hue)
    return svg.join(
        svg.tag("linearGradient", { id = "column" },
            stop(0, hue.deep, 0), stop(0.25, hue.deep, 0.35), stop(0.41, hue.bright, 0.7), stop(0.48, "#fff", 0.95),
            stop(0.52, "#fff", 0.95), stop(0.59, hue.bright, 0.7), stop(0.75, hue.deep, 0.35), stop(1, hue.deep, 0)),
        svg.tag("radialGradient", { id = "flare" },
            stop(0, "#fff", 1), stop(0.22, "#fff", 0.9), stop(0.45, hue.bright, 0.6), stop(1, hue.deep, 0)),
        svg.tag("linearGradient", { id = "foot", x2 = 0, y2 = 1 }, stop(0, "#000", 0), stop(0.85, "#000", 1)))
end

--- A bright line in a wider, fainter one: a glow that costs no blur.
local function filament(path, hue, width)
    return svg.tag("g", { fill = "none", stroke_linejoin = "round" },
        svg.tag("path", { d = path, stroke = hue.deep, stroke_width = width * 4, opacity = 0.3 }),
        svg.tag("path", { d = path, stroke = hue.bright, stroke_width = width * 2, opacity = 0.5 }),
        svg.tag("path", { d = path, stroke = "#fff", stroke_width = width * 0.6, opacity = 0.75 }))
end

--- The path up the whole beam whose x at each height is `sway(y)`.
local function strand(step, sway)
    return svg.times(height // step + 1, function(i)
        local y = (i - 1) * step - height / 2
        return ("%s%.1f %g"):format(i == 1 and "M" or "L", sway(y), y)
    end)
end

local function climbing(t, fragment)
    return svg.times(height // period + 2, function(i)
        return svg.place({ y = (i - 1 - t) * period - height / 2 }, fragment)
    end)
end

-- What winds about the column of each hue, for a beam that reaches `reach` to each side.
local patterns = {
    function(hue, reach, t) -- pulses that drive rings before them
        local ring = ("M%g 0a%g %g 0 1 0 0-.1z"):format(-reach, reach, reach / 4)
        return climbing(t, svg.join(
            svg.tag("ellipse", { rx = reach * 0.7, ry = 60, fill = "url(#flare)", opacity = 0.7 }),
            filament(ring, hue, 1 + reach / 40),
            svg.place({ y = 34, scale = 0.7, opacity = 0.6 }, filament(ring, hue, 1.5)),
            svg.mirrored(svg.tag("ellipse", { cx = reach * 0.65, cy = 110, rx = 2, ry = 46, fill = "url(#flare)" }))))
    end,
    function(hue, reach) -- lightning
        return svg.times(2, function(i)
            return filament(strand(20, function() return reach * (2 * math.random() - 1) / i end), hue, 0.8 + reach / 50)
        end)
    end,
    function(hue, reach, t) -- a double helix
        local coil = strand(8, function(y) return reach * math.sin(2 * math.pi * (y / period + t / 2)) end)
        return svg.mirrored(filament(coil, hue, 1 + reach / 36))
    end,
}

local function beam(family, hueIndex, width)
    local hue = hues[hueIndex]
    local function band(across, top, length, fill)
        return svg.tag("rect", { x = -across / 2, y = top, width = across, height = length, fill = fill })
    end
    for frame = 1, frameCount do
        art.image(("player/laser/l%d_%d.jpg"):format(family, frame), width, height, svg.join(
            band(width, -height / 2, height, "#000"),
            band(width * (frame % 2 == 0 and 1 or 0.9), -height / 2, height, "url(#column)"),
            patterns[hueIndex](hue, width * 0.32, (frame - 1) / frameCount),
            band(width, height / 2 - 60, 60, "url(#foot)"),
            svg.tag("ellipse", { cy = height / 2 - 44, rx = width / 2, ry = 44, fill = "url(#flare)" })
        ), { defs = paints(hue) })
    end
end

local function spark(hue, frame)
    local rays = svg.times(14, function(i)
        local reach = 30 + 26 * math.random()
        return svg.place({ rotate = (i + math.random()) * 360 / 14 },
            svg.tag("path", { d = ("M0 0 2-14 0 %.1f-2-14z"):format(-reach), fill = i % 2 == 0 and "#fff" or hue.bright }),
            svg.tag("circle", { cx = 6, cy = -reach * 0.9, r = 1.2, fill = hue.bright }))
    end)
    return svg.place({ scaleX = 0.8, opacity = 0.85 }, rays)
        .. svg.tag("ellipse", { rx = 30 + 6 * frame, ry = 46 - 4 * frame, fill = "url(#flare)" })
end

for index, hue in ipairs(hues) do
    beam(index, index, 128)
    beam(2 + 2 * index, index, 40)
    beam(3 + 2 * index, index, 64)
    for frame = 1, 2 do
        art.image(("player/laser/hit%d_%d.png"):format(index, frame), 120, 120, spark(hue, frame), { defs = paints(hue) })
    end
end
