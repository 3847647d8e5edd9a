-- The ripple under a finger: a spark that opens into two rings and four ticks.

local art, svg, ease = require "art", require "svg", require "ease"

local function ring(radius, width, color, opacity)
    return svg.tag("circle",
        { r = radius, fill = "none", stroke = color, stroke_width = width, opacity = opacity })
end

local sheet = art.sheet("animation/TouchEffect", "png", { density = 1.5 })
sheet:frames("TE_000%d.png", 7, 112, 112, function(t)
    local radius, left = ease.mix(14, 44, ease.out(t)), (1 - t) ^ 1.6
    local ticks = svg.times(4, function(i)
        return svg.place({ rotate = 90 * i + 50 * ease.out(t), opacity = left },
            svg.tag("path", { d = ("M-4 %gh8l-4 7z"):format(-radius - 10), fill = "#dff6ff" }))
    end)
    return svg.join(
        svg.tag("circle", { r = radius + 8, fill = "url(#halo)", opacity = left }),
        svg.place({ filter = "soft" }, ring(radius, 5, "#35d0ff", 0.7 * left)),
        ring(radius, ease.mix(3, 1, t), "#c9f6ff", left),
        ring(radius * ease.mix(0.3, 0.8, t), 1.5, "#35d0ff", left),
        svg.tag("circle", { r = 6 * (1 - ease.within(t, 0, 0.4)), fill = "#fff" }),
        ticks)
end)
