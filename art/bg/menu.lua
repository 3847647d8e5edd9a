-- The calm sky behind every menu. Only its middle 960 units are sure to be seen.

local art, svg = require "art", require "svg"
local paint, sky = require "paint", require "scenes.lib.sky"

local width, height = 640, 1400

local giant = sky.globe(520, "#4cc4ff",
    paint.box(1040, 1040, "#1c4a94"),
    svg.place({ rotate = 20 }, sky.belts(520, { "#1a428a", "#2660ad", "#153572", "#3577bd", "#22408f" })))

art.image("bg/bgUI.jpg", width, height, svg.join(
    paint.box(width, height, "url(#void)"),
    sky.nebula(width, height, 4, "#0e2260", "#164a8c", "#3c94c0"),
    paint.noise(width, height, { size = 380, octaves = 6, seed = 23, from = 0.48, to = 0.85,
        ramp = { "#24125c00", "#3c1f8060", "#7440a890" } }),
    sky.stars(width, height, 900, 0.8),
    svg.place({ x = 190, y = -320, rotate = -28 }, sky.galaxy(80, "#9db8ff")),
    sky.glint(-240, -400, 14, "#6fb8ff", 0.8),
    sky.glint(270, 20, 10, "#6fb8ff", 0.7),
    sky.glint(-90, -590, 11, "#c8a0ff", 0.7),
    svg.place({ x = -225, y = 150 }, sky.moon(44, "#7c8fc0", "#6fa8ff")),
    svg.place({ x = 210, y = 770 }, giant)))
