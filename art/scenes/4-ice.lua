-- Low over a frozen sea at night: cracked floes under an aurora, and bergs that drift by above them.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, sky = require "paint", require "scenes.lib.sky"
local between = paint.between

local ice = scene.new(4)
local night = "#081a2c"

--- What is left of a convex polygon on `own`'s side of the line halfway to `other`.
local function nearer(polygon, own, other)
    local dx, dy = other[1] - own[1], other[2] - own[2]
    local limit = (dx * (own[1] + other[1]) + dy * (own[2] + other[2])) / 2 - own.gap * math.sqrt(dx * dx + dy * dy)
    local kept = {}
    for i, from in ipairs(polygon) do
        local to = polygon[i % #polygon + 1]
        local a, b = from[1] * dx + from[2] * dy - limit, to[1] * dx + to[2] * dy - limit
        if a <= 0 then table.insert(kept, from) end
        if a * b < 0 then
            local t = a / (a - b)
            table.insert(kept, { from[1] + t * (to[1] - from[1]), from[2] + t * (to[2] - from[2]) })
        end
    end
    return kept
end

--- A polygon whose straight sides are broken into short, uneven ones.
local function chipped(polygon)
    local points = {}
    for i, from in ipairs(polygon) do
        local to = polygon[i % #polygon + 1]
        local dx, dy = to[1] - from[1], to[2] - from[2]
        local steps = 1 + math.sqrt(dx * dx + dy * dy) // 13
        for step = 0, steps - 1 do
            local t = step / steps
            table.insert(points, { from[1] + t * dx + between(-1.5, 1.5), from[2] + t * dy + between(-1.5, 1.5) })
        end
    end
    return points
end

--- The outlines of pack ice that tiles. The floes shrink and part along a winding lead of open water.
local function floes()
    local seeds = {}
    while #seeds < 200 do
        local x, y = between(-400, 400), between(-0.5, 0.5) * scene.height
        local broken = math.exp(-((x - 130 * math.sin(2 * math.pi * y / scene.height)) / 110) ^ 2)
        if math.random() < 0.1 + broken then table.insert(seeds, { x, y, gap = 1.2 + broken * between(2, 17) }) end
    end
    local outlines = {}
    for _, own in ipairs(seeds) do
        local polygon = { { -420, -900 }, { 420, -900 }, { 420, 900 }, { -420, 900 } }
        for _, other in ipairs(seeds) do
            for tile = -1, 1 do
                if other ~= own then polygon = nearer(polygon, own, { other[1], other[2] + tile * scene.height }) end
            end
        end
        if #polygon > 2 then table.insert(outlines, paint.line(chipped(polygon)) .. "z") end
    end
    return outlines
end

local outlines = floes()
local tones = { "#24507c", "#2c5c88", "#1e466e", "#34668e" }
local function pack(attributes)
    return svg.times(#outlines, function(i)
        attributes.d = outlines[i]
        return svg.tag("path", attributes)
    end)
end
local tops = svg.times(#outlines, function(i) return svg.tag("path", { d = outlines[i], fill = tones[i % #tones + 1] }) end)
local sea = scene.wrapped(
    pack { fill = "none", stroke = "#0c6c94", stroke_width = 12, stroke_opacity = 0.25, stroke_linejoin = "round" },
    svg.place({ x = 2, y = 4 }, pack { fill = "#0b2238" }),
    svg.place({ x = -0.8, y = -1 }, pack { fill = "#88c0e4" }),
    tops)

ice:back(scene.seamless(function(width, height)
    return svg.join(
        paint.relief({ size = 90, depth = 5, seed = 2 }, paint.box(width, height, "#020c24"), sea),
        paint.noise(width, height, { size = 190, stretch = 0.6, seed = 9, from = 0.35, to = 0.8,
            ramp = { "#040c28a8", "#08183860", "#5c8cb828" } }),
        paint.noise(width, height, { size = 420, veined = true, octaves = 2, seed = 5, from = 0.02, to = 0.22,
            ramp = { "#30b0a01c", "#3070b010", "#3070b000" } }))
end))

--- A berg seen from above: rings of facets that rise to a peak, each as bright as it faces the light.
local function berg(x, y, radius)
    local foot, shoulder = sky.lump(radius, 17, 0.4), {}
    for i, point in ipairs(foot) do
        local inwards = between(0.4, 0.75)
        shoulder[i] = { point[1] * inwards - radius * 0.06, point[2] * inwards - radius * 0.1 }
    end
    local function facet(facing, ...)
        local light = math.max(0, 0.42 + 0.42 * facing + between(-0.16, 0.16))
        local color = ("rgb(%d,%d,%d)"):format(10 + 120 * light // 1, 50 + 150 * light // 1, 112 + 140 * light // 1)
        return svg.tag("path", { d = paint.line { ... } .. "z", fill = color, stroke = color })
    end
    local facets = svg.times(#foot, function(i)
        local j, facing = i % #foot + 1, math.cos(2 * math.pi * (i + 0.5) / #foot - 1.25 * math.pi)
        return facet(facing - 0.2, foot[i], foot[j], shoulder[i]) .. facet(facing, foot[j], shoulder[j], shoulder[i])
            .. facet(0.7 * facing + 0.25, shoulder[i], shoulder[j], { -0.1 * radius, -0.16 * radius })
    end)
    local shadow = svg.tag("path", { d = paint.line(foot) .. "z", fill = "#01060e", fill_opacity = 0.8 })
    return svg.place({ x = x, y = y },
        svg.place({ x = 0.16 * radius, y = 0.26 * radius }, paint.blurred(radius / 16, shadow)),
        scene.hazed(night, 0.3, paint.relief({ size = 46, depth = 2 },
            paint.warped({ size = 34, reach = 11, octaves = 3 }, facets))))
end

ice:sprite("mg_1.png", 520, 560, 1, berg(-30, -50, 190), berg(110, 120, 90))
ice:sprite("mg_2.png", 440, 760, 1,
    berg(40, -210, 125), berg(-50, -50, 150), berg(30, 150, 140))
