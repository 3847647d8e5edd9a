-- An explosion 240 units across, at any moment `t` of its life from 0 to 1.

local svg, ease, paint = require "svg", require "ease", require "paint"
local between, mix, within = paint.between, ease.mix, ease.within

local blast = { size = 240 }

--- Things thrown out all round, each with a bearing and a share of the greatest reach and size.
local function thrown(count)
    local things = {}
    for i = 1, count do
        things[i] = { bearing = 360 * (i + between(-0.4, 0.4)) / count, reach = between(0.55, 1), size = between(0.55, 1) }
    end
    return function(draw)
        return svg.times(count, function(i) return svg.place({ rotate = things[i].bearing }, draw(things[i])) end)
    end
end

local lobes, tongues, sparks, shards = thrown(8), thrown(7), thrown(22), thrown(8)

local function puff(x, radius, density)
    return svg.place({ x = x }, paint.disc(radius * 1.1,
        { { 0, "#fff", density }, { 0.5, "#fff", density * 0.62 }, { 0.82, "#fff", density * 0.13 }, { 1, "#fff", 0 } }))
end

--- The ball cools from its heart outwards, so that it tears into separate rags of flame.
local function fire(t)
    local heat, torn = 1 - within(t, 0.08, 0.82), within(t, 0.1, 0.7)
    return svg.place({ scale = mix(0.42, 1, ease.out(within(t, 0, 0.55))) + 0.1 * t }, paint.burning({
        size = 42, veined = true, octaves = 4, seed = 6, bite = mix(0.42, 0.85, torn), from = 0.1, to = 0.78,
        ramp = { "#50080800", "#8c1410d0", "#e03c10ff", "#ff7c14ff", "#ffb830ff", "#ffe888ff", "#ffffffff" },
    },
        puff(0, 66, heat ^ 2.5),
        lobes(function(lobe) return puff(lobe.reach * mix(42, 72, torn), lobe.size * 46, 0.88 * heat) end),
        tongues(function(tongue)
            return svg.place({ scaleY = 0.35 }, puff(tongue.reach * 66, 38, 0.7 * heat ^ 2))
        end)))
end

local function smoke(t)
    local thickness = within(t, 0.05, 0.3) * (1 - 0.45 * within(t, 0.5, 1))
    return svg.place({ scale = mix(0.6, 1.08, ease.out(t)), rotate = 10 * t, opacity = 1 - within(t, 0.5, 1.05) }, paint.burning({
        size = 50, veined = true, octaves = 3, seed = 2, bite = 0.75, from = 0.08, to = 0.6,
        ramp = { "#18121c00", "#30242ca0", "#5c4848c8", "#907068d0" },
    }, lobes(function(lobe) return puff(lobe.reach * mix(48, 72, t), 26 + lobe.size * 22, 0.9 * thickness) end)))
end

local function flash(t)
    local left = 1 - within(t, 0, 0.24)
    local spike = svg.tag("path", { d = "M0-4L100 0 0 4z", fill = "#fffbe0" })
    return svg.place({ opacity = left }, paint.glow(0, 0, 110, "#ffd890", 1),
        tongues(function(ray) return svg.place({ scale = ray.reach * mix(1.18, 0.8, left) }, spike) end),
        paint.disc(34, { { 0.5, "#fff" }, { 1, "#fff", 0 } }))
end

local function shock(t)
    local age = within(t, 0, 0.5)
    return svg.place({ opacity = (1 - age) ^ 1.4 }, paint.disc(mix(34, 118, ease.out(age)),
        { { 0.7, "#ff8a1e", 0 }, { 0.93, "#ffb860", 0.35 }, { 0.975, "#fff4d8", 0.95 }, { 1, "#ffb860", 0 } }))
end

local function scatter(t)
    local flown = 1 - (1 - t) ^ 2.4
    return shards(function(shard)
        return svg.place({ x = mix(16, 110, flown) * shard.reach, rotate = 600 * t * shard.size, scale = shard.size,
            opacity = within(t, 0.05, 0.2) * (1 - within(t, 0.6, 1)) },
            svg.tag("path", { d = "M-7-3l9-3 5 6-6 5-3-4z", fill = "#302838", stroke = "#ff9440", stroke_width = 1.2 }))
    end) .. sparks(function(spark)
        local left = 1 - within(t, 0.25, 0.4 + 0.6 * spark.size)
        local x = mix(30, 116, flown) * spark.reach
        return svg.place({ x = x, scaleX = mix(1, 0.2, flown), scaleY = left, opacity = left ^ 0.5 },
            svg.tag("path", { d = "M3 0L-3-1.8-34 0-3 1.8z", fill = "#ffe9a0", stroke = "#ff8a1e", stroke_opacity = 0.6 }))
    end)
end

function blast.at(t)
    return svg.join(paint.glow(0, 0, 118, "#ff5a14", 0.7 * (1 - t) ^ 2), smoke(t), shock(t), fire(t), scatter(t), flash(t))
end

return blast
