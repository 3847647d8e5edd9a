-- The shield of each fighter, shown at twice this size. All are clear in the middle, so that the
-- craft and the shots about it stay in sight.

local art, svg, ease = require "art", require "svg", require "ease"
local stop = require("player.lib.paint").stop

local size, radius = 108, 46

local function paints(color)
    return svg.tag("radialGradient", { id = "skin" }, stop(0.45, color, 0.02), stop(0.72, color, 0.16),
            stop(0.85, color, 0.6), stop(0.89, color, 0.25), stop(1, color, 0))
        .. svg.tag("clipPath", { id = "inside" }, svg.tag("circle", { r = radius }))
end

local function line(path, color, width, opacity)
    return svg.tag("path", { d = path, fill = "none", stroke = color, stroke_width = width, opacity = opacity,
        stroke_linecap = "round" })
end

local function arc(distance, degrees)
    local angle = math.rad(degrees)
    return ("M0 %gA%g %g 0 0 1 %.2f %.2f"):format(-distance, distance, distance,
        distance * math.sin(angle), -distance * math.cos(angle))
end

--- A honeycomb with a ripple running out through it.
local function honeycomb(t, color)
    local cells = svg.times(121, function(i)
        local column, row = (i - 1) % 11 - 5, (i - 1) // 11 - 5
        local x, y = 9.6 * column, 11.1 * (row + column % 2 / 2)
        local out = math.sqrt(x * x + y * y) / radius
        local lit = ease.pulse(out * 1.4 - t - y / 160) ^ 2
        return svg.place({ x = x, y = y, opacity = ease.within(out, 0.4, 1) * (0.3 + 0.7 * lit) },
            svg.tag("path", { d = "M5.8 0 2.9 5H-2.9L-5.8 0-2.9-5H2.9z", fill = color, fill_opacity = 0.45 * lit,
                stroke = "#c9f6ff", stroke_width = 0.5 }))
    end)
    return svg.tag("g", { clip_path = "url(#inside)" }, cells)
end

--- Two rings of plates that turn against each other.
local function bulwark(t, color)
    return svg.times(6, function(i)
        return svg.place({ rotate = 60 * (i + t) }, line(arc(42, 42), color, 3.5, 0.45), line(arc(43.5, 42), "#fff", 0.8, 0.9),
            svg.place({ rotate = 51 }, svg.tag("path", { d = "M0-52 2.4-46 0-39-2.4-46z", fill = "#ffe9a6" })))
            .. svg.place({ rotate = -60 * (i + t) }, line(arc(36, 30), "#bfdcff", 1, 0.6))
    end)
end

--- Sparks that chase each other along crossed orbits.
local function orbits(t, color)
    return svg.times(3, function(i)
        return svg.place({ rotate = 60 * i + 60 * t, scaleY = 0.62 },
            svg.tag("circle", { r = radius, fill = "none", stroke = color, stroke_width = 1, opacity = 0.7 }))
            .. svg.place({ rotate = -120 * (i + t) }, line(arc(radius, 70), color, 4, 0.5), line(arc(radius, 36), "#fff", 1.6, 0.9),
                svg.tag("path", { d = "M0-53Q0-46 7-46Q0-46 0-39Q0-46-7-46Q0-46 0-53z", fill = "#fff" }))
    end)
end

for number, shield in ipairs { { honeycomb, "#35d0ff" }, { bulwark, "#5a9bff" }, { orbits, "#b08cff" } } do
    local pattern, color = table.unpack(shield)
    art.sheet("animation/pt" .. number, "pvr.ccz", { defs = paints(color), density = 2 })
        :frames("pt" .. number .. "_%d.png", 8, size, size, function(t)
            return svg.join(
                svg.tag("circle", { r = size / 2, fill = "url(#skin)", opacity = ease.mix(0.8, 1, ease.pulse(t)) }),
                pattern(t, color),
                svg.tag("circle", { r = radius, fill = "none", stroke = "#e8faff", stroke_width = 0.8 }),
                svg.place({ rotate = -62 }, line(arc(39, 38), "#fff", 2.2, 0.35)))
        end)
end
