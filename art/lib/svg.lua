-- Small builders for the SVG fragments that recipes put together.

local svg = {}

local function text(value)
    return type(value) == "number" and ("%.5g"):format(value) or value
end

--- Any element: svg.tag("circle", { r = 8, stroke_width = 2 }, child, ...). An underscore in a name
--- stands for a hyphen. Children are fragments or lists of them.
function svg.tag(name, attributes, ...)
    local parts = {}
    for key, value in pairs(attributes) do
        table.insert(parts, (' %s="%s"'):format(key:gsub("_", "-"), text(value)))
    end
    table.sort(parts)
    return ("<%s%s>%s</%s>"):format(name, table.concat(parts), svg.join(...), name)
end

--- Fragments, and lists of them, as one fragment. False and nil stand for nothing.
function svg.join(...)
    local parts = {}
    for i = 1, select("#", ...) do
        local part = select(i, ...)
        table.insert(parts, type(part) == "table" and svg.join(table.unpack(part)) or part or "")
    end
    return table.concat(parts)
end

--- A definition, drawn at the origin.
function svg.use(id)
    return ('<use href="#%s"/>'):format(id)
end

--- Fragments moved by `x` and `y`, turned by `rotate`, sized by `scale` (or `scaleX` and `scaleY`),
--- and given an `opacity`, a `filter` id and a `color` for what is painted in currentColor.
function svg.place(how, ...)
    local scale = how.scale or 1
    return svg.tag("g", {
        transform = ("translate(%.5g %.5g) rotate(%.5g) scale(%.5g %.5g)"):format(
            how.x or 0, how.y or 0, how.rotate or 0, how.scaleX or scale, how.scaleY or scale),
        opacity = how.opacity,
        color = how.color,
        filter = how.filter and ("url(#%s)"):format(how.filter),
    }, ...)
end

--- A right half and its mirror image.
function svg.mirrored(...)
    return svg.join(...) .. svg.place({ scaleX = -1 }, ...)
end

--- `draw(i)` for i from 1 to `count`, as one fragment.
function svg.times(count, draw)
    local parts = {}
    for i = 1, count do parts[i] = draw(i) or "" end
    return svg.join(parts)
end

--- The path data of a rectangle around the origin with its corners cut off.
function svg.chamfer(width, height, cut)
    local x, y = width / 2, height / 2
    return ("M%g %gH%gL%g %gV%gL%g %gH%gL%g %gV%gz"):format(
        cut - x, -y, x - cut, x, cut - y, y - cut, x - cut, y, cut - x, -x, y - cut, cut - y)
end

return svg
