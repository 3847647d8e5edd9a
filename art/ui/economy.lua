-- The marks of the task list and the shop.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"

local sheet = art.sheet("cui/newui/economy", "png", { defs = art.defs("ui/kit.svg"), density = 2 })

local function word(text, y, outline)
    local style = { y = y, font_size = 18, font_weight = "bold", text_anchor = "middle", fill = "#fff" }
    local face = svg.tag("text", style, text)
    style.stroke, style.stroke_width, style.stroke_linejoin = outline, 3.5, "round"
    return svg.tag("text", style, text) .. face
end

local function tag(text, tone)
    local shape = "M-40-12H40L46 0 40 12H-40L-46 0z"
    return svg.join(
        plate.line(shape, plate.ink, 4),
        plate.shaded(shape, tone.face),
        plate.line(shape, tone.light, 1.2),
        word(text, 6, "#061030"))
end
sheet:frame("task_main.png", 98, 30, tag("MAIN", plate.tones.amber))
sheet:frame("task_daily.png", 98, 30, tag("DAILY", plate.tones.blue))

-- The golden rim of a row whose reward is waiting.
local rim = plate.outline(72, 72, 13, 2)
sheet:frame("task_shine.png", 72, 72, svg.join(
    plate.fill(rim, "#ffb838", 0.06),
    plate.innerGlow(rim, "#ffb838", 7, 0.7),
    plate.line(rim, "#ffd257", 2)
), { slice = 26 })

-- A sash across the top left corner of a picture.
local sash = "M-34 4L4-34H34L-34 34z"
sheet:frame("remai.png", 76, 76, svg.join(
    paint.glow(-6, -6, 32, "#ff5030", 0.8),
    plate.line(sash, plate.ink, 4),
    plate.shaded(sash, plate.tones.red.face),
    plate.line(sash, "#ffd257", 1.6),
    svg.place({ rotate = -45 }, word("HOT", -4.5, "#5c0614"))))
