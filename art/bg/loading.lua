-- What lies on the splash: the loading bar with its word and dots, then the start prompt.

local art, svg, paint = require "art", require "svg", require "paint"

local function words(text, size, y)
    return svg.tag("text", {
        y = y, font_size = size, font_weight = "bold", text_anchor = "middle", letter_spacing = 1.5,
        fill = "#eefaff", stroke = "#061030", stroke_width = 5, stroke_linejoin = "round", paint_order = "stroke",
    }, text)
end

local sheet = art.sheet("cui/newui/kaishiloading", "png", { density = 1.5 })

-- The dots are centred on the word's right edge, 15 above its bottom: the word stops short of that
-- edge and stands on the same line.
sheet:frame("ksPic1.png", 156, 48, words("Loading", 32, 12))
sheet:frame("ksPic4.png", 14, 14,
    svg.tag("circle", { r = 7, fill = "url(#halo)" }) .. svg.tag("circle", { r = 3.4, fill = "#bff4ff" }))

local bar = paint.down(76, 106, {
    { 0, "#35d0ff", 0 }, { 0.13, "#35d0ff", 0.25 }, { 0.14, "#9beaff" }, { 0.16, "#35d0ff" }, { 0.17, "#14336b", 0.9 },
    { 0.5, "#0a1a44", 0.9 }, { 0.83, "#070f2c", 0.9 }, { 0.84, "#35d0ff" }, { 0.86, "#35d0ff" }, { 0.87, "#35d0ff", 0.25 },
    { 1, "#35d0ff", 0 },
})
local barCaps = { slice = { 10, 0, 10, 0 } }
sheet:frame("ksPic3.png", 76, 106, bar, barCaps)

local update = art.sheet("update/update_ui", "pvr.ccz")
update:frame("update_bar.png", 76, 106, bar, barCaps)
update:frame("update_word.png", 176, 48, words("Updating", 32, 12))

local function fading(height, color, opacity)
    return paint.across(460, height, { { 0, color, 0 }, { 0.25, color, opacity }, { 0.75, color, opacity }, { 1, color, 0 } })
end

art.image("bg/splashStart.png", 460, 84, svg.join(
    fading(62, "#071238", 0.85),
    svg.place({ y = -31 }, fading(2, "#ffb838", 1)),
    svg.place({ y = 31 }, fading(2, "#ffb838", 1)),
    svg.mirrored(svg.times(3, function(i)
        return svg.place({ x = 124 + 15 * i, opacity = 1.3 - 0.3 * i },
            svg.tag("path", { d = "M0 0l9-11h7L7 0l9 11H9z", fill = "#ffb838" }))
    end)),
    words("Tap to start", 36, 12)))
