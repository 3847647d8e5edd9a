-- The dying sun: a dull red giant, its loops of gas, and the worlds that it has burnt. Hostile shots
-- are hot too, so nothing here comes near their brightness.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, sky = require "paint", require "scenes.lib.sky"
local between = paint.between

local sun = scene.new(5)
local smoke = "#180608"

local function giant(radius)
    local side = 2 * radius
    local loops = svg.times(9, function(i)
        local span, rise = between(18, 48), between(50, 130)
        return svg.place({ rotate = 172 + 19 * i + between(-6, 6) }, svg.times(12, function()
            local wide, high = span * between(0.4, 1.2), rise * between(0.4, 1.15)
            return svg.tag("path", {
                d = ("M%g %gc%g %g %g %g %g 0"):format(-wide, 10 - radius, -wide, -high, 3 * wide, -high, 2 * wide),
                fill = "none", stroke = "#a03c14", stroke_width = between(1, 7), stroke_opacity = 0.2,
            })
        end))
    end)
    return svg.join(
        paint.disc(radius * 1.6,
            { { 0.6, "#a8380e", 0.75 }, { 0.67, "#7c200c", 0.45 }, { 0.8, "#58120c", 0.18 }, { 1, "#58120c", 0 } }),
        paint.blurred(1.5, paint.warped({ size = 44, reach = 14, octaves = 4 }, loops)),
        paint.clipped(svg.tag("circle", { r = radius }),
            paint.noise(side, side, { size = 20, veined = true, octaves = 3, from = 0.03, to = 0.5,
                ramp = { "#380a08ff", "#60180aff", "#84300eff" } }),
            paint.noise(side, side, { size = 130, seed = 12, from = 0.3, to = 0.76,
                ramp = { "#a8501480", "#701c0a00", "#30080840", "#140406f0" } }),
            paint.disc(radius,
                { { 0.4, "#200404", 0.35 }, { 0.85, "#7c240c", 0.15 }, { 0.97, "#a8440f", 0.6 }, { 1, "#c05c18", 0.9 } })))
end

sun:back(
    scene.seamless(function(width, height)
        return paint.box(width, height, "#0c0409") .. sky.nebula(width, height, 71, "#22080e", "#421016", "#70281c")
    end),
    sky.stars(scene.width, scene.height, 340, 0.45),
    svg.place({ x = 385 }, scene.hazed(smoke, 0.3, giant(340))))

--- Black crust with fire in its cracks.
local function crust(side, seed)
    return paint.relief({ size = 50, depth = 9, seed = seed }, paint.box(side, side, "#54403f"))
        .. paint.noise(side, side, { size = 90, veined = true, octaves = 3, seed = seed, from = 0.02, to = 0.15,
            ramp = { "#c86420ff", "#8c240cc0", "#40080800" } })
end

sun:sprite("mg_1.png", 440, 440, 1, scene.hazed(smoke, 0.2,
    svg.place({ scaleX = -1 }, sky.globe(190, "#a8441c", crust(380, 4), sky.craters(190, 50)))))

local bitten = svg.tag("path", { d = "M-200-200H200V-20L120 8 96-22 52 30 20 18 4 74-34 88-26 132-70 200H-200z" })
local rubble = svg.times(26, function(i)
    local out = i / 26
    local x, y = 50 + 120 * out + between(-85, 85), 75 + 190 * out + between(-45, 45)
    return sky.rock(x, y, 4 + between(8, 34) * (1 - out), "#644440")
end)
sun:sprite("mg_2.png", 500, 660, 1, scene.hazed(smoke, 0.2, svg.place({ scaleX = -1, y = -30 },
    paint.glow(30, 50, 170, "#b8440f", 0.8),
    paint.warped({ size = 30, reach = 4 }, paint.clipped(bitten, sky.globe(150, "#a8441c", crust(300, 9), sky.craters(150, 40)))),
    sky.stony(24, rubble))))
