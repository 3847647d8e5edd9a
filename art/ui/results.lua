-- The crests of the win and lose screens.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"
local lettering = require "effects.lib.lettering"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "effects/banners.svg")
local sheet = art.sheet("cui/newui/results", "png", { defs = defs, density = 1.25 })

--- A right wing of blades that fan out from the origin; each is { angle, length }.
local function wing(blades, face, inlay)
    return svg.times(#blades, function(i)
        local angle, length = table.unpack(blades[i])
        local blade = ("M40-9L%g-19L%g-12L%g 13L40 9z"):format(length - 50, length, length - 34)
        return svg.place({ rotate = angle },
            line(blade, plate.ink, 4), fill(blade, face),
            fill(("M40 1L%g-12L%g 13L40 9z"):format(length, length - 34), plate.ink, 0.28),
            line(("M70-4L%g-9"):format(length - 62), inlay, 3.5),
            line(("M40-8L%g-18L%g-12"):format(length - 50, length - 3), "#fff", 1.2, 0.7))
    end)
end

--- The plate that carries the word.
local function banner(face, edge)
    local shape = "M-196-44H196L222 0 196 44H-196L-222 0z"
    return svg.join(
        line(shape, plate.ink, 9), plate.shaded(shape, face),
        plate.within(shape, fill("M-230-44H230V-8H-230z", "url(#gloss)", 0.35)),
        plate.innerGlow(shape, plate.ink, 12, 0.7), line(shape, edge, 4.5),
        svg.mirrored(fill("M186-20H194L206 0 194 20H186L198 0z", edge)))
end

local arch = "M-176 24L-194-44-166-108-78-126 0-172 78-126 166-108 194-44 176 24z" -- behind the stars
local spread = { { 8, 252 }, { -2, 276 }, { -12, 296 }, { -22, 314 }, { -32, 316 }, { -42, 270 } }
sheet:frame("crest_victory.png", 600, 320, svg.place({ y = 40 },
    svg.mirrored(wing(spread, "url(#gold)", "#35d0ff")),
    line(arch, plate.ink, 9), plate.shaded(arch, { "#1c58bc", "#0a1c58", "#081232" }),
    plate.innerGlow(arch, plate.cyan, 12, 0.6), line(arch, "url(#gold)", 4.5),
    svg.place({ y = 60 },
        banner({ "#2a78dc", "#123c96", "#0a1c58" }, "url(#gold)"),
        lettering("VICTORY", { size = 70, spacing = 4, fill = "url(#goldLeaf)", outline = "#3a1500", glow = "#ff9a1e" })),
    svg.place({ x = -158, y = 34, scale = 1.8 }, svg.use "glint"),
    svg.place({ x = 250, y = -116, scale = 1.5 }, svg.use "glint")))

-- The same crest after a beating: its wings droop, and some blades have snapped.
local shield = "M0-92L72-70V-4Q72 44 0 78Q-72 44-72-4V-70z"
local crack = "M14-88L-2-58 16-36-8-8 10 18-4 44 2 76"
sheet:frame("crest_defeat.png", 600, 300, svg.place({ y = -40 },
    paint.glow(0, 30, 150, "#e01f36", 0.5),
    wing({ { 25, 216 }, { 14, 256 }, { 3, 170 }, { -8, 272 }, { -19, 150 } }, "url(#iron)", "#a82438"),
    svg.place({ scaleX = -1 },
        wing({ { 25, 216 }, { 14, 190 }, { 3, 276 }, { -8, 262 }, { -19, 206 } }, "url(#iron)", "#a82438")),
    line(shield, plate.ink, 6), fill(shield, "url(#iron)"),
    svg.place({ scale = 0.84 }, plate.shaded(shield, { "#4a1024", "#16081c" }), line(shield, "#b0aac8", 1.6, 0.7)),
    plate.glow(crack, "#ff4a3a", 7), line(crack, "#ffc0a0", 1.8),
    svg.place({ y = -12 }, plate.icon("icon_skull", 2)),
    svg.place({ y = 112 },
        banner({ "#5a1830", "#2c0e24", "#14081a" }, "#8b87a6"),
        lettering("DEFEAT", { size = 70, spacing = 6, fill = "url(#ashLeaf)", outline = "#12060f", glow = "#c8102e" }))))
