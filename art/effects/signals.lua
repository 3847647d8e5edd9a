-- The warning before a boss, and the countdown after a pause.

local art, svg = require "art", require "svg"
local paint, lettering = require "paint", require "effects.lib.lettering"

local defs = art.defs("effects/banners.svg")

local function notice(text)
    return svg.use "hazardPlate" .. svg.tag("text", {
        x = -1, y = 8, font_size = 24, font_weight = "bold", text_anchor = "middle", fill = "#ffe4dc",
    }, text)
end

--- The two headlines fade into each other, so they differ in nothing but colour.
local function headline(style)
    style.size, style.glow = 62, "#ff2030"
    return lettering("WARNING", style)
end

local warning = art.sheet("animation/warn", "pvr.ccz", { defs = defs, density = 1.5 })
warning:frame("warning_arrow.png", 34, 32, svg.use "hazardArrow")
warning:frame("warning_e.png", 300, 54, notice "BOSS APPROACHING")
warning:frame("warning_c.png", 300, 54, notice "EXTREME DANGER")
warning:frame("warning_img.png", 130, 120, svg.place({ scale = 0.95 }, svg.use "hazardSign"))
warning:frame("warning_white.png", 360, 110, headline { fill = "#fff4ec", outline = "#8c0818" })
warning:frame("warning_black.png", 360, 110, headline { fill = "#1c0208", outline = "#ff4850", rim = "#ffb838" })

--- A dial with one lit arc for each second that is left.
local function dial(seconds)
    local arcs = svg.times(3, function(i)
        local arc = svg.tag("path",
            { d = "M4.6-43.8A44 44 0 0 1 40.2 17.9", fill = "none", stroke = "currentColor", stroke_width = 4.5 })
        return svg.place({ rotate = 120 * (i - 1) }, i > seconds and svg.place({ color = "#1a3870" }, arc)
            or svg.place({ color = "#35b8ff" }, paint.blurred(2, arc)) .. svg.place({ color = "#9beaff" }, arc))
    end)
    return svg.join(
        svg.tag("circle", { r = 49, fill = "url(#glass)", opacity = 0.8 }),
        svg.tag("circle", { r = 49.5, fill = "none", stroke = "#35d0ff", stroke_width = 0.8 }),
        svg.tag("circle",
            { r = 37, fill = "none", stroke = "#35d0ff", stroke_width = 2.5, stroke_dasharray = "0.7 5.757", opacity = 0.6 }),
        arcs,
        lettering(tostring(seconds), { size = 66, fill = "url(#iceLeaf)", outline = "#061030", glow = "#1a7cff" }))
end

art.sheet("animation/num_anim", "pvr.ccz", { defs = defs, density = 2.5 })
    :frames("num%d.png", 3, 104, 104, function(_, seconds) return dial(seconds) end)
