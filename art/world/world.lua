-- The world map: its background, its level nodes and road, and the bodies that hang in its sky.

local art, svg = require "art", require "svg"
local plate, space = require "ui.lib.plate", require "world.lib.space"
local fill, line, glow = plate.fill, plate.line, plate.glow
local disc, ring, around = space.disc, space.ring, space.around

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "world/sky.svg", "world/nodes.svg")

-- The background tiles upwards: the chart's cells divide its height, and the clouds that run off
-- its top are laid over its bottom, fading in.
local width, height, cell, overlap = 640, 1000, 100, 300
local clouds = svg.join(
    fill(svg.chamfer(width, height + 2 * overlap, 0), "#070c2c"),
    space.texture("blueClouds", width, height + 2 * overlap, 0.8),
    space.texture("violetClouds", width, height + 2 * overlap, 0.75),
    space.texture("darkDust", width, height + 2 * overlap, 0.8))
local seam = svg.tag("mask", { id = "seam" },
    svg.tag("rect", { x = -width / 2, y = height / 2 - overlap, width = width, height = overlap, fill = "url(#fadeIn)" }))
local chart = svg.times(height // cell, function(row)
    local y = (row - 0.5) * cell - height / 2
    return line(("M-320 %gh640"):format(y), "#4f9aff", 1, 0.05) .. svg.times(7, function(column)
        local x = (column - 4) * cell
        return line(("M%g %gv%g"):format(x, y - cell / 2, cell), "#4f9aff", 1, 0.05)
            .. line(("M%g %gh8m-4-4v8"):format(x - 4, y), "#6fb8ff", 1, 0.16)
    end)
end)
art.image("bg/worldMap.jpg", width, height, svg.join(
    clouds,
    seam, svg.tag("g", { mask = "url(#seam)" }, svg.place({ y = height }, clouds)),
    chart,
    space.stars(460, width, height - 4),
    svg.times(12, function()
        return svg.place({
            x = space.between(-310, 310), y = space.between(-485, 485), scale = space.between(0.4, 0.8), opacity = 0.7,
        }, svg.use "glint")
    end)
), { defs = defs })

local sheet = art.sheet("world/world", "pvr.ccz", { defs = defs, density = 1.5 })

-- A node is an orb, on which its number is written, in a collar whose armour tells its kind.
local armours = {
    normal = svg.place({ rotate = 45 }, around(4, svg.use "nodeClamp")),
    elite = around(8, svg.use "nodeFin"),
    boss = svg.mirrored(svg.use "nodeHorns"),
}

local function node(kind, look)
    local armour = svg.tag("g", { fill = look.armour, color = look.light }, armours[kind])
    return svg.join(
        look.lit and svg.place({ filter = "haze" }, disc(40, look.light, 0.75)),
        kind == "boss" and armour,
        disc(39.5, plate.ink), disc(38, look.collar),
        ring(34.5, plate.ink, 7, 0.55, 12, 0.06),
        disc(31.5, plate.ink), ring(29.6, look.light, 1.8), disc(27.5, look.orb),
        ring(23, look.light, 1.5, 0.35, 24),
        fill("M-22-9A23.5 23.5 0 0 1 22-9Q0-16-22-9z", "url(#gloss)", look.lit and 1 or 0.4),
        kind ~= "boss" and armour)
end

local function litLook(armour, orb, light)
    return { lit = true, collar = "url(#hull)", armour = armour, orb = orb, light = light }
end
local dormant = { collar = "url(#dormant)", armour = "url(#dormant)", orb = "url(#deadOrb)", light = "#6482c0" }
local dormantBoss = { collar = "url(#dormant)", armour = "url(#iron)", orb = "url(#deadOrb)", light = "#96405c" }

sheet:frame("jihuolan.png", 100, 100, node("normal", litLook("url(#hull)", "url(#blueOrb)", "#35e0ff")))
sheet:frame("jihuocheng.png", 110, 110, node("elite", litLook("url(#gold)", "url(#amberOrb)", "#ffc93a")))
sheet:frame("jihuohong.png", 128, 128, node("boss", litLook("url(#iron)", "url(#redOrb)", "#ff4a55")))
sheet:frame("weijihuoguanka xiao.png", 100, 100,
    svg.place({ scale = 0.8 }, node("normal", dormant), disc(5, dormant.light)))
sheet:frame("weijihuoguanka da.png", 128, 128, svg.place({ scale = 0.92 },
    node("boss", dormantBoss), svg.place({ opacity = 0.35, scale = 0.95 }, svg.use "icon_skull")))
sheet:frame("jiesuoguankadi.png", 100, 100, svg.join(
    node("normal", { collar = "url(#dormant)", armour = "url(#dormant)", orb = "url(#deadOrb)", light = "#ffa51e" }),
    svg.place({ scale = 0.36, y = 1 }, svg.use "starSocket")))

-- What nodes carry: the padlock, the skull, the plate for three stars 30 apart, and the marker.
sheet:frame("jiesuoguankasuo.png", 56, 56, plate.icon("icon_lock", 1.15))
sheet:frame("kouluo.png", 56, 56, plate.icon("icon_skull", 1.1))

local starPlate = "M-50-17H50L60 0 50 17H-50L-60 0z"
sheet:frame("guankaxingji.png", 124, 40, svg.join(
    line(starPlate, plate.ink, 4), fill(starPlate, "url(#navy)"), line(starPlate, "url(#edge)", 1.5),
    -- The plate is shown at 0.9, the stars at their own size.
    svg.times(3, function(i)
        return svg.place({ x = (i - 2) * 30 / 0.9, scale = 0.24 }, svg.use "starSocket")
    end)))

local marker = "M0 28L-24-4H-11V-18H11V-4H24z"
sheet:frame("dangqiantishi.png", 60, 68, svg.join(
    glow(marker, "#ffb02e", 7), line(marker, "#4a1c00", 4), fill(marker, "url(#gold)"),
    fill("M0 28V-18H11V-4H24z", "#d9560b", 0.35), line(marker, "#fff6c8", 1.3),
    fill("M-12-28H12V-23H-12z", "#ffd257", 0.85)))

-- The road's dots point along x. They lie 11 apart and are mostly shown faint, so they are bright.
local dot = "M-4.5-5.5H0L4.5 0 0 5.5H-4.5L-.5 0z"
sheet:frame("load.png", 18, 22, glow(dot, "#20d8ff", 4) .. fill(dot, "#eaffff"))
sheet:frame("loadGray.png", 18, 22, svg.place({ scale = 0.8 }, fill(dot, "#c4cfea")))

-- The sky's bodies, kept duller than the nodes that pass over them.
local function body(name, frameWidth, frameHeight, scale, drawing, density)
    sheet:frame(name, frameWidth, frameHeight,
        svg.place({ filter = "distant" }, svg.place({ scale = scale }, drawing)), { density = density or 1 })
end

body("earth.png", 400, 400, 1.72, svg.use "homeWorld")
body("proStar.png", 440, 240, 1.15, svg.use "ringedGiant")
body("xingyun.png", 560, 460, 1, svg.join(
    svg.use "nebula", disc(46, "url(#whiteGlow)"), space.stars(50, 300, 180)
), 0.75)
body("bigStone.png", 200, 160, 0.78, svg.join(
    svg.use "rock",
    svg.place({ x = 104, y = -72, scale = 0.2, rotate = 30 }, svg.use "rock"),
    svg.place({ x = -102, y = 76, scale = 0.15, rotate = -25 }, svg.use "rock")), 1.25)
body("smallStar.png", 100, 100, 0.48, svg.use "moon", 1.25)

-- The two that turn: a galaxy and a wheel station.
local arm = space.spiral(18, 185, 0.95)
local armStars = svg.times(150, function()
    local t = math.random() ^ 0.5
    return svg.place({ rotate = 342 * t + space.between(-12, 12) }, svg.tag("circle", {
        cx = 18 * (175 / 18) ^ t + space.between(-7, 7), r = space.between(0.4, 1.2),
        fill = "#e4ecff", opacity = space.between(0.3, 0.9),
    }))
end)
body("haha.png", 420, 420, 1, svg.join(
    disc(185, "url(#galaxyArm)", 0.22),
    svg.place({ filter = "armMist" },
        around(2, line(arm, "url(#galaxyArm)", 22)),
        svg.place({ rotate = 90, scale = 0.85 }, around(2, line(arm, "url(#galaxyArm)", 11, 0.55)))),
    around(2, armStars), disc(62, "url(#whiteGlow)")))

body("star2.png", 240, 240, 1.08, svg.join(
    ring(82, "#0a1030", 17), ring(82, "#50628e", 14), ring(87, "#8fa3c8", 2), ring(82, "#0a1030", 14, 0.6, 36, 0.08),
    ring(80, "#7fe0ff", 2, 0.8, 72),
    around(6, svg.use "stationSpoke"),
    disc(26, "#0a1030"), disc(24.5, "#7488b0"), ring(20, "#2c3a62", 6, 1, 6, 0.7),
    disc(13, "#0a1030"), disc(11, "#1f7fd8"), disc(12, "url(#whiteGlow)", 0.7)), 1.25)
