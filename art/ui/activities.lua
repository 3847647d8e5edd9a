-- The pictures of the activity panels.

local art, plate = require "art", require "ui.lib.plate"

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/huodong", "png", { defs = defs, density = 1.5 })

sheet:frame("activity_trophy.png", 96, 96, plate.icon("icon_activity", 2))
