-- Turns a boss's drawings into the sheet of its armature.
--
-- Each part is drawn around the joint that it turns on, so that no bone needs an anchor, and
-- becomes the frame "b<model>_<id>.png".

local art, svg = require "art", require "svg"

local model = {}

-- Room for the largest part; the baker trims what stays clear.
local canvas = 320
local sharp, soft = 1.5, 0.75

local function gradient(kind, id, direction, colors, opacities)
    direction.id = id
    return svg.tag(kind, direction, svg.times(#colors, function(i)
        return svg.tag("stop",
            { offset = (i - 1) / (#colors - 1), stop_color = colors[i], stop_opacity = opacities and opacities[i] })
    end))
end

local function paints(livery)
    local function downwards(id, ...) return gradient("linearGradient", id, { x2 = 0, y2 = 1 }, ...) end
    local function outwards(id, ...) return gradient("radialGradient", id, {}, ...) end
    local pale, bright, deep = table.unpack(livery.light)
    return svg.join(
        downwards("bossMetal", livery.metal),
        downwards("bossPaint", livery.paint),
        downwards("bossTrim", livery.trim),
        downwards("bossFlame", { deep, bright, pale }, { 0, 0.7, 1 }),
        outwards("bossLight", { "#fff", pale, bright }),
        outwards("bossOrb", { "#fff", pale, bright, deep }),
        outwards("bossAura", { pale, bright, deep, deep }, { 0.5, 0.22, 0.08, 0 }))
end

--- The kit and the named SVG files, painted in `livery`: its `metal`, `paint` and `trim` list
--- colours from top to bottom, its `light` a pale, a bright and a deep one.
function model.defs(livery, ...)
    return paints(livery) .. art.defs("lib/plating.svg", "boss/lib/kit.svg", ...)
end

--- A part that lies on the centre line, from the drawing of its right half. The drawing runs a
--- little past the line and is cut there, so that the plates' bevels leave no crease.
function model.whole(id)
    return svg.mirrored(svg.tag("g", { clip_path = "url(#rightSide)" }, svg.use(id)))
end

--- Declares the sheet of model `number` from the file `drawings`, with the kit's reactor, guns and
--- glows, the `halves` to be made whole and the `parts` that are used as drawn.
function model.sheet(boss)
    local sheet = art.sheet(("boss/b%d0"):format(boss.number), "png", { defs = model.defs(boss.livery, boss.drawings) })
    local function add(ids, draw, density)
        for _, id in ipairs(ids) do
            sheet:frame(("b%d_%s.png"):format(boss.number, id), canvas, canvas,
                svg.place({ color = boss.livery.light[2] }, draw(id)), { density = density })
        end
    end
    add(boss.halves, model.whole, sharp)
    add(boss.parts, svg.use, sharp)
    add({ "reactor", "twinGun", "railGun", "shock" }, svg.use, sharp)
    add({ "thrust", "aura" }, svg.use, soft)
end

return model
