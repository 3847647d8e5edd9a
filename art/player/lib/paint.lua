-- For the gradients that recipes make in a colour of their choosing.

local svg = require "svg"

local paint = {}

function paint.stop(offset, color, opacity)
    return svg.tag("stop", { offset = offset, stop_color = color, stop_opacity = opacity })
end

return paint
