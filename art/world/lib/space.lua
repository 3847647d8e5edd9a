-- Builders for the sky of the world map and of the activities' banners.

local svg = require "svg"

local space = {}

function space.between(low, high) return low + (high - low) * math.random() end

function space.disc(radius, paint, opacity)
    return svg.tag("circle", { r = radius, fill = paint, opacity = opacity })
end

--- A circle's line; with `dashes`, broken into that many, each filling `share` (half) of its turn.
function space.ring(radius, paint, width, opacity, dashes, share)
    local turn = dashes and 2 * math.pi * radius / dashes
    share = share or 0.5
    return svg.tag("circle", {
        r = radius, fill = "none", stroke = paint, stroke_width = width, opacity = opacity,
        stroke_dasharray = turn and ("%.4f %.4f"):format(turn * share, turn * (1 - share)),
    })
end

--- Fragments repeated `count` times around the origin.
function space.around(count, ...)
    local part = svg.join(...)
    return svg.times(count, function(i) return svg.place({ rotate = 360 * i / count }, part) end)
end

--- A box around the origin, filled with what the filter `id` makes.
function space.texture(id, width, height, opacity)
    return svg.tag("rect", {
        x = -width / 2, y = -height / 2, width = width, height = height,
        filter = ("url(#%s)"):format(id), opacity = opacity,
    })
end

--- Stars strewn over a box around the origin, most of them faint.
function space.stars(count, width, height)
    local tints = { "#fff", "#bfe0ff", "#9fc0ff", "#ffe2c0" }
    return svg.times(count, function(i)
        return svg.tag("circle", {
            cx = space.between(-width / 2, width / 2), cy = space.between(-height / 2, height / 2),
            r = 0.5 + math.random() ^ 5, fill = tints[i % #tints + 1], opacity = space.between(0.25, 0.85),
        })
    end)
end

--- The path of a spiral that widens from radius `inner` to `outer` in `turns`.
function space.spiral(inner, outer, turns)
    local steps = 48
    return svg.times(steps + 1, function(i)
        local t = (i - 1) / steps
        local radius, angle = inner * (outer / inner) ^ t, 2 * math.pi * turns * t
        return ("%s%.1f %.1f"):format(i == 1 and "M" or "L", radius * math.cos(angle), radius * math.sin(angle))
    end)
end

return space
