-- The parts of the loading armature: a jump gate that assembles round the moon.

local art, svg, ease = require "art", require "svg", require "ease"

local function disc(radius, paint)
    return svg.tag("circle", { r = radius, fill = ("url(#%s)"):format(paint) })
end

local function star()
    return svg.tag("circle", { cx = math.random(-156, 156), cy = math.random(-346, 346),
        r = 0.6 + 1.2 * math.random() ^ 3, fill = "#cfe6ff", opacity = ease.mix(0.25, 0.9, math.random()) })
end

local function streak(i)
    local tail = math.random(130, 270)
    local head = tail + math.random(24, 76)
    return svg.place({ rotate = 360 * (i + math.random()) / 36, opacity = ease.mix(0.4, 1, math.random()) },
        svg.tag("path", { d = ("M0 %dL1.3 %d 0 %d-1.3 %dz"):format(tail, head - 5, head, head - 5),
            fill = i % 3 == 0 and "#fff" or "#6fd6ff" }))
end

local sheet = art.sheet("animation/loading0", "png", { defs = art.defs("loading/gate.svg", "lib/plating.svg") })
sheet:frame("gate_mist.png", 1000, 1000, disc(500, "gateMist"), { density = 0.25 })
sheet:frame("gate_stars.png", 320, 700, svg.times(70, star))
sheet:frame("gate_streaks.png", 700, 700, svg.times(36, streak), { density = 0.7 })
sheet:frame("gate_field.png", 390, 390, disc(195, "gateField"), { density = 0.5 })
sheet:frame("gate_halo.png", 570, 570, svg.use "gateHalo", { density = 0.8 })
sheet:frame("gate_dial.png", 320, 320, svg.use "gateDial", { density = 1.25 })
sheet:frame("gate_arc.png", 230, 120, svg.use "gateArc", { density = 1.5 })
sheet:frame("gate_moon.png", 260, 210, svg.use "moon", { density = 1.5 })
sheet:frame("gate_word.png", 480, 80, svg.use "loadingWord", { density = 1.5 })
sheet:frame("gate_pip.png", 56, 28, svg.use "loadingPip", { density = 1.5 })
sheet:frame("gate_flash.png", 400, 400,
    disc(200, "gateFlash") .. svg.place({ scaleY = 0.04 }, disc(200, "gateFlash")), { density = 0.5 })
