-- The tutorial's overlays: the hole, the frame around it, the arrow and the text bubble.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line, glow = plate.fill, plate.line, plate.glow

local sheet = art.sheet("guide/guideRes", "png", { defs = art.defs("ui/kit.svg"), density = 1.5 })

sheet:frame("guide_yingDaoRect.png", 10, 10, fill("M-5-5H5V5H-5z", "#fff"), { density = 1, slice = 2 })

-- The hole ends 22 inside the frame's sides and 21 inside its top and bottom.
local hole = "M-24.5-15.5H24.5V15.5H-24.5z"
local bracket = "M9 29V16L16 9H37L32 15H19L15 19V25z"
sheet:frame("guide_yindaoicon2.png", 90, 70, svg.join(
    svg.place({ filter = "haze" }, line(hole, "#ffa51e", 10)),
    line(hole, "#ffe9a8", 3),
    plate.corners(90, 70, glow(bracket, "#ffa51e", 4), line(bracket, "#4a1c00", 2), fill(bracket, "url(#gold)"))
), { density = 2, slice = { 40, 30, 40, 30 } })

local arrow = "M-16-22H16V4H36L0 48-36 4H-16z"
sheet:frame("guide_yindaoicon1.png", 96, 112, svg.join(
    svg.place({ filter = "haze" }, line(arrow, "#ffa51e", 6)),
    line(arrow, "#4a1c00", 6), fill(arrow, "url(#gold)"), fill("M0-22H16V4H36L0 48z", "#d9560b", 0.3),
    line(arrow, "#fff6c8", 1.6),
    fill("M-17-37H17V-29H-17z", "#ffd257", 0.9), fill("M-17-47H17V-42H-17z", "#ffd257", 0.55)))

-- Only the row of units 80 below the top is stretched, so the glass is one colour, and the corners
-- are small enough to end below that row. A bubble with one line of text is as high as the frame.
local armour = "M3 29V17L17 3H44L49 8H19.5L8 19.5V26z"
sheet:frame("guide_gongyongtishixiao.png", 556, 111, svg.join(
    plate.glass(556, 111, { cut = 17, arm = 0, glass = "#0d2456" }),
    line(plate.outline(556, 111, 17, 12), plate.cyan, 0.8, 0.28),
    plate.corners(556, 111,
        line(armour, plate.ink, 2), plate.shaded(armour, { "#9fdcff", "#3b8fdc", "#1d56a8" }),
        glow("M8 16L16 8", "#9ff0ff", 5), line("M8.5 15.5L15.5 8.5", "#fff", 2),
        fill("M33 11h3l3 3.5h-3zM39 11h3l3 3.5h-3zM45 11h3l3 3.5h-3z", plate.cyan, 0.6))
), { slice = { 0, 80, 0, 30 } })

-- The bubble's hint is red, which needs a pale ground.
local hintPlate = "M-121-14H121L131 0 121 14H-121L-131 0z"
sheet:frame("guide_hintPlate.png", 276, 40, svg.join(
    glow(hintPlate, "#ffb838", 3, 0.6), plate.shaded(hintPlate, { "#fffbe8", "#ffe29a" }),
    line(hintPlate, "#ffb838", 1.4)))

-- The ring that marks the fighter's weak point; white, to be tinted.
sheet:frame("hongsequan.png", 64, 64, svg.join(
    svg.tag("circle", { r = 30, fill = "url(#whiteGlow)" }),
    svg.tag("circle", { r = 8, fill = "#fff" }),
    svg.tag("circle", { r = 22, fill = "none", stroke = "#fff", stroke_width = 4 }),
    line("M0-31v14M0 31v-14M-31 0h14M31 0h-14", "#fff", 3)))
