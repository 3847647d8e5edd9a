-- The pictures of the activity panels. A banner's left half is kept quiet for the activity's name.

local art, svg = require "art", require "svg"
local plate, space = require "ui.lib.plate", require "world.lib.space"
local fill, line = plate.fill, plate.line
local disc, ring, between = space.disc, space.ring, space.between

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "world/sky.svg", "ui/activities.svg")
local sheet = art.sheet("cui/newui/huodong", "png", { defs = defs, density = 1.5 })

local width, height = 580, 120

local function banner(name, sky, light, ...)
    local rim = plate.outline(width, height, 14, 2)
    sheet:frame(name, width, height, svg.join(
        plate.shaded(rim, sky),
        plate.within(rim, space.stars(110, width, height), ...),
        fill(rim, "url(#titleShade)"),
        line(rim, plate.ink, 4), line(rim, light, 1.4, 0.8),
        plate.corners(width, height, line(plate.bracket(14, 2, 10), light, 2.6))))
end

-- The time abyss: an hourglass sinks into a whirlpool ringed like a clock.
banner("banner_abyss.png", { "#0a0c3c", "#101c60", "#0a0c3c" }, "#62e2ff",
    svg.place({ x = 140 },
        svg.place({ rotate = -10 }, svg.place({ scaleY = 0.42 },
            disc(330, "url(#abyss)", 0.45),
            svg.place({ filter = "bloom" },
                space.around(5, line(space.spiral(24, 330, 0.8), "url(#abyss)", 13, 0.7)),
                space.around(7, line(space.spiral(30, 330, 0.8), "url(#abyss)", 3))),
            ring(104, "#ffd98a", 2.5), ring(114, "#ffd98a", 10, 0.8, 60, 0.16), ring(119, "#fff0c0", 22, 1, 12, 0.08),
            ring(134, "#ffd98a", 1.5, 0.8), ring(205, "#8fc8ff", 12, 0.35, 48, 0.4))),
        disc(58, "url(#whiteGlow)"),
        svg.place({ rotate = 16 }, plate.icon("hourglass", 1.05))),
    svg.place({ x = 6, y = -26, rotate = -25, opacity = 0.8 }, plate.icon("icon_clock", 0.6)),
    svg.place({ x = 254, y = 32, rotate = 30, opacity = 0.8 }, plate.icon("icon_clock", 0.75)))

banner("banner_battlefield.png", { "#051c2c", "#0c4c4c", "#58c078", "#d8f090" }, "#6cf0a8", svg.use "battlefield")

-- The dimension rift: space tears open over a grid, and its splinters drift away.
local grid = svg.times(31, function(i)
    return line(("M%g 14L%g 60"):format(130 + 26 * (i - 20), 130 + 70 * (i - 20)), "#e05cff", 0.8, 0.35)
end) .. line("M-290 14h580M-290 20h580M-290 30h580M-290 46h580", "#e05cff", 0.8, 0.35)
local shards = svg.times(18, function(i)
    local side = i % 2 == 0 and 1 or -1
    return svg.place({
        x = 130 + side * between(60, 150), y = side * between(-10, 48), rotate = between(0, 360), scale = between(0.4, 1.2),
    }, svg.use "shard")
end)
banner("banner_rift.png", { "#14062e", "#3c0c5c", "#1a0838" }, "#f08cff",
    space.texture("violetClouds", width, height), grid, svg.place({ x = 130, y = 3 }, svg.use "rift"), shards)
