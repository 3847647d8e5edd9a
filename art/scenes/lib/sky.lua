-- What space is made of: stars, worlds, rings and rocks. Light comes from the upper left.

local svg, paint = require "svg", require "paint"
local between = paint.between

local sky = {}

local night = "#02030d"
local starColors = { "#ffffff", "#bcd8ff", "#9fc0ff", "#ffe6c8" }

--- Many faint stars and a few brighter ones, none brighter than `opacity`.
function sky.stars(width, height, count, opacity)
    return svg.times(count, function(i)
        local rank = math.random() ^ 4
        return svg.tag("circle", {
            cx = between(-0.5, 0.5) * width, cy = between(-0.5, 0.5) * (height - 4), r = 0.5 + 0.8 * rank,
            fill = starColors[i % #starColors + 1], fill_opacity = opacity * between(0.25 + 0.6 * rank, 1),
        })
    end)
end

--- Glowing gas in three colours, from thin to dense, with bright filaments and lanes of dark dust.
function sky.nebula(width, height, seed, thin, thick, bright)
    local function gas(colors)
        return paint.noise(width, height, { size = 340, octaves = 6, seed = seed, from = 0.36, to = 0.82, ramp = colors })
    end
    return svg.join(
        gas { thin .. "00", thin .. "a0", thick .. "c0", bright .. "c0" },
        paint.masked(gas { "#00000000", "#ffffff40", "#ffffffff" }, paint.noise(width, height, {
            size = 170, veined = true, seed = seed + 1, from = 0.04, to = 0.34,
            ramp = { bright .. "b0", bright .. "38", bright .. "00" },
        })),
        paint.noise(width, height,
            { size = 150, seed = seed + 2, from = 0.52, to = 0.72, ramp = { night .. "00", night .. "70" } }))
end

--- A four-pointed glint.
function sky.glint(x, y, size, color, opacity)
    local gradient, url = paint.gradient("radialGradient", {}, { { 0.15, "#fff" }, { 1, color, 0.35 } })
    return svg.place({ x = x, y = y, scale = size, opacity = opacity }, gradient,
        paint.glow(0, 0, 0.7, color, 0.8),
        svg.tag("path", { d = "M0-1L.05-.05 1 0 .05 .05 0 1-.05 .05-1 0-.05-.05z", fill = url }))
end

--- A far spiral galaxy, seen at a slant.
function sky.galaxy(radius, color)
    local arms = svg.times(420, function(i)
        local along = math.random() ^ 1.3
        local angle = math.pi * i + 6.5 * along + between(-0.35, 0.35)
        return svg.tag("circle", {
            cx = radius * along * math.cos(angle), cy = radius * along * math.sin(angle),
            r = between(0.8, radius / 22), fill = color, fill_opacity = 0.3 * (1.1 - along),
        })
    end)
    return svg.place({ scaleY = 0.42 },
        paint.glow(0, 0, radius, color, 0.5), paint.blurred(1, arms),
        paint.glow(0, 0, radius * 0.3, "#fff0dc", 0.6))
end

local function crater(radius)
    return paint.disc(radius * 1.3, { { 0.6, "#fff", 0 }, { 0.78, "#fff", 0.16 }, { 1, "#fff", 0 } })
        .. paint.disc(radius, { { 0, "#fff", 0.2 }, { 0.45, night, 0.1 }, { 0.7, night, 0.3 }, { 0.9, night, 0.62 } },
            { cx = 0.7, cy = 0.7, r = 0.85 })
end

--- Craters on a globe, squeezed as they near its edge.
function sky.craters(radius, count)
    return svg.times(count, function()
        local out, bearing = math.sqrt(between(0, 0.96)), between(0, 360)
        return svg.place({ rotate = bearing }, svg.place({ x = out * radius, scaleX = math.sqrt(1 - out * out) },
            svg.place({ rotate = -bearing }, crater(radius * (0.014 + 0.12 * math.random() ^ 5)))))
    end)
end

--- The stormy belts of a gas giant.
function sky.belts(radius, colors)
    local count = 170
    return paint.warped({ size = radius / 5, stretch = 0.5, reach = radius / 12, octaves = 5 },
        paint.blurred(radius / 300, svg.times(count, function(i)
            local y = radius * (2.5 * i / count - 1.45)
            return svg.tag("path", {
                d = ("M%g %gq%g %g %g 0"):format(-1.1 * radius, y, 1.1 * radius, 0.55 * radius, 2.2 * radius),
                fill = "none", stroke = colors[math.random(#colors)], stroke_opacity = between(0.3, 0.8),
                stroke_width = radius * (0.006 + 0.09 * math.random() ^ 3),
            })
        end)))
end

--- A globe with the given surface, its night side, and a rim of `air`.
function sky.globe(radius, air, ...)
    local rim = paint.disc(radius * 1.14,
        { { 0.68, air, 0 }, { 0.83, air, 0.2 }, { 0.868, air, 0.45 }, { 0.878, air, 0.9 }, { 0.885, air, 0.32 },
            { 0.93, air, 0.09 }, { 1, air, 0 } })
    local shade = paint.disc(radius + 1, { { 0.15, night, 0 }, { 0.5, night, 0.3 }, { 0.78, night, 0.82 }, { 1, night, 0.96 } },
        { cx = 0.28, cy = 0.24, r = 0.78 })
    local daySide = paint.disc(radius * 1.15, { { 0.4, "#fff" }, { 1, "#181818" } }, { cx = 0.2, cy = 0.2, r = 0.8 })
    return paint.clipped(svg.tag("circle", { r = radius }), svg.join(...), shade) .. paint.masked(daySide, rim)
end

--- A cratered moon of the given colour.
function sky.moon(radius, color, air)
    local side = 2 * radius
    return sky.globe(radius, air,
        paint.relief({ size = radius / 5, depth = 1 + radius / 70, seed = 8 }, paint.box(side, side, color)),
        paint.noise(side, side, { size = radius * 0.7, seed = 5, from = 0.45, to = 0.62, ramp = { "#10246c00", "#10246c70" } }),
        sky.craters(radius, math.floor(radius * 0.7)))
end

--- `globe` inside flat rings that reach from `inner` to `outer`.
function sky.ringed(globe, rings)
    local count, squash = 44, rings.squash or 0.24
    local step = (rings.outer - rings.inner) / count
    local bands = svg.place({ scaleY = squash }, svg.times(count, function(i)
        local gap = i == 27 or i == 28 or i == 38
        return not gap and svg.tag("circle", {
            r = rings.inner + step * i, fill = "none", stroke = rings.colors[math.random(#rings.colors)],
            stroke_width = step * 1.1, stroke_opacity = between(0.55, 1) * math.sin(math.pi * i / (count + 2)) ^ 0.6,
        })
    end))
    local reach = rings.outer + step
    local lit = paint.masked(paint.across(2 * reach, 2 * reach, { { 0.3, "#fff" }, { 1, "#555" } }), bands)
    local function half(top)
        local side = svg.tag("rect", { x = -reach, y = top, width = 2 * reach, height = reach + 0.25 })
        return svg.place({ rotate = rings.tilt }, paint.clipped(side, lit))
    end
    return half(-reach) .. globe .. half(0)
end

--- The corners of a lumpy outline around the origin.
function sky.lump(radius, corners, unevenness)
    local points, long = {}, between(0.7, 1)
    for i = 1, corners do
        local angle = 2 * math.pi * (i + between(-0.3, 0.3)) / corners
        local reach = radius * between(1 - unevenness, 1)
        points[i] = { reach * math.cos(angle), reach * long * math.sin(angle) }
    end
    return points
end

--- One flat, pitted rock, to be given its body by `sky.stony`.
function sky.rock(x, y, radius, color)
    local outline = svg.tag("path",
        { d = paint.line(sky.lump(radius, 17, 0.2)) .. "z", transform = ("rotate(%d)"):format(math.random(180)) })
    local pits = svg.times(math.floor(radius / 5), function()
        return svg.place({ x = between(-0.6, 0.6) * radius, y = between(-0.6, 0.6) * radius },
            crater(radius * (0.05 + 0.2 * math.random() ^ 3)))
    end)
    local shade = paint.disc(radius, { { 0.3, night, 0 }, { 1, night, 0.85 } }, { cx = 0.3, cy = 0.28, r = 0.7 })
    return svg.place({ x = x, y = y }, paint.clipped(outline, paint.box(2 * radius, 2 * radius, color), pits, shade))
end

--- A rock at each of `places`, which are { x, y, radius }.
function sky.rocks(color, places)
    return svg.times(#places, function(i)
        local x, y, radius = table.unpack(places[i])
        return sky.rock(x, y, radius, color)
    end)
end

--- Rocks of about `radius`, roughened and lit together, which is much faster than one by one.
function sky.stony(radius, ...)
    return paint.relief({ size = radius * 0.7, round = radius / 5, rough = 0.4, depth = radius * 0.42, octaves = 4 },
        paint.warped({ size = radius * 0.6, reach = 3, octaves = 2 }, ...))
end

return sky
