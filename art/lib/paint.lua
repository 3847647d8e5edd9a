-- Paints that are made to measure: gradients, noise and lit relief. Each call brings its own
-- definition along, under a fresh id.

local svg = require "svg"

local paint = {}

local issued = 0

--- A definition and the `url(#id)` that refers to it.
function paint.define(element, attributes, ...)
    issued = issued + 1
    attributes.id = "made" .. issued
    return svg.tag(element, attributes, ...), ("url(#%s)"):format(attributes.id)
end

--- A random real number. Recipes are seeded, so a picture is the same at every bake.
function paint.between(low, high)
    return low + (high - low) * math.random()
end

--- Path data through a list of { x, y }, left open.
function paint.line(points)
    return "M" .. svg.times(#points, function(i) return ("%.1f %.1f "):format(table.unpack(points[i])) end)
end

--- A gradient and its url. A stop is { offset, color, opacity }.
function paint.gradient(element, attributes, stops)
    return paint.define(element, attributes, svg.times(#stops, function(i)
        local offset, color, opacity = table.unpack(stops[i])
        return svg.tag("stop", { offset = offset, stop_color = color, stop_opacity = opacity })
    end))
end

--- A disc filled with a radial gradient.
function paint.disc(radius, stops, focus)
    local gradient, url = paint.gradient("radialGradient", focus or {}, stops)
    return gradient .. svg.tag("circle", { r = radius, fill = url })
end

--- A soft light that dies away towards `radius`.
function paint.glow(x, y, radius, color, opacity)
    return svg.place({ x = x, y = y }, paint.disc(radius, {
        { 0, color, opacity }, { 0.25, color, opacity * 0.55 }, { 0.5, color, opacity * 0.22 },
        { 0.75, color, opacity * 0.05 }, { 1, color, 0 },
    }))
end

--- A rectangle around the origin.
function paint.box(width, height, fill)
    return svg.tag("rect", { x = -width / 2, y = -height / 2, width = width, height = height, fill = fill })
end

--- A rectangle around the origin whose gradient runs from left to right.
function paint.across(width, height, stops)
    local gradient, url = paint.gradient("linearGradient", {}, stops)
    return gradient .. paint.box(width, height, url)
end

--- A rectangle around the origin whose gradient runs from top to bottom.
function paint.down(width, height, stops)
    local gradient, url = paint.gradient("linearGradient", { x2 = 0, y2 = 1 }, stops)
    return gradient .. paint.box(width, height, url)
end

function paint.clipped(shape, ...)
    local clip, url = paint.define("clipPath", {}, shape)
    return clip .. svg.tag("g", { clip_path = url }, ...)
end

--- Fragments that show only where `stencil` is bright.
function paint.masked(stencil, ...)
    local everywhere = { maskUnits = "userSpaceOnUse", x = -2000, y = -2000, width = 4000, height = 4000 }
    local mask, url = paint.define("mask", everywhere, stencil)
    return mask .. svg.tag("g", { mask = url }, ...)
end

--- Fragments seen through filter primitives, which may spill by `margin`, a part of their extent.
function paint.filtered(primitives, margin, ...)
    local filter, url = paint.define("filter", {
        x = -margin, y = -margin, width = 1 + 2 * margin, height = 1 + 2 * margin,
        color_interpolation_filters = "sRGB",
    }, primitives)
    return filter .. svg.tag("g", { filter = url }, ...)
end

function paint.blurred(deviation, ...)
    return paint.filtered(svg.tag("feGaussianBlur", { stdDeviation = deviation }), 0.5, ...)
end

--- `grain.size` is the span of the largest features, `grain.stretch` how much taller than wide they
--- are; `grain.veined` gives creases in place of billows.
local function turbulence(grain)
    return svg.tag("feTurbulence", {
        type = grain.veined and "turbulence" or "fractalNoise",
        baseFrequency = ("%g %g"):format(1 / grain.size, 1 / grain.size / (grain.stretch or 1)),
        numOctaves = grain.octaves or 5,
        seed = grain.seed or 1,
        result = "noise",
    })
end

--- Primitives that turn alpha, from `grain.from` to `grain.to`, into the evenly spaced "#rrggbbaa"
--- colours of `grain.ramp`.
local function ramp(grain)
    local gain = 1 / (grain.to - grain.from)
    local row = ("0 0 0 %g %g "):format(gain, -grain.from * gain)
    local channels = svg.times(4, function(channel)
        local values = svg.times(#grain.ramp, function(i)
            return (" %.3f"):format(tonumber(grain.ramp[i]:sub(2 * channel, 2 * channel + 1), 16) / 255)
        end)
        return svg.tag("feFunc" .. ("RGBA"):sub(channel, channel), { type = "table", tableValues = values:sub(2) })
    end)
    return svg.tag("feColorMatrix", { values = row:rep(4):sub(1, -2) }) .. svg.tag("feComponentTransfer", {}, channels)
end

--- A rectangle of coloured noise: gas, cloud, frost or embers.
function paint.noise(width, height, grain)
    return paint.filtered(turbulence(grain) .. ramp(grain), 0, paint.box(width, height))
end

--- Fragments whose outlines are pushed about by up to `grain.reach`.
function paint.warped(grain, ...)
    return paint.filtered(turbulence(grain) .. svg.tag("feDisplacementMap", {
        ["in"] = "SourceGraphic", in2 = "noise", scale = grain.reach, xChannelSelector = "A", yChannelSelector = "G",
    }), 0.25, ...)
end

--- Fragments as rough solids lit from the upper left: `grain.round` is the width of their rounded
--- edge, `grain.rough` the share of noise in their height, and `grain.depth` that height.
function paint.relief(grain, ...)
    local rough = grain.rough or 1
    return paint.filtered(svg.join(
        turbulence(grain),
        svg.tag("feGaussianBlur", { ["in"] = "SourceAlpha", stdDeviation = grain.round or 0 }),
        svg.tag("feComposite", { in2 = "noise", operator = "arithmetic", k2 = 1 - rough, k3 = rough }),
        svg.tag("feDiffuseLighting", { surfaceScale = grain.depth, diffuseConstant = 1.15 },
            svg.tag("feDistantLight", { azimuth = 225, elevation = 38 })),
        svg.tag("feComposite", { in2 = "SourceGraphic", operator = "arithmetic", k1 = 0.85, k3 = 0.15 }),
        svg.tag("feComposite", { in2 = "SourceAlpha", operator = "in" })), 0.1, ...)
end

--- Fragments that are made of white only by their opacity, coloured by how dense they are, and
--- eaten into by `grain.bite` of noise: fire and smoke.
function paint.burning(grain, ...)
    return paint.filtered(svg.join(
        turbulence(grain),
        svg.tag("feComposite",
            { in2 = "SourceAlpha", operator = "arithmetic", k1 = 2 * grain.bite, k3 = 1 - grain.bite }),
        ramp(grain)), 0, ...)
end

return paint
