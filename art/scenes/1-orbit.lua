-- Home orbit: the fighter leaves a blue world and its dock behind, through the last thin clouds.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, sky, works = require "paint", require "scenes.lib.sky", require "scenes.lib.works"

local orbit = scene.new(1)

local giant = sky.globe(84, "#3f74c8", paint.box(170, 170, "#223c78"),
    svg.place({ rotate = -20 }, sky.belts(84, { "#182c60", "#31559a", "#3d5c94", "#1c2a68" })))

orbit:back(
    scene.seamless(function(width, height)
        return paint.box(width, height, "#050922") .. sky.nebula(width, height, 11, "#0b1a4c", "#14357a", "#2a68a8")
    end),
    sky.stars(scene.width, scene.height, 620, 0.6),
    svg.place({ x = -190, y = 250, rotate = 30, opacity = 0.6 }, sky.galaxy(90, "#8fb0ff")),
    scene.hazed("#081238", 0.3,
        svg.place({ x = 170, y = -300 },
            sky.ringed(giant, { inner = 108, outer = 180, tilt = -20, colors = { "#3c5590", "#2a3c74", "#52689c" } })),
        svg.place({ x = 10, y = -190 }, sky.moon(17, "#56689c", "#3f74c8"))))

local radius = 400
local side = 2 * radius
local lands = { size = 210, octaves = 6, seed = 14, from = 0.44, to = 0.68 }
lands.ramp = { "#12488000", "#145c8880", "#1a6a88ff", "#2c5c4cff", "#224c44ff", "#3c5848ff", "#56604cff" }
local home = sky.globe(radius, "#3c9ce0",
    paint.box(side, side, "#0e3470"),
    paint.noise(side, side, lands),
    svg.place({ rotate = 25 }, paint.noise(side, side,
        { size = 150, stretch = 0.4, octaves = 6, seed = 3, from = 0.5, to = 0.74, ramp = { "#8cb4dc00", "#8cb4dcc0" } })))

orbit:sprite("mg_1.png", 640, 900, 1, scene.hazed("#081238", 0.25,
    svg.place({ x = 20, y = 390 }, home),
    svg.place({ x = -165, y = -130, rotate = -24 },
        svg.mirrored(svg.place({ x = 138, rotate = -90, scale = 0.7 }, works.solarWing(4, 6, "#24488c", 0))),
        works.wheel(92, { color = "#4a5f88", lamp = "#8fdcff", size = 14, sectors = 24 }))))

for i, size in ipairs { { 360, 760 }, { 460, 620 }, { 300, 900 }, { 420, 820 } } do
    orbit:sprite(("fg_%d.png"):format(i), size[1], size[2], 0.4, scene.wisp(size[1], size[2], "#6c9cd8", i))
end
