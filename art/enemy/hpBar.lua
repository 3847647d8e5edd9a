-- The hp bars under wounded enemies: 0 for light craft, 1 for heavy ones. Each is a frame (_0) and
-- a fill (_1) that the game centres on it.

local art, svg = require "art", require "svg"

local function plate(width, height, cut, fill)
    return svg.tag("path", { d = svg.chamfer(width, height, cut), fill = fill })
end

local function hpBar(number, width, height, cells)
    local stem = "enemy/hpBar/hpBar" .. number
    art.image(stem .. "_0.png", width + 6, height + 6, svg.join(
        plate(width + 6, height + 6, 3, "#0b0612"),
        plate(width + 4, height + 4, 2.5, "#a9a3c4"),
        plate(width + 2, height + 2, 1.5, "#0b0612"),
        plate(width, height, 1, "#3a1226")))

    local notches = svg.times(cells - 1, function(i)
        return svg.tag("rect",
            { x = width * (i / cells - 0.5), y = -height / 2, width = 1, height = height, fill = "#3a1226", opacity = 0.6 })
    end)
    local shine = svg.tag("rect", { x = 1 - width / 2, y = -height / 2, width = width - 2, height = 1, fill = "#ffd9c8" })
    art.image(stem .. "_1.png", width, height, plate(width, height, 1, "url(#red)") .. shine .. notches)
end

hpBar(0, 56, 4, 4)
hpBar(1, 112, 6, 8)
