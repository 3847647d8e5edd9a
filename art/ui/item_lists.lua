-- The pictures of the lists of items.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "ui/item_lists.svg")
local sheet = art.sheet("cui/newui/item_lists", "png", { defs = defs, density = 1.5 })

-- The light behind a row's picture. It is white: the game tints it by the item's quality.
sheet:frame("row_sheen.png", 300, 152, fill(svg.chamfer(300, 152, 11), "url(#rowSheen)"), { density = 0.5 })

-- The seal on the row of the piece that is worn.
local green, seal = "#5cf06a", "M0-33L29-16.5V16.5L0 33-29 16.5V-16.5z"
local band = "M-62 0L-54-14H54L62 0 54 14H-54z"
sheet:frame("yzb.png", 132, 104, svg.join(
    svg.place({ y = -12 },
        svg.mirrored(plate.shaded("M30-14H58L52-6H30zM30-2H51L45 6H30zM30 10H44L38 18H26z", { "#b8ffb0", "#1c9c48" })),
        plate.glow(seal, green, 5, 0.8),
        fill(seal, "#06281c"),
        plate.innerGlow(seal, green, 9, 0.6),
        line(seal, green, 2.2),
        svg.place({ y = -2 }, plate.icon("icon_check", 0.95))),
    svg.place({ y = 32 },
        line(band, plate.ink, 4),
        plate.shaded(band, { "#2fc85a", "#12843c", "#0a5c30" }),
        line(band, "#b8ffb0", 1.3),
        svg.place({ filter = "inked" }, svg.tag("text", {
            y = 6.5, font_weight = "bold", font_size = 19, text_anchor = "middle", fill = "#fff",
        }, "EQUIPPED")))))

sheet:frame("empty_crate.png", 300, 220, svg.join(
    svg.place({ y = 58, scaleY = 0.34 },
        svg.tag("circle", { r = 148, fill = "url(#halo)" }),
        svg.tag("circle", { r = 126, fill = "none", stroke = plate.cyan, stroke_width = 3, stroke_dasharray = "24 9", opacity = 0.5 })),
    svg.place({ y = 14 }, svg.use "emptyCrate")
), { density = 1.25 })
