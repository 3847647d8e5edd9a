-- The gift pack's emblem, as the battle shows it.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/shenzhuang", "png", { defs = defs, density = 1.5 })

sheet:frame("gift_emblem.png", 96, 96,
    svg.tag("circle", { r = 48, fill = "url(#fire)", opacity = 0.7 }) .. plate.icon("icon_gift", 0.75))
