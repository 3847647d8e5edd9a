-- The parts of the guide, a hovering robot. It is shown at one and a half times its size.

local art, svg = require "art", require "svg"

local sheet = art.sheet("guide/NewAnimation20", "png",
    { defs = art.defs("guide/robot.svg", "lib/plating.svg"), density = 2 })

for _, part in ipairs { "Head", "Eye", "GladEye", "Aerial", "Body", "Arm", "Hand", "Jet", "Wake" } do
    sheet:frame(("robot%s.png"):format(part), 100, 120, svg.use("robot" .. part))
end
