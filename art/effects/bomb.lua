-- The bomb's nova: light is drawn in, bursts, and rolls over the whole screen as a wall of plasma.
-- It is drawn in the units of the tallest screen, and shown at four times its frame's size.

local art, svg, ease = require "art", require "svg", require "ease"
local paint = require "paint"
local between, mix, within = paint.between, ease.mix, ease.within

local width, height, shownScale = 640, 1400, 4
local burst = 0.13

local rays = {}
for i = 1, 44 do
    rays[i] = { bearing = 360 * (i + between(-0.5, 0.5)) / 44, reach = between(0.35, 1), girth = between(0.3, 1) }
end

local function allRound(draw)
    return svg.times(#rays, function(i) return svg.place({ rotate = rays[i].bearing }, draw(rays[i])) end)
end

local function needle(from, to, girth, color)
    local waist = mix(from, to, 0.3)
    return svg.tag("path", { d = ("M%g 0L%g %gL%g 0L%g %gz"):format(from, waist, girth, to, waist, -girth), fill = color })
end

local function ring(radius, color, opacity)
    return paint.disc(radius, { { 0.72, color, 0 }, { 0.94, color, 0.4 * opacity }, { 0.975, "#fff", opacity }, { 1, color, 0 } })
end

local function gathering(t)
    return svg.join(
        paint.glow(0, 0, mix(160, 340, t), "#35b8ff", 0.9),
        ring(mix(310, 60, t), "#35b8ff", mix(0.4, 1, t)),
        allRound(function(ray)
            local out = ray.reach * mix(420, 60, t)
            return needle(out, out + 150 * ray.reach, 4 * ray.girth, "#bff4ff")
        end),
        paint.disc(mix(30, 90, t), { { 0.4, "#fff" }, { 1, "#9beaff", 0 } }))
end

--- A shell of `radius`, whose grain grows with it. It is hollow as far as the part `hollow` of that.
local function shell(radius, hollow, heat, seed, colors)
    return svg.place({ scale = radius / 300 }, paint.burning(
        { size = 64, veined = true, octaves = 4, seed = seed, bite = 0.62, from = 0.04, to = 0.72, ramp = colors },
        paint.disc(300, {
            { hollow, "#fff", 0 }, { mix(hollow, 0.88, 0.7), "#fff", 0.45 * heat }, { 0.88, "#fff", heat }, { 1, "#fff", 0 },
        })))
end

local function nova(t)
    local left = 1 - t
    local front, second = mix(170, 980, t ^ 0.85), within(t, 0.12, 1)
    local flare = svg.place({ scaleX = 5, scaleY = 0.3 * left }, paint.disc(110, { { 0.1, "#fff" }, { 1, "#35b8ff", 0 } }))
    return svg.join(
        svg.place({ opacity = 0.6 * left ^ 5 }, paint.box(width, height, "#bfe8ff")),
        svg.place({ opacity = 0.55 * left ^ 2, rotate = 14 * t },
            allRound(function(ray) return needle(0, ray.reach * mix(700, 1200, t), 18 * ray.girth * left, "#9beaff") end)),
        shell(front, mix(0.2, 0.66, ease.out(t)), 1 - within(t, 0.5, 1.05), 3,
            { "#2020c000", "#2448e880", "#209cffc8", "#7ce8ffe8", "#ffffffff" }),
        ring(front * 1.04, "#35b8ff", left),
        second > 0 and shell(mix(110, 520, second ^ 0.8), mix(0.1, 0.7, second), (1 - second) ^ 0.8, 8,
            { "#6020c000", "#a040d070", "#ff9440c0", "#ffe080e8", "#ffffffff" }),
        svg.place({ opacity = left ^ 0.6 }, allRound(function(ray)
            local out = ray.reach * mix(120, 720, ease.out(t))
            return needle(out, out - mix(110, 16, t), 5 * ray.girth, "#fff4d0")
        end)),
        svg.place({ opacity = 1 - within(t, 0.2, 0.75) }, flare,
            paint.disc(mix(230, 40, ease.out(t)), { { 0.35, "#fff" }, { 0.6, "#bff4ff", 0.6 }, { 1, "#35b8ff", 0 } })))
end

-- The light drawn in is a page of its own, read ahead while the fighter has bombs. The nova, most of
-- the sheet, is read as a bomb is dropped, a page of three frames at a time, so that no frame waits
-- long for the driver to take a page; it is wanted only once the light has gathered.
local sheet = art.sheet("animation/bb_anim", "pvr.ccz", { density = 1.2 })
local count, novaStart = 21, 4
for i = 1, count do
    local t = (i - 1) / count
    local body = t < burst and gathering(t / burst) or nova(within(t, burst, 1))
    local page = i < novaStart and "gathering" or ("nova%d"):format((i - novaStart) // 3 + 1)
    sheet:frame(("bb2_%d.png"):format(i), width / shownScale, height / shownScale,
        svg.place({ scale = 1 / shownScale }, body), { page = page })
end
