-- The lights of strengthening and advancing. They are drawn additively, over an item's frame.

local art, svg, ease, paint = require "art", require "svg", require "ease", require "paint"

local sheet = art.sheet("animation/ConsolidateEffect", "png", { defs = art.defs("ui/kit.svg") })

local function stroke(path, color, width, opacity)
    return svg.tag("path", {
        d = path, fill = "none", stroke = color, stroke_width = width, opacity = opacity, stroke_linecap = "round",
    })
end

--- A white line in a haze of `color`.
local function lit(path, color, width, opacity)
    return svg.place({ opacity = opacity },
        svg.place({ filter = "haze" }, stroke(path, color, 3 * width)),
        stroke(path, color, 1.8 * width, 0.7), stroke(path, "#fff", 0.7 * width))
end

--- A spark with four soft rays, which reach `across` sideways and `up` the other way.
local function flare(across, up, color)
    return svg.join(
        paint.glow(0, 0, up, color, 0.9),
        svg.place({ scaleY = 0.07 }, paint.glow(0, 0, across, "#fff", 1.8)),
        svg.place({ scaleX = 0.09 }, paint.glow(0, 0, up, "#fff", 1.8)),
        paint.glow(0, 0, up / 3, "#fff", 1.5))
end

local function motes(count)
    local list = {}
    for i = 1, count do
        list[i] = { angle = 360 * (i + paint.between(-0.4, 0.4)) / count, reach = paint.between(0.6, 1) }
    end
    return list
end

-- A piece gains power: streaks rush in, the frame flashes, and a golden wave breaks from it.
local streaks = motes(16)
sheet:frames("CE_000%d.png", 9, 240, 240, function(t)
    local gather, burst = ease.within(t + 0.1, 0, 0.45), ease.within(t, 0.3, 1)
    local flash = t < 0.3 and 0.7 * ease.into(gather) or (1 - burst) ^ 2
    local wave = ease.mix(100, 196, ease.out(burst))
    return svg.join(
        paint.glow(0, 0, 118, "#ffb02e", flash), paint.glow(0, 0, 70, "#fff", flash),
        lit(svg.chamfer(98, 98, 14), "#ffc93a", 3, flash),
        t > 0.3 and lit(svg.chamfer(wave, wave, wave * ease.mix(0.14, 0.29, burst)), "#ffa020", 4 * (1.1 - burst), 1 - burst),
        svg.times(#streaks, function(i)
            local streak = streaks[i]
            if t < 0.3 then
                local from = ease.mix(112, 56, gather) * ease.mix(0.7, 1, streak.reach)
                return svg.place({ rotate = streak.angle }, lit(("M0 %gv%g"):format(from, -10 - 18 * gather), "#35d0ff", 1.8, gather + 0.2))
            end
            return svg.place({ rotate = streak.angle }, svg.place({
                y = ease.mix(44, 112, ease.out(burst)) * streak.reach, rotate = -streak.angle,
                scale = 1.2 * streak.reach * (1.1 - burst),
            }, paint.glow(0, 0, 12, "#ffc93a", 0.9), svg.use "glint"))
        end),
        t > 0.3 and svg.place({ opacity = 1 - burst }, flare(120, ease.mix(110, 30, burst), "#ffc93a")))
end)

-- An item is used up: its frame whirls shut and leaves a spark.
local dust = motes(12)
sheet:frames("CEC_000%d.png", 10, 150, 150, function(t)
    local shrink, spark = ease.smooth(ease.within(t, 0, 0.75)), ease.pulse(ease.within(t, 0.45, 1.05))
    local side = ease.mix(104, 8, shrink)
    return svg.join(
        paint.glow(0, 0, ease.mix(74, 40, shrink), "#35d0ff", 1 - t),
        t < 0.75 and svg.place({ rotate = 135 * ease.into(shrink) },
            svg.tag("path", { d = svg.chamfer(side, side, side / 7), fill = "#bfefff", opacity = 0.65 - 0.4 * shrink }),
            lit(svg.chamfer(side, side, side / 7), "#35d0ff", 2.5, 1)),
        svg.times(#dust, function(i)
            local radius = ease.mix(68, 4, t) * dust[i].reach
            return svg.place({ rotate = dust[i].angle + 200 * t },
                stroke(("M0 %gq%g 0 %g %g"):format(radius, radius / 5, radius / 2.5, -radius / 10), "#c9f6ff", 2, ease.pulse(t)))
        end),
        spark > 0 and flare(75 * spark, 70 * spark, "#35d0ff"))
end)

sheet:frame("CE_arrow.png", 170, 90, svg.join(
    svg.place({ x = 10, scaleY = 0.45 }, paint.glow(0, 0, 75, "#ffb02e", 0.8)),
    svg.times(4, function(i)
        return lit(("M%g %gl%g %gl%g %g"):format(30 * i - 84, -6 * i - 4, 5 * i + 6, 6 * i + 4, -5 * i - 6, 6 * i + 4),
            "#ffc93a", 1.2 * i, i / 4)
    end)))
