-- The lottery's vault: its two doors, the explore button in their lock, and the setting of a prize.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"

local sheet = art.sheet("animation/lotteryUI", "pvr.ccz",
    { defs = art.defs("ui/kit.svg", "ui/vault.svg"), density = 1.25 })

local doorWidth, doorHeight = 300, 1140

local function ring(radius, stroke, width, dashes)
    local dash = dashes and 2 * math.pi * radius / dashes
    return svg.tag("circle", {
        r = radius, fill = "none", stroke = stroke, stroke_width = width,
        stroke_dasharray = dash and ("%g %g"):format(0.7 * dash, 0.3 * dash),
        stroke_dashoffset = dash and -0.15 * dash,
    })
end

local function disc(radius, fill)
    return svg.tag("circle", { r = radius, fill = fill, stroke = plate.ink, stroke_width = 3 })
end

local function around(count, shape)
    return svg.times(count, function(i) return svg.place({ rotate = 360 * (i - 0.5) / count }, shape) end)
end

local function neon(radius, color, width, dashes)
    return svg.place({ filter = "bloom" }, ring(radius, color, 2.2 * width, dashes))
        .. ring(radius, color, width, dashes) .. ring(radius, "#fff", width / 3, dashes)
end

local lock = svg.join(
    paint.disc(250, { { 0.8, plate.ink, 0.85 }, { 1, plate.ink, 0 } }),
    disc(214, "url(#vaultChrome)"),
    ring(211, "#dcecff", 1),
    around(24, svg.place({ y = 202 }, svg.use "vaultBolt")),
    disc(190, "url(#vaultDark)"),
    around(72, plate.line("M0 178v8", "#7fa8e0", 1.5)),
    neon(166, "#35d0ff", 5, 12),
    disc(152, "url(#vaultSteel)"),
    around(12, plate.line("M0 120v32", plate.ink, 2) .. plate.line("M2 120v31", "#a8ccff", 0.8, 0.6)),
    disc(122, "#060c26"),
    neon(111, "#9560ff", 4),
    around(4, svg.use "vaultRam"),
    disc(98, "url(#vaultMesh)"))

local function seam(from, to)
    local strip = ("M-22 %gH22V%gH-22z"):format(from, to)
    return plate.fill(strip, "url(#vaultHazard)") .. plate.line(strip, plate.ink, 3)
end

local lowerHalf = svg.mirrored(svg.use "vaultQuarter")
local doors = svg.join(
    lowerHalf, svg.place({ scaleY = -1 }, lowerHalf),
    seam(-doorHeight / 2, doorHeight / 2),
    paint.across(2 * doorWidth, doorHeight,
        { { 0, plate.ink, 0.55 }, { 0.2, plate.ink, 0 }, { 0.8, plate.ink, 0 }, { 1, plate.ink, 0.55 } }),
    lock,
    paint.box(5, doorHeight, plate.ink))
sheet:frame("lottery_door_left.png", doorWidth, doorHeight, svg.place({ x = doorWidth / 2 }, doors))
sheet:frame("lottery_door_right.png", doorWidth, doorHeight, svg.place({ x = -doorWidth / 2 }, doors))

-- The lock's core once it has been pressed; each door carries half of it away.
local core = svg.join(
    disc(98, "url(#vaultBrass)"),
    paint.disc(86, { { 0, "#fff" }, { 0.35, "#bff4ff" }, { 0.7, "#35a0ff" }, { 1, "#3a1ea8" } }),
    ring(86, plate.ink, 3), ring(70, "#fff", 5, 8), ring(52, "#e6fbff", 2, 24),
    around(8, svg.place({ y = 92, scale = 0.7 }, svg.use "vaultBolt")))
sheet:frame("tansuoleft.png", 102, 204, svg.place({ x = 51 }, core))
sheet:frame("tansuoright.png", 102, 204, svg.place({ x = -51 }, core))

local function exploreButton(colors)
    return svg.join(
        disc(98, "url(#vaultChrome)"),
        disc(88, "#3a1602"),
        paint.disc(84, { { 0, colors[1] }, { 0.55, colors[2] }, { 1, colors[3] } }, { fy = 0.3 }),
        ring(82, "#ffe29a", 2),
        svg.place({ opacity = 0.35 }, ring(72, "#fff3c0", 3, 36)),
        plate.fill("M-72-22A75 75 0 0 1 72-22Q0-44-72-22z", "url(#gloss)", 0.8))
end
sheet:frame("lottery_button.png", 204, 204, exploreButton { "#ffe27a", "#fb9a1c", "#c8480a" }, { density = 1.5 })
sheet:frame("lottery_button_pressed.png", 204, 204, exploreButton { "#fbb040", "#e2700c", "#9c3406" })

local caption = { y = 26, font_size = 31, font_weight = "bold", text_anchor = "middle", fill = "#fff" }
local lettering = svg.tag("text", caption, "EXPLORE")
caption.stroke, caption.stroke_width, caption.stroke_linejoin = "#5c2002", 6, "round"
sheet:frame("tansuo1-2.png", 170, 130, svg.join(
    svg.place({ y = -28 }, plate.icon("star", 0.55)),
    svg.tag("text", caption, "EXPLORE"), lettering,
    plate.line("M-30 42H-10M10 42H30M-3 42H3", "#fff3c0", 3)
), { density = 2 })

sheet:frame("lottery_dial.png", 300, 300, neon(137, "#ffb838", 3, 3), { density = 1 })

-- White, to be tinted by the prize's quality.
local beam, beamPaint = paint.gradient("radialGradient", { gradientUnits = "userSpaceOnUse", cx = 0, cy = 0, r = 340 },
    { { 0, "#fff", 1 }, { 0.4, "#fff", 0.55 }, { 1, "#fff", 0 } })
sheet:frame("lottery_rays.png", 680, 680, beam .. paint.blurred(2,
    around(9, plate.fill("M0 0L-34 340H34z", beamPaint)),
    svg.place({ rotate = 20 }, around(9, plate.fill("M0 0L-9 290H9z", beamPaint)))
), { density = 0.5 })

-- It is pale because the names of the lower qualities are dark.
local banner = "M-128-23H128L146 0 128 23H-128L-146 0z"
sheet:frame("lottery_nameplate.png", 304, 58, svg.join(
    plate.line(banner, plate.ink, 8),
    plate.shaded(banner, { "#ffffff", "#dcecff", "#a8c4ea" }),
    plate.line(banner, "url(#vaultBrass)", 3)
), { density = 1.5 })

-- The jamb that the doors slide into, and the space behind them.
local jamb = plate.outline(120, 120, 18, 5)
sheet:frame("lottery_jamb.png", 120, 120, svg.join(
    plate.innerGlow(jamb, "#000", 16, 0.9),
    plate.line(jamb, plate.ink, 10),
    plate.line(jamb, "#5d7cae", 5),
    plate.line(jamb, "#bfe0ff", 1.2),
    plate.corners(120, 120, plate.fill("M2 2H24L2 24z", "#1d56a8"), plate.line("M2 2H24L2 24z", plate.ink, 2))
), { slice = 40 })

sheet:frame("lottery_stars.png", 2 * doorWidth, doorHeight, svg.join(
    svg.place({ scaleY = 1.5 }, paint.glow(0, 0, 480, "#5a2ce0", 0.9)),
    svg.times(170, function()
        local distance = paint.between(150, 620)
        local streak = ("M0 %.1fv%.1f"):format(distance, distance * paint.between(0.02, 0.14))
        return svg.place({ rotate = paint.between(0, 360) },
            plate.line(streak, "#bfe0ff", paint.between(1, 2.4), paint.between(0.2, 0.8)))
    end)
), { density = 0.6 })
