-- The three fighters: level and banked, and in parts for their berserk armatures. Battle shows
-- them at half their size.

local art, svg, craft = require "art", require "svg", require "player.lib.craft"

local size = 320

--- Darkens the wing that dips, on the side `sign`, and lights the one that rises.
local function rolled(model, sign, degrees)
    local function channel(name)
        return svg.tag("feFunc" .. name, { type = "linear", slope = 1 - degrees / 70 })
    end
    local body = craft.whole(model, degrees)
    return svg.place({ scaleX = sign },
        svg.tag("filter", { id = "dim", color_interpolation_filters = "sRGB" },
            svg.tag("feComponentTransfer", {}, channel "R", channel "G", channel "B")),
        svg.tag("linearGradient", { id = "dipping" },
            svg.tag("stop", { offset = 0.45 }), svg.tag("stop", { offset = 0.75, stop_color = "#fff" })),
        svg.tag("mask", { id = "dipped" },
            svg.tag("rect", { x = -size / 2, y = -size / 2, width = size, height = size, fill = "url(#dipping)" })),
        body,
        svg.tag("g", { mask = "url(#dipped)", filter = "url(#dim)" }, body))
end

for number, model in ipairs(craft.fighters) do
    local name = "p" .. number
    local stills = art.sheet("player/plane" .. number, "pvr.ccz", { defs = craft.defs })
    stills:frame(name .. ".png", size, size, craft.whole(model), { density = 1.25 })

    -- The "l" frames raise the left wing: they are shown while the fighter moves right.
    for step, degrees in ipairs { 15, 30 } do
        stills:frame(("%s_l%d.png"):format(name, step), size, size, rolled(model, 1, degrees), { density = 0.75 })
        stills:frame(("%s_r%d.png"):format(name, step), size, size, rolled(model, -1, degrees), { density = 0.75 })
    end

    local parts = art.sheet(("player/f%d0"):format(number), "png", { defs = craft.defs, density = 1.25 })
    craft.addParts(parts, "f" .. number, model, size, 1)
    parts:frame(("f%d_aura.png"):format(number), 240, 240, svg.place({ color = model.glow }, svg.use "aura"),
        { density = 0.75 })
end
