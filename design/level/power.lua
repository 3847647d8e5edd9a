-- The combat power that each level asks for. The starting gear has 2000, the best about 27000.

local map = require "lib.map"

local power = { 1500, 1650, 1800, 2000, 2458 }
for id = #power + 1, map.levelCount do
    local steps = id - 5
    power[id] = 2460 + 10 * math.floor(22 * steps + 0.52 * steps ^ 2)
end

for number, figure in ipairs { 3000, 8000, 15000, 3000, 8000, 15000, 2800, 7000, 13000 } do power[1000 + number] = figure end
return power
