-- The world map's levels and their kinds, which the game's code fixes too.

local map = { levelCount = 51 }

local kinds = {}
for _, id in ipairs { 4, 11, 21, 31, 41, 51 } do kinds[id] = "boss" end
for _, id in ipairs { 8, 15, 18, 25, 28, 35, 38, 45, 48 } do kinds[id] = "elite" end

--- "boss", "elite" or "normal".
function map.kindOf(id) return kinds[id] or "normal" end

return map
