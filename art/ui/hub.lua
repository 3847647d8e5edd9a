-- The hub screen's own pictures.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/zhujiemian", "png", { defs = defs, density = 1.5 })

-- The sound switch, on and off.
local function speaker(marks) return svg.place({ filter = "inked" }, svg.use "icon_speaker", marks) end
sheet:frame("shengyintubiaolan.png", 48, 48, speaker(line("M4-7Q10 0 4 7M10-14Q22 0 10 14", "#4fd8ff", 3.6)))
sheet:frame("shengyintubiaohong.png", 48, 48, speaker(line("M5-7L19 7M19-7L5 7", "#ff4a55", 4.2)))

-- The marker that bobs over a button.
local marker = "M-15-10L0-3 15-10V-1L0 11-15-1z"
sheet:frame("hub_marker.png", 44, 36,
    plate.glow(marker, plate.cyan, 4) .. svg.place({ filter = "inked" }, fill(marker, "url(#ice)")))

-- A wing for the right of a heading or a figure; flip it for the left.
sheet:frame("hub_wing.png", 96, 32, svg.place({ filter = "inked" },
    fill("M-44-12H44L35-6H-41z", "url(#ice)"),
    fill("M-40-3H24L15 3H-37z", "url(#canopy)"),
    fill("M-36 6H4L-5 12H-33z", "url(#blue)")))
