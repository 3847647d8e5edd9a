-- The title picture. Short screens cut it off at 960 from the top and lay the loading bar over the
-- last 130 of that, so all that matters is in the upper 830.

local art, svg = require "art", require "svg"
local paint, sky = require "paint", require "scenes.lib.sky"
local blast, craft = require "effects.lib.blast", require "player.lib.craft"
local between = paint.between

local width, height = 640, 1400
local heading = 30

--- The raiders' definitions under ids of their own, since some of the fighters' have the same names.
local function raiderDefs()
    local defs = art.defs("enemy/parts.svg", "enemy/raiders.svg")
    local renamed = {}
    for id in defs:gmatch(' id="([%w-]+)"') do renamed[id] = "foe-" .. id end
    return (defs:gsub(' id="([%w-]+)"', ' id="foe-%1"'):gsub("#([%w-]+)", function(id)
        return renamed[id] and "#" .. renamed[id]
    end))
end

--- Fragments placed by their distance from the picture's top left corner.
local function at(x, y, how, ...)
    how.x, how.y = x - width / 2, y - height / 2
    return svg.place(how, ...)
end

--- A spindle of light that hangs from the origin and fades along its length.
local function streak(girth, length, color, opacity)
    local gradient, url = paint.gradient("linearGradient", { x2 = 0, y2 = 1 },
        { { 0, "#fff", opacity }, { 0.18, color, opacity * 0.9 }, { 1, color, 0 } })
    return gradient .. svg.tag("path", {
        d = ("M0 0Q%g 0 %g %gL0 %gL%g %gQ%g 0 0 0z"):format(girth, girth, length / 8, length, -girth, length / 8, -girth),
        fill = url,
    })
end

local function raider(id, x, y, rotate, scale)
    return at(x, y, { rotate = rotate, scale = scale, color = "#ffc23c" },
        svg.place({ y = -24, scaleY = -1 },
            paint.blurred(4, streak(11, 170, "#ff4a1e", 0.9)), streak(5, 130, "#ffc94a", 1)),
        svg.mirrored(svg.use("foe-" .. id .. "Side")), svg.use("foe-" .. id .. "Hull"))
end

local function hostileShot(x, y, rotate)
    return at(x, y, { rotate = rotate }, svg.place({ scaleY = -1 }, streak(5, 54, "#ff2f92", 0.7)),
        svg.tag("circle", { r = 11, fill = "url(#core)" }))
end

local function fighter(model, ...)
    local exhaust = svg.mirrored(
        svg.place({ x = 16, y = 104 }, paint.blurred(9, streak(26, 640, "#1a6cff", 0.9)),
            streak(13, 520, "#35c8ff", 1), streak(6, 260, "#e0fbff", 1)),
        svg.place({ x = 132, y = 70 }, streak(2.5, 420, "#9beaff", 0.6)))
    return svg.join(exhaust, paint.glow(0, 130, 130, "#58c8ff", 0.8), svg.join(...), craft.whole(model, 12))
end

local gunfire = svg.mirrored(svg.times(3, function(i)
    return svg.place({ x = 56, y = -70 - 88 * i }, paint.blurred(4, streak(9, 90, "#1a8cff", 1)), streak(4.5, 90, "#6fe6ff", 1))
end), sky.glint(56, -72, 30, "#6fe6ff", 1))

local heavens = svg.join(
    paint.box(width, height, "url(#void)"),
    sky.nebula(width, height, 11, "#101c66", "#283c9c", "#4c9ce0"),
    paint.noise(width, height, { size = 360, octaves = 6, seed = 23, from = 0.44, to = 0.8,
        ramp = { "#30146c00", "#5c208c80", "#a03c9c98" } }),
    sky.stars(width, height, 1000, 0.95),
    at(320, 130, {}, paint.down(width, 260, { { 0, "#03051a", 0.75 }, { 1, "#03051a", 0 } })),
    at(96, 306, {}, paint.glow(0, 0, 380, "#6cb8ff", 0.75)),
    at(262, 478, {}, sky.ringed(sky.moon(205, "#a4c8ff", "#7fd8ff"),
        { inner = 250, outer = 400, tilt = -17, squash = 0.22, colors = { "#ffd890", "#e8a860", "#fff0cc", "#c88858" } })),
    at(116, 334, {}, paint.glow(0, 0, 260, "#8cd0ff", 0.6), paint.glow(0, 0, 110, "#dff4ff", 1),
        sky.glint(0, 0, 110, "#bfe8ff", 1), svg.place({ rotate = 45 }, sky.glint(0, 0, 46, "#fff", 0.9))))

local depths = svg.join(
    at(470, 1780, {}, sky.globe(640, "#58b8ff", paint.box(1280, 1280, "#28408c"),
        svg.place({ rotate = 8 }, sky.belts(640, { "#1c2c70", "#3858b0", "#50409c", "#4878c4" })))),
    at(0, 0, {}, sky.stony(44, sky.rocks("#7078b0", {
        { 585, 1075, 60 }, { 490, 1140, 26 }, { 330, 990, 17 }, { 90, 1250, 80 },
        { 200, 1190, 24 }, { 400, 1060, 12 }, { 250, 1300, 38 },
    }))))

local speedLines = svg.times(34, function()
    return at(between(40, 760), between(420, 1150), { rotate = heading },
        streak(between(0.5, 1.4), between(90, 260), "#9beaff", between(0.15, 0.45)))
end)

local battle = svg.join(
    raider("bat", 598, 262, 48, 0.42), raider("dagger", 400, 290, 22, 0.45), raider("bat", 330, 318, 20, 0.52),
    raider("talon", 578, 528, 62, 1), raider("fang", 596, 742, 74, 0.72),
    hostileShot(516, 590, 40), hostileShot(488, 660, 26), hostileShot(520, 780, 62), hostileShot(462, 816, 58),
    hostileShot(296, 384, 30), hostileShot(254, 446, 34),
    raider("kite", 512, 338, 70, 0.95), at(474, 372, { scale = 0.95 }, blast.at(0.24)),
    at(66, 742, { rotate = heading, scale = 0.28 }, fighter(craft.fighters[3])),
    at(572, 876, { rotate = heading, scale = 0.32 }, fighter(craft.fighters[2])),
    at(282, 660, { rotate = heading, scale = 1.12 }, fighter(craft.fighters[1], gunfire)))

art.image("bg/splashBG.jpg", width, height,
    svg.join(heavens, depths, speedLines, battle, at(320, 128, {}, svg.use "logo", sky.glint(282, -34, 26, "#9beaff", 1))),
    { defs = art.defs("bg/logo.svg") .. craft.defs .. raiderDefs() })
