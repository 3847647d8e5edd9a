-- The chamfered plates that the interface is made of. They need the definitions of ui/kit.svg.
--
-- Each takes the size of its frame and keeps its glow inside it. Detail stays near the corners, and
-- whatever crosses the middle is a straight line, so that a plate can be stretched as a 9-slice.

local svg = require "svg"

local plate = {}

plate.ink, plate.cyan, plate.pale = "#040a22", "#35d0ff", "#d6f7ff"

local lastId = 0
local function newId()
    lastId = lastId + 1
    return "plate" .. lastId
end

function plate.fill(path, paint, opacity)
    return svg.tag("path", { d = path, fill = paint, opacity = opacity })
end

function plate.line(path, paint, width, opacity)
    return svg.tag("path",
        { d = path, fill = "none", stroke = paint, stroke_width = width, opacity = opacity })
end

--- A soft light along a path.
function plate.glow(path, paint, width, opacity)
    return svg.place({ filter = "bloom" }, plate.line(path, paint, width, opacity))
end

--- Fragments cut to the inside of a path.
function plate.within(path, ...)
    local id = newId()
    return svg.tag("clipPath", { id = id }, svg.tag("path", { d = path }))
        .. svg.tag("g", { clip_path = ("url(#%s)"):format(id) }, ...)
end

--- A light that falls inwards from a path.
function plate.innerGlow(path, paint, width, opacity)
    return plate.within(path, svg.place({ filter = "haze" }, plate.line(path, paint, width, opacity)))
end

--- A path filled from top to bottom with evenly spaced colours.
function plate.shaded(path, colors)
    local id = newId()
    local stops = svg.times(#colors, function(i)
        return svg.tag("stop", { offset = (i - 1) / (#colors - 1), stop_color = colors[i] })
    end)
    return svg.tag("linearGradient", { id = id, x2 = 0, y2 = 1 }, stops)
        .. plate.fill(path, ("url(#%s)"):format(id))
end

--- The outline of a frame's plate, `inset` from the frame's edge; `cut` is the chamfer at inset 0.
function plate.outline(width, height, cut, inset)
    return svg.chamfer(width - 2 * inset, height - 2 * inset, math.max(cut - 0.586 * inset, 0))
end

--- A drawing of the top left corner, whose origin is that corner, in all four corners.
function plate.corners(width, height, ...)
    local top = svg.mirrored(svg.place({ x = -width / 2, y = -height / 2 }, ...))
    return top .. svg.place({ scaleY = -1 }, top)
end

--- The path that follows the top left corner of `plate.outline` and runs on for `arm` either way.
function plate.bracket(cut, inset, arm)
    local bend = cut + 0.414 * inset
    return ("M%g %gV%gL%g %gH%g"):format(inset, bend + arm, bend, bend, inset, bend + arm)
end

--- Dark glass with a lit edge and corner brackets. `style` may give the `cut`, the brackets' `arm`,
--- the `glass` and `edge` paints and the `light`'s colour. Its caps are cut + arm + 6 wide.
function plate.glass(width, height, style)
    local cut, light = style.cut or 16, style.light or plate.cyan
    local rim = plate.outline(width, height, cut, 5)
    return svg.join(
        plate.glow(rim, light, 4, 0.7),
        plate.fill(rim, style.glass or "url(#panelGlass)"),
        plate.innerGlow(rim, light, 7, 0.45),
        plate.line(plate.outline(width, height, cut, 7), plate.ink, 2, 0.55),
        plate.line(rim, style.edge or "url(#edge)", 1.8),
        plate.corners(width, height, plate.line(plate.bracket(cut, 5, style.arm or 4), plate.pale, 2.2)))
end

--- A screen's panel: glass with armoured corners. Its caps are 56 wide.
function plate.panel(width, height, glass)
    local armour = "M3 44V24L24 3H44L49 8.5H27L8.5 27V49z"
    return svg.join(
        plate.glass(width, height, { cut = 24, arm = 0, glass = glass }),
        plate.line(plate.outline(width, height, 24, 12), plate.cyan, 0.8, 0.28),
        plate.corners(width, height,
            plate.line(armour, plate.ink, 2),
            plate.shaded(armour, { "#9fdcff", "#3b8fdc", "#1d56a8" }),
            plate.line("M3.6 44V24.3L24.3 3.6H44", plate.pale, 1.1),
            plate.glow("M10 21.5L21.5 10", "#9ff0ff", 5),
            plate.line("M10.5 21L21 10.5", "#fff", 2),
            plate.fill("M33 11.5h3l3 3.5h-3zM39 11.5h3l3 3.5h-3zM45 11.5h3l3 3.5h-3z", plate.cyan, 0.6),
            plate.line("M15.5 34v2m0 3v2m0 3v2", plate.cyan, 1.6, 0.5)))
end

--- A card that lies on a panel. Its caps are 24 wide.
function plate.card(width, height, glass, brightness)
    local rim = plate.outline(width, height, 13, 2)
    return svg.join(
        plate.line(rim, plate.ink, 3.5, 0.45),
        plate.fill(rim, glass),
        plate.innerGlow(rim, "#2f8fe8", 4, 0.35 * brightness),
        plate.line(rim, "#3a7cc4", 1.2, 0.75 * brightness),
        plate.corners(width, height, plate.line(plate.bracket(13, 2, 5), "#62d4ff", 1.6, brightness)))
end

--- A recess, shadowed at the top and catching light at the bottom.
function plate.well(width, height, cut)
    local rim = plate.outline(width, height, cut, 1.5)
    return svg.join(
        plate.fill(rim, "#050c26", 0.88),
        plate.within(rim, svg.place({ y = 2 }, plate.glow(rim, "#000", 6, 0.8))),
        plate.line(rim, "#27508e", 1.2),
        plate.line(("M%g %gH%g"):format(cut - width / 2, height / 2 - 1.5, width / 2 - cut), "#4f9ade", 1.2, 0.8))
end

--- The colours of buttons: the `face` from top to bottom, and the `light` of edge and glow.
plate.tones = {
    blue = { face = { "#4cc0fa", "#1f7fd8", "#1456b4", "#1766c8" }, light = "#8fe6ff" },
    amber = { face = { "#ffd257", "#fb9a1c", "#e2640c", "#ee7a10" }, light = "#ffe29a" },
    red = { face = { "#ff8672", "#e43440", "#ac1230", "#c41c34" }, light = "#ffb4a6" },
    glass = { face = { "#1e4a92", "#122e68", "#0a1a46", "#0e2860" }, light = "#4fd8ff" },
    disabled = { face = { "#5a6680", "#434d66", "#30384f", "#353e56" }, light = "#7f8ca8" },
}

--- A button's face in a dark bezel; `state` is nil, "pressed" or "disabled". Its caps are 26 wide.
function plate.button(width, height, tone, state)
    tone = state == "disabled" and plate.tones.disabled or tone
    local pressed, cut = state == "pressed", 14
    local bezel, face = plate.outline(width, height, cut, 3), plate.outline(width, height, cut, 6)
    local x, y = width / 2, height / 2
    local shine = ("M%g %gH%gV%gl-8 7H%gl-8-7z"):format(-x + 6, -y, x - 6, -y + 18, -x + 14)
    return svg.join(
        state ~= "disabled" and plate.glow(bezel, pressed and tone.light or tone.face[1], 2.5, pressed and 1 or 0.6),
        plate.fill(bezel, "#071030"),
        plate.line(bezel, tone.face[1], 1.2, 0.85),
        plate.shaded(face, tone.face),
        pressed and plate.fill(face, tone.face[3], 0.7),
        plate.within(face,
            pressed and svg.place({ y = 2 }, plate.glow(face, plate.ink, 7, 0.55))
                or plate.fill(shine, "url(#gloss)", tone == plate.tones.glass and 0.45 or 0.85),
            plate.glow(("M%g %gH%g"):format(-x, y - 6, x), tone.light, 4, 0.55)),
        plate.line(face, tone.light, 1.2, pressed and 0.7 or 0.95),
        plate.corners(width, height, plate.line(plate.bracket(cut, 3, 5), tone.light, 1.8)),
        svg.mirrored(svg.place({ x = x, y = y },
            plate.line("M-21-11l9-9M-25-11l4-4", tone.light, 1.2, 0.55))))
end

--- The frame behind an item, lit in its quality's colour. Higher `rank`s (1 to 5) are more ornate.
function plate.itemFrame(size, color, rank)
    local rim, inner = plate.outline(size, size, 16, 4), plate.outline(size, size, 16, 8.5)
    local half = size / 2
    local rays = svg.times(12, function(i)
        return svg.place({ rotate = 30 * i + 15 }, plate.fill("M0 0L-7-70H7z", color, 0.035 * rank))
    end)
    local scanLines = svg.times(size // 4, function(i)
        return plate.line(("M%g %gh%g"):format(-half, 4 * i - half, size), plate.ink, 1, 0.22)
    end)
    return svg.join(
        plate.glow(rim, color, 3, 0.4 + 0.1 * rank),
        plate.fill(rim, "#070c24"),
        plate.within(rim,
            rank >= 3 and rays,
            svg.place({ filter = "haze" }, svg.tag("ellipse", { cy = half, rx = half, ry = 22, fill = color, opacity = 0.3 })),
            scanLines),
        plate.innerGlow(rim, color, 10, 0.55),
        plate.line(inner, color, 0.8, 0.45),
        plate.line(rim, plate.ink, 4.5),
        plate.line(rim, color, 2.4),
        plate.corners(size, size,
            plate.line(plate.bracket(16, 4, 2 + 2 * rank), color, 4),
            plate.line(plate.bracket(16, 3.6, 1 + 2 * rank), "#fff", 1.3, 0.8),
            rank >= 4 and plate.fill("M2 2H11L2 11z", color)),
        rank == 5 and svg.times(4, function(i)
            return svg.place({ rotate = 90 * i }, svg.place({ y = 4.5 - half },
                plate.line("M-6 0L0-3 6 0 0 3z", color, 2), plate.fill("M-6 0L0-3 6 0 0 3z", "#fff")))
        end))
end

--- One of ui/icons.svg, or any other definition, with a dark rim.
function plate.icon(id, scale)
    return svg.place({ filter = "inked" }, svg.place({ scale = scale }, svg.use(id)))
end

return plate
