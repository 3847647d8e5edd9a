-- The enemies' shots: hot, with a white heart and a dark rim. They point up, and hit with the
-- middle of their frame, where the heart is. All are sized for a scale of 1 to 1.2.

local art, svg, ease = require "art", require "svg", require "ease"

local sheet = art.sheet("enemy/bullet", "pvr.ccz", { defs = art.defs("enemy/shots.svg"), density = 1.75 })

-- No blue or cyan: those are the colours of the player's shots and of the diamonds.
local pink, red, orange = "#ff2a92", "#ff2d2d", "#ff8412"
local yellow, lime, violet = "#ffd21e", "#b0f014", "#c247ff"

local function shot(name, shape, color, width, height, scale)
    sheet:frame(name .. ".png", width, height, svg.place({ color = color, scale = scale }, svg.use(shape)))
end

local function orb(name, color, diameter)
    shot(name, "orb", color, 1.8 * diameter, 1.8 * diameter, diameter / 20)
end

-- Still shots, for rows without a quantity.
orb("zd1", pink, 16)
orb("zd2", orange, 16)
orb("zd3", lime, 16)
orb("zd4", violet, 16)
orb("zd5", red, 22)
orb("zd6", yellow, 22)
orb("zd7", pink, 20)
orb("zd8", violet, 32)
orb("zd9", orange, 32)
shot("zd10", "seed", red, 28, 40)
shot("zd11", "seed", lime, 28, 40)
shot("zd12", "needle", violet, 24, 68)
shot("zd13", "needle", yellow, 24, 68)
shot("zd14", "hoop", pink, 46, 46)
shot("zd15", "hoop", lime, 46, 46)
shot("zd16", "dart", pink, 32, 56)
shot("zd17", "dart", orange, 32, 56)
shot("zd18", "crescent", red, 52, 36)
shot("zd19", "crescent", violet, 52, 36)
shot("zd20", "shard", yellow, 30, 42)

--- An animated shot, for rows with the quantity 4.
local function animated(name, color, width, height, draw)
    sheet:frames(name .. "_%d.png", 4, width, height, function(t)
        return svg.place({ color = color }, draw(t))
    end)
end

local function missile(t)
    return svg.place({ y = 11, scaleY = ease.mix(0.7, 1.1, ease.pulse(t + 0.1)) }, svg.use "exhaust")
        .. svg.use "missile"
end

local function plasma(t)
    return svg.place({ scale = 1.6 }, svg.use "glow")
        .. svg.place({ rotate = 60 * t }, svg.use "corona")
        .. svg.place({ scale = ease.mix(1.2, 1.35, ease.pulse(t)) }, svg.use "orb")
        .. svg.place({ rotate = -120 * t }, svg.use "arcs")
end

local function star(t)
    return svg.use "glow" .. svg.place({ rotate = 90 * t }, svg.use "star") .. svg.use "heart"
end

local function comet(t)
    local sway = math.sin(2 * math.pi * t)
    return svg.place({ rotate = 4 * sway, scaleX = t < 0.5 and 1 or -1, scaleY = ease.mix(0.85, 1, ease.pulse(t)) },
        svg.use "tail") .. svg.use "orb"
end

animated("zd21", red, 32, 80, missile)
animated("zd22", pink, 58, 58, plasma)
animated("zd23", lime, 58, 58, plasma)
animated("zd24", yellow, 44, 44, star)
animated("zd25", orange, 40, 88, comet)
