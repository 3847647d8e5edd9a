-- Lights that turn and twinkle over the menus, and the images of the menus' particles.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"

local defs = art.defs("ui/kit.svg") .. [[
<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="140">
  <stop stop-color="#fff"/><stop offset=".35" stop-color="#ffe27a" stop-opacity=".85"/>
  <stop offset="1" stop-color="#ff9a1e" stop-opacity="0"/>
</radialGradient>]]
local sheet = art.sheet("animation/ui_animate", "pvr.ccz", { defs = defs })

-- The sunburst behind the gift pack's button; at a tenth of its size it is a sparkle.
sheet:frame("gift_light.png", 280, 280, svg.join(
    svg.tag("circle", { r = 105, fill = "url(#fire)", opacity = 0.45 }),
    svg.place({ filter = "bloom" }, svg.times(16, function(i)
        local ray = i % 2 == 0 and "M0 0L-15-140H15z" or "M0 0L-6-60 0-125 6-60z"
        return svg.place({ rotate = 22.5 * i }, plate.fill(ray, "url(#ray)"))
    end)),
    svg.tag("circle", { r = 70, fill = "url(#whiteGlow)" })
), { density = 0.75 })

-- Shown at four times its size.
sheet:frame("diamond_star.png", 10, 10,
    svg.tag("circle", { r = 4.5, fill = "url(#halo)" }) .. svg.place({ scale = 0.5 }, svg.use "glint"),
    { density = 6 })

art.image("cui/newui/spark.png", 32, 32,
    svg.tag("circle", { r = 14, fill = "url(#whiteGlow)" }) .. svg.place({ scale = 1.6 }, svg.use "glint"),
    { defs = defs })
