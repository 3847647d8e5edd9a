-- The lights that mark the next level on the world map. They are white, to be tinted.

local art, ease, svg = require "art", require "ease", require "svg"
local plate, space = require "ui.lib.plate", require "world.lib.space"
local disc, ring = space.disc, space.ring

local defs = art.defs("ui/kit.svg") .. [[
<linearGradient id="shaft" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".7" stop-color="#fff"/></linearGradient>]]
local sheet = art.sheet("animation/item_animat", "pvr.ccz", { defs = defs })

local function shining(...) return svg.place({ filter = "bloom" }, ...) .. svg.join(...) end

-- A reticle around the node's centre. Each part turns by one of its own steps in a loop.
sheet:frames("item_select%d.png", 15, 170, 170, function(t)
    return shining(
        ring(ease.mix(46, 80, ease.out(t)), "#fff", ease.mix(5, 1, t), 0.7 * (1 - t) * ease.within(t, 0, 0.1)),
        svg.place({ rotate = 60 * t }, ring(55, "#fff", 3.5, 0.95, 6, 0.65)),
        svg.place({ rotate = -20 * t }, ring(62, "#fff", 3, 0.55, 36, 0.2)),
        svg.place({ rotate = 45 }, space.around(4,
            svg.place({ y = -68 - 5 * ease.pulse(t) }, plate.fill("M-8-8L0-5 8-8 0 3z", "#fff")))))
end)

-- A shaft of light strikes the node, whose centre is 85 below the frame's, and bursts.
local nodeY = 85
sheet:frames("item_start%d.png", 6, 190, 360, function(t)
    local foot = ease.mix(-20, nodeY, ease.within(t, 0, 0.16))
    local girth = ease.mix(8, 34, ease.within(t, 0, 0.33)) * (1 - 0.92 * ease.within(t, 0.33, 0.84))
    local burst = ease.within(t, 0.1, 0.95)
    local function shaft(half, opacity)
        return plate.fill(("M%g-175H%gV%gq%g %g %g 0z"):format(-half, half, foot, -half, half, -2 * half), "url(#shaft)", opacity)
    end
    local sparks = svg.times(12, function(i)
        return svg.place({ rotate = 30 * i + 9 * (i % 3) },
            svg.place({ y = -ease.mix(24, 62 + 8 * (i % 3), ease.out(burst)), scale = 1 - 0.6 * burst }, svg.use "glint"))
    end)
    return svg.join(
        svg.place({ filter = "haze" }, shaft(girth, 0.7)), shaft(girth / 3),
        svg.place({ y = foot }, disc(ease.mix(30, 92, math.sin(math.pi * burst)), "url(#whiteGlow)", 1 - burst ^ 2)),
        burst > 0 and svg.place({ y = nodeY, opacity = 1 - burst ^ 3 },
            shining(ring(ease.mix(20, 84, ease.out(burst)), "#fff", ease.mix(9, 1, burst))), sparks))
end, { density = 0.75 })
