-- The fighter's shots. All fly upwards, and are cool in colour so that the enemy's hot ones stand out.
-- A shot hits with its centre only, so the wide ones suit guns that fire several abreast.
-- Sizes are in units at scale 1. A texture with a count of frames needs that `quantity` in its gun.
--
--  texture            size            frames  look, and the gun that it was drawn for
--  jt1 .. jt5         32..120 x 72..110  -    a whole salvo of 2 to 5 cyan darts in one picture; body 1
--  bolt1 .. bolt5     20..52 x 68..110   -    one cyan dart, heavier at each level; body model 1
--  needle1 .. needle5 16..44 x 88..120   -    azure needles for tight, fast streams; body model 2
--  wave1 .. wave5     52..132 x 36..88   -    violet crescents, wide and slow; body model 3
--  z201, zb201        16 x 44, 28 x 64   -    mint darts and their berserk form; wingman model 1
--  arrow1 .. arrow3   32..52 x 44..84    -    azure chevrons (3 is berserk); wingman model 2
--  shard1 .. shard3   22..52 x 48..84    -    ice crystals (3 is berserk); spreads and rings
--  feather1 .. 3      26..60 x 56..92    -    prismatic feathers (3 is berserk); wingman model 3
--  ff1, ff2, ff3      24 x 64            2    rocket, homing seeker, torpedo; weapon model 1
--  ffb                40 x 84            2    the berserk torpedo, in a bow wave
--  orb1 .. orb3       36, 48, 68 square  4    whirling plasma (3 is berserk); homing or wobbling
--  blade1 .. blade3   44, 60, 84 square  4    spinning blades (3 is berserk); shots that pierce
--  arc1, arc2         30 x 84, 44 x 116  3    lightning (2 is berserk)

local art, svg = require "art", require "svg"

local cyan, azure, violet, mint, ice = "#27d3ff", "#3f8cff", "#9a72ff", "#2ff0b4", "#6cc8ff"

local sheet = art.sheet("player/bullet", "pvr.ccz", { defs = art.defs("player/shots.svg"), density = 1.5 })

local function shot(shape, color, how)
    how = how or {}
    how.color = color
    return svg.place(how, svg.use(shape))
end

--- Two of a shape, one each side of the line of flight.
local function pair(shape, color, how) return svg.mirrored(shot(shape, color, how)) end

local function glowing(...) return svg.place({ filter = "bloom" }, ...) end

--- Our shots are translucent, so that the enemy's stay the brightest thing on the screen; the big
--- ones, which come in crowds, more so.
local function veiled(width, height, body)
    return svg.place({ opacity = width * height > 3500 and 0.66 or 0.84 }, body)
end

local function still(name, width, height, ...)
    sheet:frame(name .. ".png", width, height, veiled(width, height, glowing(...)))
end

local function animated(name, count, width, height, draw)
    sheet:frames(name .. "_%d.png", count, width, height, function(t, i) return veiled(width, height, draw(t, i)) end)
end

local function twinkle(y, scale) return shot("twinkle", nil, { y = y, scale = scale }) end

still("jt1", 32, 72, pair("dart", cyan, { x = 6, scale = 0.9 }))
still("jt2", 48, 76, pair("dart", azure, { x = 13, y = 7, scale = 0.85 }), shot("dart", cyan, { y = -3, scale = 1.1 }))
still("jt3", 72, 84, pair("dart", azure, { x = 23, y = 10, scale = 0.9 }), pair("dart", cyan, { x = 8, y = -3, scale = 1.2 }))
still("jt4", 92, 100, pair("dart", azure, { x = 33, y = 17, scale = 0.9 }),
    pair("dart", cyan, { x = 19, y = 6, scale = 1.15 }), shot("spear", cyan))
still("jt5", 120, 110, shot("crescent", azure, { y = 6, scale = 1.5, opacity = 0.55 }),
    pair("needle", violet, { x = 48, y = 20, scale = 0.8 }), pair("spear", azure, { x = 27, y = 10, scale = 0.9 }),
    shot("spear", cyan, { scaleX = 1.5, scaleY = 1.1 }), twinkle(-32, 1.7))

still("bolt1", 20, 68, shot("dart", cyan))
still("bolt2", 24, 80, shot("dart", cyan, { scale = 1.25 }))
still("bolt3", 32, 88, pair("needle", azure, { x = 8, y = 12, scale = 0.6 }), shot("dart", cyan, { scale = 1.35 }))
still("bolt4", 36, 100, shot("spear", cyan))
still("bolt5", 52, 110, shot("chevron", violet, { y = 22, scale = 1.1 }), shot("chevron", azure, { y = 2, scale = 1.4 }),
    shot("spear", cyan, { scaleX = 1.3, scaleY = 1.1 }), twinkle(-32, 1.6))

still("needle1", 16, 88, shot("needle", azure))
still("needle2", 20, 96, shot("needle", azure, { scaleX = 1.5, scaleY = 1.1 }))
still("needle3", 26, 100, pair("needle", azure, { x = 4, scaleX = 1.2, scaleY = 1.15 }))
still("needle4", 32, 110, pair("needle", azure, { x = 7, y = 10 }), shot("needle", cyan, { scaleX = 1.7, scaleY = 1.3 }))
still("needle5", 44, 120, pair("needle", violet, { x = 12, y = 16 }), shot("needle", azure, { scaleX = 3, scaleY = 1.4 }),
    svg.times(3, function(i)
        return svg.tag("ellipse", { cy = 17 * i - 38, rx = 18 - 3 * i, ry = 3.5, fill = "none", stroke = ice,
            stroke_width = 1.5, opacity = 1.1 - 0.25 * i })
    end), twinkle(-36, 1.6))

still("wave1", 52, 36, shot("crescent", violet, { scale = 0.6 }))
still("wave2", 68, 44, shot("crescent", violet, { scale = 0.8 }))
still("wave3", 84, 60, shot("crescent", azure, { y = 12, scale = 0.65 }), shot("crescent", violet, { y = -6 }))
still("wave4", 100, 72, shot("crescent", azure, { y = 14, scale = 0.85 }),
    shot("crescent", violet, { y = -6, scale = 1.2 }), shot("shard", ice, { y = -10 }))
still("wave5", 132, 88, shot("crescent", cyan, { y = 26, scale = 0.75 }), shot("crescent", azure, { y = 10, scale = 1.2 }),
    shot("crescent", violet, { y = -8, scale = 1.65 }), shot("spear", violet, { scale = 0.9 }), twinkle(-27, 1.5))

still("z201", 16, 44, shot("dart", mint, { scale = 0.65 }))
still("zb201", 28, 64, pair("needle", cyan, { x = 7, y = 10, scale = 0.5 }), shot("spear", mint, { scale = 0.62 }))

still("arrow1", 32, 44, shot("chevron", azure, { scale = 0.75 }))
still("arrow2", 38, 60, shot("chevron", azure, { y = 10, scale = 0.7 }), shot("chevron", cyan, { y = -8, scale = 0.95 }))
still("arrow3", 52, 84, shot("chevron", violet, { y = 21, scale = 0.8 }), shot("chevron", azure, { y = 4, scale = 1.1 }),
    shot("chevron", cyan, { y = -15, scale = 1.4 }), shot("needle", ice))

still("shard1", 22, 48, shot("shard", ice, { scale = 0.85 }))
still("shard2", 36, 64, pair("shard", azure, { x = 8, y = 8, rotate = 14, scale = 0.6 }), shot("shard", ice, { scale = 1.1 }))
still("shard3", 52, 84, pair("shard", violet, { x = 12, y = 8, rotate = 20, scale = 0.95 }),
    shot("shard", cyan, { scale = 1.5 }), twinkle(-18, 1.5))

still("feather1", 26, 56, shot("feather", mint, { scale = 0.85 }))
still("feather2", 40, 72, pair("feather", azure, { x = 8, y = 8, rotate = 12, scale = 0.7 }), shot("feather", mint, { scale = 1.1 }))
still("feather3", 60, 92, pair("feather", violet, { x = 17, y = 14, rotate = 26, scale = 0.8 }),
    pair("feather", cyan, { x = 9, y = 4, rotate = 12, scale = 1.1 }), shot("feather", mint, { scale = 1.4 }), twinkle(-24, 1.4))

local function missile(shape, color, frame)
    return svg.place({ y = -6 }, glowing(shot("dart", color, { y = 16 + 3 * frame, scaleX = 1.1 - 0.15 * frame,
        scaleY = 0.4 + 0.1 * frame })), shot(shape, color))
end

animated("ff1", 2, 24, 64, function(_, i) return missile("rocket", cyan, i) end)
animated("ff2", 2, 24, 64, function(_, i) return missile("seeker", mint, i) end)
animated("ff3", 2, 24, 64, function(_, i) return missile("torpedo", violet, i) end)
animated("ffb", 2, 40, 84, function(_, i)
    return glowing(shot("crescent", cyan, { y = -18, scaleX = 0.42 + 0.03 * i, scaleY = 1.5 }))
        .. svg.place({ scale = 1.15 }, missile("torpedo", cyan, i))
end)

--- `count` of a shape around the centre, turned by the fraction `t` of the step between two.
local function wheel(shape, color, count, t, scale)
    return svg.times(count, function(i) return shot(shape, color, { rotate = (i + t) * 360 / count, scale = scale }) end)
end

for level, size in ipairs { 36, 48, 68 } do
    local color, scale = ({ cyan, azure, violet })[level], size / 38
    animated("orb" .. level, 4, size, size, function(t)
        return glowing(svg.tag("circle", { r = 9 * scale, fill = color, opacity = 0.5 }),
            wheel("whorl", color, 2, t, scale), level > 1 and wheel("whorl", cyan, 3, -t, 0.6 * scale),
            svg.place({ rotate = 90 * t }, twinkle(0, 0.8 * scale)))
    end)
end

for level, size in ipairs { 44, 60, 84 } do
    local color, scale = ({ mint, cyan, azure })[level], size / 62
    animated("blade" .. level, 4, size, size, function(t)
        return glowing(svg.tag("circle", { r = 22 * scale, fill = color, opacity = 0.12 }),
            wheel("vane", color, 2 * level + 1, -t, scale),
            svg.tag("circle", { r = 5 * scale, fill = "none", stroke = "#fff", stroke_width = 1.5 }))
    end)
end

local function lightning(reach, length, color, width)
    local path = ("M0 %g"):format(-length / 2) .. svg.times(8, function(i)
        return ("L%.1f %g"):format((-1) ^ i * reach * math.random() * math.sin(i * math.pi / 8), length * (i / 8 - 0.5))
    end)
    return svg.tag("g", { fill = "none", stroke_linejoin = "round" },
        svg.tag("path", { d = path, stroke = color, stroke_width = width, mask = "url(#fading)" }),
        svg.tag("path", { d = path, stroke = "url(#heart)", stroke_width = width / 2.5 }))
end

animated("arc1", 3, 30, 84, function() return glowing(lightning(9, 72, azure, 4), twinkle(-32, 0.8)) end)
animated("arc2", 3, 44, 116, function()
    return glowing(lightning(17, 90, violet, 3), lightning(11, 100, cyan, 5.5), twinkle(-43, 1.4))
end)
