-- Large slanted words with an outline, a depth and a glow.

local svg, paint = require "svg", require "paint"

--- `text`, centred on the origin. `style` gives its `size`, `fill`, `outline` and `glow`, and may
--- give its `spacing`.
return function(text, style)
    local function layer(drop, attributes)
        attributes.y = style.size * 0.33 + drop
        attributes.stroke_linejoin = "round"
        return svg.tag("text", attributes, text)
    end
    local edge = style.size / 8
    return svg.tag("g", {
        font_size = style.size, font_weight = "bold", text_anchor = "middle",
        letter_spacing = style.spacing, transform = "skewX(-10)",
    },
        paint.blurred(edge * 0.7, layer(0, { fill = style.glow, stroke = style.glow, stroke_width = edge * 1.5 })),
        layer(edge * 0.4, { fill = style.outline, stroke = style.outline, stroke_width = edge }),
        layer(0, { fill = style.outline, stroke = style.outline, stroke_width = edge }),
        layer(-edge / 7, { fill = style.rim or "#fff", stroke = style.rim or "#fff", stroke_width = edge / 6 }),
        layer(0, { fill = style.fill, stroke = style.fill, stroke_width = edge / 6 }))
end
