-- The collection book: a crest and a name for each set, and what turns and counts its pages.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/collection", "png", { defs = defs, density = 1.5 })

-- Each crest is a right half, in the set's metal.
local sets = {
    {
        frame = "xwtaozhuang.png", name = "VANGUARD SET", light = "#6fe0ff",
        metal = { "#f0fbff", "#7cc4f4", "#2a68c0" }, band = { "#1c5cb0", "#0a1e54" },
        wing = "M8-10L34-19 30-9 12-2zM10 1L29-5 25 4 11 9zM9 12L23 8 18 16 6 19z",
        heart = "M0-24L11-13V9L0 24z",
    },
    {
        frame = "rytaozhuang.png", name = "GLORY SET", light = "#e0a0ff",
        metal = { "#fff6cc", "#ffc93a", "#c0700c" }, band = { "#6a2cb8", "#220c54" },
        wing = "M3 24Q12 13 22 19Q14 27 3 24zM16 16Q19 4 30 5Q28 16 16 16zM22 4Q19-8 29-13Q33-2 22 4zM21-9Q13-16 18-25Q26-19 21-9z",
        heart = "M0-19L5-7 17-6 8 2 11 15 0 8z",
    },
    {
        frame = "fhtaozhuang.png", name = "PHOENIX SET", light = "#ffb066",
        metal = { "#fff2a8", "#ff9a2a", "#e02818" }, band = { "#b02424", "#440818" },
        wing = "M4-2Q20-6 28-25Q35-13 25-4L34-7Q31 3 21 5L27 7Q18 14 4 9zM3 12Q12 15 13 25Q5 22 3 12z",
        heart = "M0-24Q6-18 4-11Q10-2 5 10L0 27z",
    },
}

local function crest(set)
    return svg.place({ filter = "inked" }, svg.mirrored(
        plate.shaded(set.wing, set.metal),
        line(set.heart, plate.ink, 2.4))
        .. svg.mirrored(plate.shaded(set.heart, set.metal))
        .. fill(set.heart, plate.ink, 0.22))
end

local band = "M-186 0L-168-22H168L186 0 168 22H-168z"
for _, set in ipairs(sets) do
    sheet:frame(set.frame, 388, 60, svg.join(
        plate.glow(band, set.light, 3, 0.7),
        plate.shaded(band, set.band),
        plate.within(band, fill("M-190-22H190V-6H-190z", "url(#gloss)", 0.35)),
        line(band, plate.ink, 4), line(band, set.metal[2], 1.8),
        svg.mirrored(line("M163-14L174 0 163 14", set.light, 1.6, 0.7), svg.place({ x = 134 }, crest(set))),
        svg.place({ filter = "inked" }, svg.tag("text", {
            y = 8.5, font_weight = "bold", font_size = 25, text_anchor = "middle", fill = "#fff",
        }, set.name))))
end

local pip = "M-17 0L-12-5H12L17 0 12 5H-12z"
sheet:frame("jititujianPic1.png", 44, 20, svg.join(
    plate.glow(pip, "#ffb02e", 4), line(pip, plate.ink, 3), plate.shaded(pip, { "#fff6cc", "#ffb02e" })))
sheet:frame("jititujianPic2.png", 44, 20, svg.join(
    line(pip, plate.ink, 3.5), fill(pip, "#0c2058"), line(pip, "#4f9ade", 1.3)))

-- It points right, and is the same upside down, so the layout turns it for the left one.
local head, tail = "M-8-24H6L26 0 6 24H-8L11 0z", "M-26-17H-17L-3 0-17 17H-26L-12 0z"
sheet:frame("book_arrow.png", 64, 64, svg.join(
    plate.glow(head, plate.cyan, 5, 0.9),
    svg.place({ filter = "inked" },
        plate.shaded(head, { "#35b0ff", "#f0fbff", "#35b0ff" }),
        plate.shaded(tail, { "#1c64c8", "#6fd0ff", "#1c64c8" }))))

sheet:frame("book_advance.png", 48, 40, svg.times(2, function(i)
    local chevron = "M-18-9L0 1 18-9V-2L0 8-18-2z"
    return svg.place({ y = 13 * i - 19, opacity = 0.45 * i },
        plate.glow(chevron, plate.cyan, 2, 0.6), plate.shaded(chevron, { "#b5efff", "#1c84e0" }))
end))
