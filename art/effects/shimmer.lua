-- The golden shimmer over a gift: two comets circle it while stars wink in turn.

local art, svg, ease = require "art", require "svg", require "ease"
local sky = require "scenes.lib.sky"

local size, orbit = 72, 27
local gold = "#ffc850"

-- Where each star winks, and how large. They take their turns in this order.
local stars = { { -16, -15, 10 }, { 19, 9, 8 }, { -7, 19, 6 }, { 13, -19, 11 }, { -21, 5, 7 }, { 3, -3, 8 } }

local function comet(turn)
    local tail = svg.times(30, function(i)
        local left = 1 - i / 31
        return svg.place({ rotate = -3 * i },
            svg.tag("circle", { cy = -orbit, r = 0.3 + 1.1 * left, fill = gold, opacity = 0.7 * left }))
    end)
    return svg.place({ rotate = 360 * turn }, tail, sky.glint(0, -orbit, 8, gold, 1))
end

local function winking(t)
    return svg.times(#stars, function(i)
        local x, y, largest = table.unpack(stars[i])
        local age = ease.within((t - i / #stars) % 1, 0, 0.4)
        local shine = ease.pulse(age)
        return shine > 0.02 and svg.place({ x = x, y = y, rotate = 60 * (age - 0.5) }, sky.glint(0, 0, largest * shine, gold, 1))
    end)
end

-- In half a turn the comets change places, which closes the loop.
art.sheet("animation/gift_animate", "pvr.ccz", { density = 2 }):frames("gift_animate (%d).png", 25, size, size, function(t)
    return comet(t / 2) .. comet(t / 2 + 0.5) .. winking(t)
end)

art.sheet("animation/item_anim", "pvr.ccz"):frames("item_wink_%d.png", 6, size, size, winking)
