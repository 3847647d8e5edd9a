-- How the fighters and wingmen are put together from the parts in fighters.svg and wingmen.svg.
--
-- A model lists its parts from the back to the front. A part with a `pivot` is one of a pair, and
-- turns about that point in the model's armature (res/player/), where the bone's `pos` is the same
-- point with y upwards. `height` is how far a part stands above the wings, which shows in a roll.
-- `light` is the colour of its lamps and `glow` that of the wings of light that it grows in berserk.

local art, svg = require "art", require "svg"

local craft = {}

craft.defs = art.defs("player/materials.svg", "player/fighters.svg", "player/wingmen.svg")

craft.fighters = {
    {
        name = "aurora", light = "#3fe4ff", glow = "#1fa8ff",
        { "blade", pivot = { 40, 40 }, height = -6 },
        { "tail", pivot = { 30, 70 }, height = 4 },
        { "canard", pivot = { 14, -70 }, height = 4 },
        { "wing", pivot = { 44, 20 }, height = 0 },
        { "hull", height = 10 },
        { "cowl", pivot = { 30, 30 }, height = 15 },
    },
    {
        name = "glory", light = "#62c8ff", glow = "#4f7dff",
        { "quill", pivot = { 48, 62 }, height = -6 },
        { "tail", pivot = { 34, 76 }, height = 4 },
        { "wing", pivot = { 52, 40 }, height = 0 },
        { "prong", pivot = { 24, -20 }, height = 7 },
        { "hull", height = 10 },
        { "cowl", pivot = { 32, 44 }, height = 15 },
    },
    {
        name = "nova", light = "#7df3ff", glow = "#9560ff",
        { "quill", pivot = { 44, 10 }, height = -6 },
        { "wing", pivot = { 38, -24 }, height = 0 },
        { "jaw", pivot = { 26, -30 }, height = 6 },
        { "hull", height = 10 },
        { "cowl", pivot = { 28, -28 }, height = 15 },
    },
}

local function wingman(name, light, glow)
    return {
        name = name, light = light, glow = glow,
        { "fin", pivot = { 14, 20 } }, { "wing", pivot = { 16, 10 } }, { "hull" },
    }
end

craft.wingmen = {
    wingman("dart", "#4dffc8", "#14d8b0"),
    wingman("prism", "#62c8ff", "#4f7dff"),
    wingman("ember", "#4dffc8", "#9560ff"),
}

local function drawn(model, part)
    return svg.place({ color = model.light }, svg.use(model.name .. "-" .. part[1]))
end

--- The whole craft, folded, and rolled `degrees` to its right.
function craft.whole(model, degrees)
    local sin, cos = math.sin(math.rad(degrees or 0)), math.cos(math.rad(degrees or 0))
    return svg.times(#model, function(index)
        local part = model[index]
        local x = (part.height or 0) * sin * 1.5
        if not part.pivot then return svg.place({ x = x, scaleX = cos }, drawn(model, part)) end

        -- The side that dips is farther from the eye, and so smaller.
        local function side(sign)
            return svg.place({ x = x, scaleX = sign * cos * (1 - 0.3 * sign * sin), scaleY = 1 - 0.1 * sign * sin },
                drawn(model, part))
        end
        return side(1) .. side(-1)
    end)
end

--- Adds each part to a sheet as "`prefix`_part.png", with its pivot in the middle of a square of
--- `size`, and a feather of the model's light as "`prefix`_plume.png", with its root in the middle.
function craft.addParts(sheet, prefix, model, size, scale)
    for _, part in ipairs(model) do
        local x, y = table.unpack(part.pivot or { 0, 0 })
        sheet:frame(("%s_%s.png"):format(prefix, part[1]), size, size,
            svg.place({ x = -x * scale, y = -y * scale, scale = scale }, drawn(model, part)))
    end
    sheet:frame(prefix .. "_plume.png", 370 * scale, 70 * scale,
        svg.place({ scale = scale, color = model.glow }, svg.use "plume"), { density = 0.6 / scale })
end

return craft
