-- What lies behind the lottery's doors: a pane that shatters, and the wormhole that brings the prize.

local art, svg, paint = require "art", require "svg", require "paint"

local sheet = art.sheet("animation/lottery_ui", "pvr.ccz")

local function polar(radius, angle) return { radius * math.cos(angle), radius * math.sin(angle) } end

local function stroke(points, color, width, opacity)
    return svg.tag("path", {
        d = paint.line(points), fill = "none", stroke = color, stroke_width = width, opacity = opacity,
        stroke_linejoin = "round",
    })
end

-- The wormhole is drawn at the size at which it is seen, and shrunk to its frame.
local radius, shownAt, arms = 330, 6, 5

--- A sliver along a spiral, from `inner` to `outer`, that is `girth` radians wide in its middle.
local function wisp(angle, inner, outer, girth, color, opacity)
    local points, steps = {}, 16
    for i = 0, 2 * steps - 1 do
        local along = 1 - math.abs(i / steps - 1)
        local r = inner * (outer / inner) ^ along
        local side = (i < steps and girth or -girth) * math.sin(math.pi * along) / 2
        points[i + 1] = polar(r, angle - 1.9 * math.log(r / radius) + side)
    end
    return svg.tag("path", { d = paint.line(points) .. "z", fill = color, opacity = opacity })
end

local function allArms(arm)
    return svg.times(arms, function(i) return svg.place({ rotate = 360 * i / arms }, arm) end)
end

local gas = allArms(svg.join(
    wisp(0, 40, 330, 0.85, "#6a2cf0", 0.85),
    wisp(0.1, 36, 290, 0.42, "#2f8fff", 0.9),
    wisp(0.62, 70, 330, 0.22, "#f04cd8", 0.7),
    wisp(0.12, 30, 190, 0.24, "#b8f6ff", 0.95)))

local threadColors = { "#ffffff", "#8fe6ff", "#c9a8ff", "#5fb8ff" }
local threads = allArms(svg.times(30, function(i)
    local inner = paint.between(40, 220)
    return wisp(paint.between(0, 2 * math.pi / arms), inner, math.min(inner * paint.between(1.3, 2), radius),
        paint.between(0.015, 0.06), threadColors[i % #threadColors + 1], paint.between(0.35, 0.9))
end))

local fade = paint.disc(radius, { { 0.55, "#fff", 1 }, { 1, "#fff", 0 } })
local depths = paint.disc(radius, { { 0, "#4a2ad0" }, { 0.5, "#1c0c68" }, { 1, "#0a0630" } })
local swirl = paint.blurred(6, gas) .. threads
local eye = paint.glow(0, 0, 190, "#7fdcff", 1)
    .. paint.disc(74, { { 0, "#fff" }, { 0.45, "#fff", 0.95 }, { 1, "#bff4ff", 0 } })

local side = 2 * radius / shownAt
sheet:frames("lottery_ui_wormhole%d.png", 10, side, side, function(t)
    return svg.place({ scale = 1 / shownAt },
        paint.masked(fade, depths, svg.place({ rotate = 360 * t / arms }, swirl)), eye)
end, { density = 0.55 * shownAt })

-- Cracks run out from the middle, and rings of shorter ones join them.
local spokes, cracks = {}, {}
for i = 1, 13 do
    spokes[i] = { { 0, 0 } }
    for step = 1, 5 do
        spokes[i][step + 1] = polar(29 * step + paint.between(-9, 9), 2 * math.pi * i / 13 + paint.between(-0.13, 0.13))
    end
end
for i, spoke in ipairs(spokes) do
    local neighbour = spokes[i % #spokes + 1]
    table.insert(cracks, stroke(spoke, "#fff", 1.5))
    for step = 2, 5 do
        if math.random() < 0.7 then
            local pane = { spoke[step - 1], spoke[step], neighbour[step], neighbour[step - 1] }
            table.insert(cracks, svg.tag("path", { d = paint.line(pane), fill = "#8fe6ff", opacity = paint.between(0.05, 0.4) }))
            table.insert(cracks, stroke({ spoke[step], neighbour[step] }, "#d6f7ff", 0.9))
        end
    end
end
sheet:frame("lottery_ui_fracture.png", 320, 320,
    svg.join(paint.glow(0, 0, 160, "#35d0ff", 0.9), cracks, paint.glow(0, 0, 60, "#fff", 1)), { density = 1.5 })

sheet:frame("lottery_ui_glass.png", 26, 34, [[
    <path d="M-3-15L11 3 2 15-10 6z" fill="#5fc8ff" opacity="0.55"/>
    <path d="M-3-15L1 4-10 6z" fill="#fff" opacity="0.8"/>
    <path d="M11 3L1 4 2 15z" fill="#9560ff" opacity="0.6"/>
    <path d="M-3-15L11 3 2 15-10 6z" fill="none" stroke="#eaffff" stroke-width="0.7"/>]], { density = 3 })

-- The charge that leaves the lock, towards the upper right.
local function arc(r, width)
    return svg.tag("path", { d = ("M0 %gA%g %g 0 0 1 0 %gA%g %g 0 0 0 0 %gz"):format(-r, r, r, r, r - width, r, -r), fill = "#bff4ff" })
end
local charge = svg.place({ rotate = -45 }, arc(112, 20), arc(166, 9))
sheet:frame("lottery_ui_light1.png", 400, 400,
    svg.join(paint.glow(30, -30, 165, "#35a0ff", 0.9), paint.blurred(7, charge), charge), { density = 0.6 })
