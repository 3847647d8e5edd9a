-- The enemies' beams: "beamRed", "beamViolet" and "beamGold", each with the quantity 4. At a scaleX
-- of 1 a beam hurts over a width of 32, which is the width of its solid part.

local art, svg, ease = require "art", require "svg", require "ease"

local length = 1400 -- The tallest screen.
local warningStretch = 1.5 -- The game shows a warning this much wider than it is drawn.

local sheet = art.sheet("enemy/laser/e_laser", "pvr.ccz", { defs = art.defs("enemy/beams.svg"), density = 0.5 })

--- A strand that winds down the beam, and moves on by one turn as `phase` goes from 0 to 1.
local function strand(phase, swing, wavelength, width)
    local points = svg.times(length // 10, function(i)
        local y = 10 * i
        local opened = ease.out(ease.within(y, 0, 70))
        return ("%.1f,%d "):format(swing * opened * math.sin(2 * math.pi * (y / wavelength - phase)), y)
    end)
    return svg.tag("polyline", { points = points, fill = "none", stroke = "#fff", stroke_width = width, opacity = 0.6 })
end

--- A beam is drawn falling from the origin, then turned: the game hangs it from its bottom edge.
local function beam(t, hot)
    local throb = ease.pulse(t + 0.125)
    local function layer(width, color, opacity)
        return svg.place({ scaleX = width / 2, color = color, opacity = opacity }, svg.use "column")
    end
    return svg.place({ y = length / 2, rotate = 180 },
        svg.place({ filter = "bloom" }, layer(ease.mix(42, 48, throb), "currentColor", 0.8)),
        layer(36, "#24020f", 0.6),
        layer(31, "currentColor"),
        svg.place({ filter = "melt" }, layer(ease.mix(18, 23, throb), hot), layer(ease.mix(11, 16, throb), "#fff")),
        strand(t, 19, 200, 2.4),
        strand(t + 0.5, 14, 200, 1.6))
end

--- The lane that the beam will fill, with arrows that run down it.
local function lane(t, hot)
    local spacing = 96
    return svg.place({ opacity = ease.mix(0.65, 1, ease.pulse(t)) }, svg.use "lane")
        .. svg.times(length // spacing, function(i)
            return svg.place({ y = spacing * (i - 0.7 + t), color = hot }, svg.use "arrow")
        end)
end

--- Light that gathers at the muzzle. It stays on as the root of the beam.
local function charge(t)
    local sparks = svg.times(7, function(i)
        local way = (t + i * 3 / 7) % 1
        return svg.place({ rotate = 360 * i / 7, opacity = ease.out(way) },
            svg.place({ y = ease.mix(-29, -12, way) }, svg.use "spark"))
    end)
    local ring = svg.tag("circle",
        { r = ease.mix(34, 14, t), fill = "none", stroke = "currentColor", stroke_width = 3, opacity = t })
    return ring .. svg.place({ scale = ease.mix(0.85, 1.1, ease.pulse(t)) }, svg.use "flare") .. sparks
end

local function beamSet(name, color, hot)
    sheet:frames(name .. "_%d.png", 4, 64, length, function(t)
        return svg.place({ color = color }, beam(t, hot))
    end)
    -- A warning is centred on the muzzle, so its upper half is empty; the baker trims that away.
    sheet:frames(name .. "_yb_%d.png", 6, 50, 2 * length, function(t)
        return svg.place({ color = color, scaleX = 1 / warningStretch }, lane(t, hot), charge(t))
    end, { density = 0.6 })
end

beamSet("beamRed", "#ff2848", "#ffa0a0")
beamSet("beamViolet", "#c030ff", "#f4a8ff")
beamSet("beamGold", "#ff8a12", "#ffe680")
