-- The picture of every item. Most have a shadow, named with a doubled letter: a white halo that
-- screens put behind the picture and tint with the item's quality.

local art, svg, craft = require "art", require "svg", require "player.lib.craft"

local size = 96
local cyan, mint, violet, amber = "#2b9cf5", "#1fd6a4", "#8a62f5", "#ffb838"

-- The battle's HUD shows only its two buttons, which have a page of their own.
local sheet = art.sheet("prop/prop", "pvr.ccz",
    { defs = craft.defs .. art.defs("prop/gear.svg", "prop/goods.svg"), density = 2, page = "items" })

--- A drawing made for a square of 200, fitted to one of `side` with room for a halo.
local function fitted(side, ...) return svg.place({ scale = side / 220, color = "#3fe4ff" }, ...) end

local function picture(letter, number, body) sheet:frame(("%s10000%d.png"):format(letter, number), size, size, body) end

local function shadow(letter, number, body)
    sheet:frame(("%s10000%d.png"):format(letter:rep(2), number), size, size,
        svg.tag("g", { mask = "url(#inFrame)" }, svg.tag("circle", { r = size / 2, fill = "url(#mist)" }),
            svg.place({ filter = "aureole" }, body)), { density = 0.75 })
end

local function item(letter, number, body)
    picture(letter, number, body)
    shadow(letter, number, body)
end

for number = 1, 3 do
    item("A", number, svg.place({ y = ({ 2, 1, 0 })[number], scale = 0.295 }, craft.whole(craft.fighters[number])))
    item("C", number, svg.place({ scale = ({ 0.66, 0.64, 0.56 })[number] }, craft.whole(craft.wingmen[number])))
    item("D", number, fitted(size, svg.use(({ "buckler", "cuirass", "aegis" })[number])))
    item("E", number, fitted(size, svg.use(({ "machinery", "chip", "blueprint" })[number])))
end

-- A gem's shadow is filled to its outline, since it gives the gem its colour.
for number, gem in ipairs { "gem", "crystal", "starGem" } do
    local body = fitted(size, svg.use(gem))
    picture("F", number, body)
    shadow("F", number, body .. svg.tag("ellipse", { rx = 22, ry = 28 }))
end

local function part(id, color, how)
    how.color = color
    return svg.place(how, svg.use(id))
end

local function aslant(...) return fitted(size, svg.place({ rotate = 45 }, ...)) end

local missiles = {
    aslant(part("missile", cyan, { scale = 1.1 })),
    aslant(svg.mirrored(part("missile", mint, { x = 29, scale = 0.92 }))),
    aslant(svg.mirrored(part("missile", violet, { x = 46, y = 10, scale = 0.74 })), part("missile", amber, { y = -6, scale = 1.05 })),
}
for number, body in ipairs(missiles) do picture("B", number, body) end
shadow("B", 1, aslant(svg.tag("ellipse", { rx = 26, ry = 74, opacity = 0.45 })))

-- The other weapons are shown without a shadow, so they bring a glow of their own.
local glow = svg.tag("circle", { r = size / 2, fill = "url(#halo)" })

for make, color in ipairs { cyan, violet, amber } do
    picture("B", 3 + make, glow .. aslant(
        make > 2 and svg.mirrored(part("cannon-vane", violet, { x = 8, y = 10, rotate = 24 })),
        make > 1 and svg.mirrored(part("cannon-vane", color, {})),
        part("cannon", ({ "#3fe4ff", "#b08cff", "#4dffc8" })[make], {})))
end

for make, color in ipairs { mint, cyan, violet } do
    local count = 2 * make + 1
    picture("B", 6 + make, glow .. fitted(size,
        svg.times(count, function(i) return part("sickle", color, { rotate = 360 * i / count }) end), svg.use "hub"))
end

sheet:frame("anniu.png", 68, 68, fitted(68, svg.use "bomb"), { page = "hud" })
sheet:frame("hudunanniu_1.png", 68, 68, fitted(74, svg.use "shield"), { page = "hud" })
sheet:frame("dazhao.png", 56, 56, fitted(56, svg.use "bomb")) -- the shop shows its bomb half as large again
