-- The hangar: the launch bay, the chambers in which a piece is advanced, and the marks on items.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"
local fill, line, glow = plate.fill, plate.line, plate.glow

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "ui/hangar.svg")

local function ring(radius, color, width, opacity, dashes)
    return svg.tag("circle", {
        r = radius, fill = "none", stroke = color, stroke_width = width, opacity = opacity,
        stroke_dasharray = dashes and ("%.4f"):format(math.pi * radius / dashes),
    })
end

-- The bay from above, with its pad in the middle. Short screens show only the middle of its length.
local bayWidth, bayLength = 584, 992

local function deck()
    local shape = svg.chamfer(70, 120, 7)
    return svg.times(9, function(row)
        return svg.times(2, function(column)
            return svg.place({ x = 48 + 73 * column, y = 124 * (row - 5), opacity = paint.between(0.6, 1) },
                fill(shape, "url(#deckPlate)"), line(shape, plate.ink, 1.5),
                line("M-34 52V-53L-28-59H27", "#4f7cba", 1, 0.45),
                line("M-26-50h2M24-50h2M-26 50h2M24 50h2", plate.ink, 2),
                (row + column) % 3 == 0 and line("M-18 18h36M-18 24h36M-18 30h36M-18 36h36", "#08112c", 3))
        end)
    end)
end

local function runway()
    return svg.join(
        fill("M0-496H84V496H0z", "#081330"),
        line("M78-496V496", "#1d3c7c", 7), line("M78-496V496", plate.ink, 2),
        line("M20-496V496", "#14285a", 3),
        svg.times(16, function(i)
            local y = 62 * i - 527
            return svg.join(
                fill(("M0 %gl52 26v11l-52-26z"):format(y - 18), plate.cyan, 0.11),
                paint.glow(78, y, 16, plate.cyan, 0.8),
                fill(("M76.5 %gh3v10h-3z"):format(y - 5), plate.pale))
        end))
end

local function pad()
    return svg.join(
        paint.disc(200, { { 0.8, "#000", 0.6 }, { 1, "#000", 0 } }),
        ring(168, plate.ink, 18), ring(168, "#24427a", 14), ring(168, "url(#hazard)", 10, 0.85, 4),
        ring(175, "#5f8cc8", 1, 0.7),
        paint.disc(160, { { 0, "#15498f" }, { 0.6, "#0d2a60" }, { 1, "#081638" } }),
        svg.times(12, function(i)
            return svg.place({ rotate = 30 * i + 15 }, line("M0 62V160", plate.ink, 1.5, 0.6))
        end),
        ring(62, plate.ink, 2, 0.6), ring(112, plate.ink, 1.5, 0.5),
        svg.place({ filter = "haze" }, ring(158, plate.cyan, 6, 0.7)), ring(159, "#8fe6ff", 1.6, 0.9))
end

art.image("cui/newui/hangar_bay.jpg", bayWidth, bayLength, svg.join(
    paint.box(bayWidth, bayLength, "#060d26"),
    svg.mirrored(deck(), runway(),
        svg.times(9, function(i) return svg.place({ x = 232, y = 124 * (i - 5) }, svg.use "wallBay") end),
        svg.place({ x = 212, y = -150, rotate = -62 }, svg.use "serviceArm"),
        svg.place({ x = 208, y = 214, rotate = -8 }, svg.use "serviceArm")),
    svg.place({ x = -190, y = 290 }, svg.use "crate"), svg.place({ x = -140, y = 312, rotate = 14 }, svg.use "crate"),
    svg.place({ x = -188, y = 332 }, svg.use "crate"), svg.place({ x = 184, y = 316, rotate = -80 }, svg.use "crate"),
    pad(),
    paint.down(bayWidth, bayLength,
        { { 0, "#02040f", 0.6 }, { 0.35, "#02040f", 0 }, { 0.65, "#02040f", 0 }, { 1, "#02040f", 0.45 } })
), { defs = defs })

local sheet = art.sheet("cui/newui/hangar", "png", { defs = defs, density = 1.5 })

-- The rim of the window onto the bay, which hides the square corners of what lies beneath it.
local window = plate.outline(96, 96, 20, 4)
sheet:frame("hangar_rim.png", 96, 96, svg.join(
    plate.innerGlow(window, "#000", 14, 0.7),
    plate.corners(96, 96, fill("M3 3H19L3 19z", "#0d2150")),
    line(window, plate.ink, 5), line(window, "#3a7cc4", 1.6),
    plate.corners(96, 96, line(plate.bracket(20, 4, 8), "#8fe6ff", 2.2))
), { slice = 34 })

-- Two holographic rings, which turn against each other.
sheet:frame("hangar_ring_outer.png", 300, 300, svg.join(
    ring(144, "#6fe6ff", 6, 0.5, 72), ring(134, "#6fe6ff", 2, 0.8, 3),
    svg.times(3, function(i)
        return svg.place({ rotate = 120 * i }, fill("M-7-130H7L0-119z", "#ffc93a", 0.9))
    end)
), { density = 1 })
sheet:frame("hangar_ring_inner.png", 230, 230,
    ring(106, plate.cyan, 12, 0.25, 5) .. ring(94, "#6fe6ff", 1.5, 0.6, 20), { density = 1 })

-- A glass chamber between two collars; it stretches in height only.
local function collar()
    local body, lip = "M-130 100V84L-118 72H118L130 84V100z", "M-112 72L-104 64H104L112 72z"
    return svg.join(
        svg.place({ y = 64, scaleY = 0.26 }, paint.glow(0, 0, 124, "#6fe6ff", 0.9)),
        fill(lip, "#0e2860"), line(lip, plate.ink, 1.5),
        glow("M-100 64H100", plate.cyan, 5), line("M-100 64H100", plate.pale, 1.8),
        fill(body, "url(#collar)"), line(body, plate.ink, 2), line("M-128 85L-117 74H117L128 85", "#b5dcff", 1, 0.7),
        fill("M-48 100L-40 84H40L48 100z", "#0a1638"),
        svg.times(5, function(i) return fill(("M%g 89h9v5h-9z"):format(14 * i - 46.5), "#6fe6ff") end),
        svg.mirrored(line("M66 82v13M73 82v13M80 82v13M87 82v13", plate.ink, 2.5, 0.7), fill("M104 86h12l4 4v4h-16z", "#ffc93a")))
end
sheet:frame("hangar_chamber.png", 268, 204, svg.join(
    paint.across(232, 150, {
        { 0, "#6fe6ff", 0.4 }, { 0.05, "#1c74d0", 0.2 }, { 0.12, "#bfefff", 0.2 }, { 0.17, "#0a1a46", 0.4 },
        { 0.5, "#2f9fe8", 0.3 }, { 0.85, "#0a1a46", 0.4 }, { 0.95, "#1c74d0", 0.2 }, { 1, "#6fe6ff", 0.4 },
    }),
    svg.mirrored(line("M116-76V76", "#8fe6ff", 1.4, 0.8), line("M122-82V82", "#26437a", 5), line("M121-82V82", "#6189bd", 1)),
    collar(), svg.place({ scaleY = -1 }, collar())
), { slice = { 0, 72, 0, 72 } })

-- "Tap to open": a hand at the right end of a strip that lies across a tile.
sheet:frame("dianjijinru.png", 264, 52, svg.place({ x = 107, y = -4, rotate = -20 },
    ring(8, plate.cyan, 2, 0.9), ring(13, plate.cyan, 1.2, 0.5), plate.icon("tappingHand", 0.85)))

local function tag(width, tone, ...)
    local shape = svg.chamfer(width - 4, 26, 7)
    return svg.join(line(shape, plate.ink, 4), plate.shaded(shape, tone.face), line(shape, tone.light, 1.2), ...)
end

local function word(text, x)
    return svg.place({ filter = "inked" }, svg.tag("text",
        { x = x, y = 6, font_size = 18, font_weight = "bold", text_anchor = "middle", fill = "#fff" }, text))
end

-- "Tap to choose another", and "not in the depot".
sheet:frame("dianjitihuan.png", 104, 32,
    tag(104, plate.tones.glass, svg.place({ x = -35 }, plate.icon("icon_swap", 0.44)), word("Select", 12)))
sheet:frame("clbz.png", 88, 32, tag(88, plate.tones.red, word("Missing", 0)))

-- The mark on a checked item.
local checked = plate.outline(116, 116, 19, 6)
sheet:frame("xuanzekuang1.png", 116, 116, svg.join(
    fill(checked, plate.ink, 0.3), plate.innerGlow(checked, "#ffe29a", 12, 0.7),
    glow(checked, "#ffc93a", 5), line(checked, "#fff6d8", 3),
    svg.place({ x = 34, y = -34 },
        svg.tag("circle", { r = 19, fill = "#07301a", stroke = "#fff6d8", stroke_width = 2.5 }),
        plate.icon("icon_check", 0.62))))

-- The experience bar, pale so that a preview can tint it.
sheet:frame("bar_pale.png", 32, 20, svg.join(
    plate.shaded(svg.chamfer(32, 20, 4), { "#fff", "#eef6fa", "#a4b6c4" }), line("M-12 8.5H12", "#dff6ff", 1.2)
), { slice = { 8, 6, 8, 6 } })
