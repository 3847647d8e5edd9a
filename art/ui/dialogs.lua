-- The dialogs' own pictures.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/qitatishi", "png", { defs = defs, density = 1.5 })

-- Medallions that say at a glance what a dialog is about.
local function medallion(name, light, emblem, scale)
    local hexagon = "M0-50L43-25V25L0 50-43 25V-25z"
    sheet:frame(("dialog_%s.png"):format(name), 104, 116, svg.join(
        plate.glow(hexagon, light, 6, 0.8),
        plate.fill(hexagon, "url(#navy)"),
        plate.innerGlow(hexagon, light, 12, 0.6),
        plate.line(hexagon, light, 2.4),
        svg.place({ scale = 0.87 }, plate.line(hexagon, light, 1, 0.5)),
        plate.icon(emblem, scale)))
end

medallion("warning", "#ffb838", "icon_warning", 1.25)
medallion("diamond", plate.cyan, "diamond", 1.1)
medallion("energy", "#5cf06a", "icon_energy", 1.45)
medallion("depot", plate.cyan, "icon_depot", 1.35)
medallion("star", "#ffd257", "star", 0.56)
medallion("clock", plate.cyan, "icon_clock", 1.3)
medallion("revive", "#5cf06a", "icon_life", 1.35)

-- A pale strip on which red words can be read; it stretches sideways.
local strip = "M-38-18H38L50 0 38 18H-38L-50 0z"
sheet:frame("dialog_strip.png", 112, 48, svg.join(
    plate.glow(strip, "#ffb838", 4, 0.7),
    plate.shaded(strip, { "#fffbe8", "#ffe29a" }),
    plate.line(strip, "#ffb838", 1.6)
), { slice = { 24, 0, 24, 0 } })
