-- The pictures of the gift pack and the hangar.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/qitauijiemian", "png", { defs = defs, density = 1.5 })

-- The gift pack, spilling diamonds.
local function diamond(x, y, rotate, scale)
    return svg.place({ x = x, y = y, rotate = rotate, scale = scale }, svg.use "diamond")
end
sheet:frame("gift_pack.png", 260, 190, svg.join(
    svg.tag("ellipse", { rx = 130, ry = 95, fill = "url(#fire)", opacity = 0.45 }),
    diamond(-72, 20, -30, 0.7), diamond(74, 16, 25, 0.75),
    plate.icon("icon_gift", 1.8),
    diamond(-68, 58, -16, 0.95), diamond(66, 60, 18, 0.85), diamond(102, 66, 50, 0.5), diamond(-104, 68, -55, 0.45),
    svg.place({ x = 84, y = -46, scale = 1.4 }, svg.use "glint"),
    svg.place({ x = -92, y = -28 }, svg.use "glint")))

-- A ribbon for an offer's headline; it stretches sideways.
local tail, band = "M46-14H78L68 6 78 26H46z", "M-58-24H58V16H-58z"
sheet:frame("gift_ribbon.png", 164, 60, svg.place({ filter = "inked" },
    svg.mirrored(plate.shaded(tail, { "#c41c34", "#7c0a22" }), fill("M46 16H58L46 26z", "#3a0410")),
    plate.shaded(band, plate.tones.red.face),
    line("M-58-21H58M-58 13H58", "#ffd257", 1.6)
), { slice = { 40, 0, 40, 0 } })

-- The light that rises from the pedestal.
sheet:frame("hangar_beam.png", 340, 240, svg.place({ filter = "haze" },
    fill("M-155-110H155L125 85Q0 125-125 85z", "url(#uplight)", 0.6),
    svg.times(7, function(i)
        return svg.place({ x = 34 * (i - 4) }, fill("M-3-90H3V90H-3z", "url(#uplight)"))
    end)
), { density = 0.5 })
