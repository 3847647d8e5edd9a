-- The hub screen's own pictures.

local art, svg, paint, plate = require "art", require "svg", require "paint", require "ui.lib.plate"
local fill, line = plate.fill, plate.line

local defs = art.defs("ui/kit.svg", "ui/icons.svg", "ui/hub.svg")
local sheet = art.sheet("cui/newui/zhujiemian", "png", { defs = defs, density = 1.5 })

-- The sound switch, on and off.
local function speaker(marks) return svg.place({ filter = "inked" }, svg.use "icon_speaker", marks) end
sheet:frame("shengyintubiaolan.png", 48, 48, speaker(line("M4-7Q10 0 4 7M10-14Q22 0 10 14", "#4fd8ff", 3.6)))
sheet:frame("shengyintubiaohong.png", 48, 48, speaker(line("M5-7L19 7M19-7L5 7", "#ff4a55", 4.2)))

-- The marker that bobs over a button.
local marker = "M-15-10L0-3 15-10V-1L0 11-15-1z"
sheet:frame("hub_marker.png", 44, 36,
    plate.glow(marker, plate.cyan, 4) .. svg.place({ filter = "inked" }, fill(marker, "url(#ice)")))

-- A wing for the right of a heading or a figure; flip it for the left.
sheet:frame("hub_wing.png", 96, 32, svg.place({ filter = "inked" },
    fill("M-44-12H44L35-6H-41z", "url(#ice)"),
    fill("M-40-3H24L15 3H-37z", "url(#canopy)"),
    fill("M-36 6H4L-5 12H-33z", "url(#blue)")))

-- The stage: a platform, the dial that turns behind the fighter, and the console beneath.
sheet:frame("hub_dais.png", 510, 206, svg.use "dais", { density = 1.25 })
sheet:frame("hub_deck.png", 640, 204, svg.mirrored(svg.use "deckHalf"), { density = 1 })

local function ring(radius, width, opacity, dashes, share)
    local step = dashes and 2 * math.pi * radius / dashes
    return svg.tag("circle", {
        r = radius, fill = "none", stroke = "#6fe6ff", stroke_width = width, opacity = opacity,
        stroke_dasharray = step and ("%.3f %.3f"):format(step * share, step * (1 - share)),
    })
end
sheet:frame("hub_dial.png", 420, 420, svg.join(
    svg.place({ filter = "haze" }, ring(186, 8, 0.4)),
    ring(204, 3, 0.7, 3, 0.7), ring(194, 7, 0.45, 90, 0.14), ring(186, 1.4, 0.8),
    ring(172, 12, 0.16, 6, 0.78), ring(150, 1.2, 0.4, 48, 0.5),
    svg.times(3, function(i)
        return svg.place({ rotate = 120 * i + 72 }, fill("M-7-209H7L0-199z", "#ffc93a"))
    end)
), { density = 1 })

-- A big button: its emblem in a burst of light, over a band for the caption.
local function portal(name, width, height, tone, emblem, scale)
    local face, band = plate.outline(width, height, 14, 7), height / 2 - 56
    local rays = svg.times(18, function(i)
        return svg.place({ rotate = 20 * i }, fill("M0 0L-16-200H16z", "#fff", 0.11))
    end)
    local function draw(state)
        return svg.join(
            plate.button(width, height, tone, state),
            plate.within(face,
                svg.place({ y = -22 }, rays, paint.glow(0, 0, width * 0.6, tone.light, 0.9)),
                fill(("M-200 %gH200V200H-200z"):format(band), tone.band, 0.72),
                line(("M-200 %gH200"):format(band), tone.light, 1.4, 0.9)),
            plate.innerGlow(face, tone.face[3], 9, 0.7),
            svg.place({ y = -23 }, plate.icon(emblem, scale)),
            state and fill(face, plate.ink, 0.25))
    end
    sheet:frame(name .. ".png", width, height, draw())
    sheet:frame(name .. "_pressed.png", width, height, draw "pressed", { density = 1 })
end

local function banded(tone, band) return { face = tone.face, light = tone.light, band = band } end
local violet = { face = { "#b678ff", "#7a3ce0", "#4a1ca8", "#5a26c0" }, light = "#e2c2ff" }
portal("hub_map", 248, 212, banded(plate.tones.amber, "#9c3400"), "icon_map", 1.6)
portal("hub_hangar", 180, 172, banded(plate.tones.blue, "#08205c"), "icon_hangar", 1.12)
portal("hub_lottery", 180, 172, banded(violet, "#240a60"), "icon_lottery", 1.15)

-- The arrows to the showcase; this one points right.
local chevrons = "M-6-34H8L30 0 8 34H-6L16 0z"
local arrow = plate.glow(chevrons, plate.cyan, 5) .. svg.place({ filter = "inked" },
    fill(chevrons, "url(#ice)"), fill("M-22-24H-12L3.5 0-12 24H-22L-6.5 0z", "url(#canopy)"))
sheet:frame("hub_arrow_right.png", 72, 88, arrow)
sheet:frame("hub_arrow_left.png", 72, 88, svg.place({ scaleX = -1 }, arrow))
