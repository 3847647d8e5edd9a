-- The pick-ups: star diamonds in three colours, the four power-ups and the ring around them.

local art, svg, ease = require "art", require "svg", require "ease"

local sheet = art.sheet("reward/reward", "pvr.ccz", { defs = art.defs("reward/pickups.svg"), density = 1.5 })

-- A diamond is a solid of six sides, seen from a little above. Its rings, from the top down:
local sides = 6
local top, girdle, tip = { radius = 8, y = -11 }, { radius = 15, y = -4 }, { radius = 0, y = 15 }
local tilt = 0.16

local function corner(ring, angle)
    return ("%.2f,%.2f "):format(ring.radius * math.sin(angle), ring.y + tilt * ring.radius * math.cos(angle))
end

--- A facet in the diamond's own colour at a `light` of 0.5, white at 1 and `deep` at 0.
local function facet(points, light, deep)
    local tint = light > 0.5 and "#fff" or deep
    return svg.tag("polygon", { points = points, fill = "currentColor" }) .. svg.tag("polygon", {
        points = points, fill = tint, fill_opacity = math.abs(2 * light - 1),
        stroke = "#fff", stroke_opacity = 0.7, stroke_width = 0.6, stroke_linejoin = "round",
    })
end

--- The diamond, turned by the part `t` of one side.
local function solid(t, deep)
    local step = 2 * math.pi / sides
    local flanks = svg.times(sides, function(i)
        local from, to = step * (i + t), step * (i + t + 1)
        local facing = (from + to) / 2
        if math.cos(facing) < -0.2 then return end

        local light = math.max(math.cos(facing + 0.6), 0) ^ 2
        local rim = corner(girdle, from) .. corner(girdle, to)
        return facet(rim .. corner(tip, 0), ease.mix(0.08, 0.68, light), deep)
            .. facet(rim .. corner(top, to) .. corner(top, from), ease.mix(0.4, 0.9, light), deep)
    end)
    return flanks .. facet(svg.times(sides, function(i) return corner(top, step * (i + t)) end), 0.88, deep)
end

local function diamond(name, color, deep, density)
    sheet:frames(name .. "%d.png", 6, 44, 44, function(t)
        return svg.place({ color = color },
            svg.place({ y = -1, scale = 0.52, opacity = 0.55 }, svg.use "aura"),
            solid(t, deep),
            svg.place({ x = -7, y = -7, rotate = 60 * t, scale = 0.05 + 1.2 * ease.pulse(t) ^ 2 }, svg.use "glint"))
    end, { density = density })
end

-- The game shows these at the scales 0.8, 1.3 and 1.7.
diamond("green", "#22e8a8", "#036a58", 1.25)
diamond("blue", "#35c4ff", "#0a3ca8", 1.75)
diamond("purple", "#a07cff", "#35188f", 2.25)

local function powerUp(name, emblem, color)
    sheet:frames(name .. "%d.png", 4, 80, 80, function(t)
        local beat = ease.pulse(t)
        return svg.place({ color = color },
            svg.place({ opacity = ease.mix(0.6, 1, beat) }, svg.use "aura"),
            svg.use "badge",
            svg.tag("g", { clip_path = "url(#faceClip)" }, svg.place({ x = ease.mix(-24, 40, t) }, svg.use "sheen")),
            svg.place({ scale = ease.mix(0.96, 1.06, beat) }, svg.use(emblem)))
    end)
end

powerUp("upgrade20", "upEmblem", "#ffb010")
powerUp("upgrade30", "doubleUpEmblem", "#ff5a1e")
powerUp("protect", "shieldEmblem", "#1e9cff")
powerUp("hp", "repairEmblem", "#1ccc4c")

sheet:frame("circle.png", 90, 90, svg.times(3, function(i) return svg.place({ rotate = 120 * i }, svg.use "orbit") end))
