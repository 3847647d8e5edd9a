-- The three wingmen, in parts for their armatures.

local art, craft = require "art", require "player.lib.craft"

for number, model in ipairs(craft.wingmen) do
    local sheet = art.sheet(("player/l%d0"):format(number), "png", { defs = craft.defs, density = 2 })
    craft.addParts(sheet, "l" .. number, model, 84, 0.5)
end
