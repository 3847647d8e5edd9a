-- The graveyard: a broken wheel station and a gutted freighter adrift in green gas.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, sky, works = require "paint", require "scenes.lib.sky", require "scenes.lib.works"
local between = paint.between

local wrecks = scene.new(3)
local gas = "#06201f"
local hull = { color = "#4c6c6a", lamp = "#8ce8c0", size = 24, sectors = 17 }

local function scrap(count, width, height, largest)
    return svg.times(count, function()
        local shard = paint.line(sky.lump(1.5 + largest * math.random() ^ 3, 4, 0.7))
        return svg.place({ x = between(-0.5, 0.5) * width, y = between(-0.5, 0.5) * height, rotate = between(0, 360) },
            svg.tag("path", { d = shard .. "z", fill = math.random(3) == 1 and hull.color or "#24403f" }))
    end)
end

--- The fore part of a freighter, torn open astern so that its ribs show.
local function hulk()
    local skin = svg.tag("path",
        { d = "M-22-340h44l42 70 22 110v250l-20 46-14-52-22 74-18-40-26 88-16-110-24 32-12-64-20 26v-250l22-110z" })
    local ribs = svg.times(7, function(i)
        return svg.tag("path", {
            d = ("M%d %dq70 -34 %d 0"):format(-82 + 5 * i, 70 + 30 * i, 164 - 10 * i), fill = "none",
            stroke = "#2e4a48", stroke_width = 7, stroke_dasharray = ("%d %d"):format(math.random(50, 150), 7 * i),
        })
    end)
    local holds = svg.mirrored(svg.place({ x = 96, y = -50 }, works.pipe(34, 200, hull.color, 50)))
    return svg.join(svg.place({ y = 180 }, works.truss(24, 312, "#3a5856")), ribs, holds,
        paint.clipped(skin, works.plating(172, 680, hull),
            svg.place({ y = -90 }, works.pipe(30, 400, hull.color, 66)),
            paint.noise(172, 680, { size = 70, seed = 6, from = 0.52, to = 0.68, ramp = { "#020a0a00", "#020a0ae0" } }),
            works.roundness(172, 680)))
end

wrecks:back(
    scene.seamless(function(width, height)
        return paint.box(width, height, "#030d12") .. sky.nebula(width, height, 52, "#062624", "#0a3c34", "#1e624c")
    end),
    sky.stars(scene.width, scene.height, 480, 0.55),
    scene.hazed(gas, 0.62,
        svg.place({ x = -200, y = -290, rotate = 62, scale = 0.36 }, hulk()),
        svg.place({ x = 215, y = 270, rotate = 200, scaleX = 0.5, scaleY = 0.36 }, works.wheel(200, hull)),
        scrap(170, scene.width, scene.height - 20, 7)))

wrecks:sprite("mg_1.png", 620, 620, 1, scene.hazed(gas, 0.3,
    svg.place({ rotate = 20 }, svg.place({ x = 95, y = -105, rotate = -135 }, works.solarWing(5, 14, "#1c5060", 0.45)),
        works.wheel(240, hull)),
    svg.place({ x = 215, y = -110 }, scrap(50, 150, 240, 16))))

wrecks:sprite("mg_2.png", 480, 760, 1, scene.hazed(gas, 0.3,
    svg.place({ rotate = -22 }, hulk(), svg.place({ y = 230 }, scrap(50, 220, 160, 14)))))

wrecks:sprite("fg_1.png", 300, 720, 0.5, paint.blurred(1.5, scene.hazed("#020c0e", 0.72,
    svg.place({ rotate = 16 }, works.truss(56, 672, hull.color), works.pipe(12, 600, hull.color, 120)))))

wrecks:sprite("fg_2.png", 400, 780, 0.4, scene.wisp(400, 780, "#3c9478", 7))
