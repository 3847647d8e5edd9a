-- The asteroid belt: ochre dust, and rocks that grow and darken as they come nearer. The near ones
-- keep to the edges, where nobody will try to shoot them.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, sky = require "paint", require "scenes.lib.sky"
local between = paint.between

local belt = scene.new(2)
local dust = "#1c130e"

--- A stream of rocks that winds once from side to side down the tile.
local function stream(count, spread, smallest, largest, color)
    return svg.times(count, function()
        local y = between(-0.5, 0.5) * (scene.height - 2 * largest)
        local x = 150 * math.sin(2 * math.pi * y / scene.height) + spread * (math.random() - math.random())
        return sky.rock(x, y, smallest + (largest - smallest) * math.random() ^ 3, color)
    end)
end

belt:back(
    scene.seamless(function(width, height)
        return paint.box(width, height, "#0b0810") .. sky.nebula(width, height, 31, "#26160f", "#402814", "#624420")
    end),
    sky.stars(scene.width, scene.height, 380, 0.5),
    svg.place({ opacity = 0.7 }, stream(420, 210, 1, 4, "#6c5238")),
    scene.hazed(dust, 0.55, sky.stony(14, stream(110, 300, 4, 17, "#8c6c4c"))))

-- Lit rocks stay clear of the tile's ends, where their lighting would show a seam.
belt:sprite("mg_1.png", scene.width, scene.height, 1, scene.hazed(dust, 0.4, sky.stony(60, sky.rocks("#80664e", {
    { -300, -440, 105 }, { -205, -345, 34 }, { 305, -230, 90 }, { 262, -120, 38 }, { -318, 20, 62 },
    { 290, 240, 135 }, { 195, 385, 30 }, { -282, 395, 84 }, { -310, 500, 42 }, { 318, 500, 50 },
}))))

belt:sprite("fg_1.png", scene.width, scene.height, 0.5, paint.blurred(2, scene.hazed("#080506", 0.6,
    sky.stony(90, sky.rocks("#80664e", { { -345, -150, 150 }, { -320, 30, 66 } })))))
