-- The showcase's titles, one to a fighter, and the stage that the fighters fly over.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"
local craft = require "player.lib.craft"

local sheet = art.sheet("player/showzhanji", "png", { defs = art.defs("ui/kit.svg"), density = 1.5 })

local titles = {
    { name = "DAWNSTAR", motto = "FIRST INTO THE FIGHT", reach = 146 },
    { name = "GLORY", motto = "PRIDE OF THE FLEET", reach = 92 },
    { name = "NIGHTWING", motto = "TERROR OF THE VOID", reach = 152 },
}

local function lettering(text, size, y, look)
    look.font_size, look.y, look.font_weight, look.text_anchor = size, y, "bold", "middle"
    look.stroke_linejoin = "round"
    return svg.tag("text", look, text)
end

local function wing(model)
    return svg.times(3, function(i)
        local length = 92 - 22 * i
        local feather = ("M%g %gh%gl-12 9h%gz"):format(-3 * i, 13 * i - 47, length, 10 - length)
        return plate.line(feather, plate.ink, 4) .. plate.shaded(feather, { "#fff", model.light, model.glow })
    end)
end

for number, title in ipairs(titles) do
    local model = craft.fighters[number]
    local chrome, chromePaint = paint.gradient("linearGradient", { x2 = 0, y2 = 1 },
        { { 0.2, "#fff" }, { 0.52, "#d6f7ff" }, { 0.54, model.glow }, { 0.85, model.light } })
    local function name(look)
        return svg.tag("g", { transform = "skewX(-10)" }, lettering(title.name, 50, 2, look))
    end
    sheet:frame(("xxxxzhanji%d.png"):format(number), 470, 110, svg.join(
        chrome,
        svg.place({ filter = "haze" }, name { stroke = model.glow, stroke_width = 12 }),
        svg.mirrored(svg.place({ x = title.reach + 10 }, wing(model))),
        name { stroke = plate.ink, stroke_width = 8 },
        name { fill = chromePaint },
        lettering(title.motto, 18, 34, { letter_spacing = 3, stroke = plate.ink, stroke_width = 5 }),
        lettering(title.motto, 18, 34, { letter_spacing = 3, fill = "#bfe9ff" })))
end

-- A holographic target, to be turned slowly behind a fighter.
local function circle(radius, width, opacity, dashes)
    return svg.tag("circle",
        { r = radius, fill = "none", stroke = plate.cyan, stroke_width = width, opacity = opacity, stroke_dasharray = dashes })
end
sheet:frame("showcase_ring.png", 380, 380, svg.join(
    paint.glow(0, 0, 190, "#2f8fe8", 0.7),
    circle(180, 1.5, 0.5), circle(168, 8, 0.3, "2 9"), circle(150, 5, 0.5, "200 114.2"), circle(112, 1, 0.4, "6 6"),
    svg.times(3, function(i)
        return svg.place({ rotate = 120 * i }, plate.fill("M0-128l-8-13h16z", plate.cyan, 0.7))
    end)
), { density = 1 })
