-- The kit that every screen is laid out from, in battle too. Sizes are in units; a frame with a
-- `slice` stretches, down to the sum of its caps. A plate's edge lies up to 5 inside its frame.

local art, svg, plate = require "art", require "svg", require "ui.lib.plate"
local fill, line, glow = plate.fill, plate.line, plate.glow

local defs = art.defs("ui/kit.svg", "ui/icons.svg")
local sheet = art.sheet("cui/newui/tongyong", "png", { defs = defs, density = 1.5, page = "screens" })

-- The battle's HUD is laid out from these few frames alone, which make a page of their own, so that
-- a fight need not hold the rest. They are on the other page too, so that a screen that takes both
-- draws its kit from one texture.
local onTheHud = {}
for name in ([[panel_bar bar_track bar_green bar_amber bar_red bar_violet button_glass
        button_glass_pressed button_glass_disabled icon_life icon_power icon_skull icon_pause
        zuanshi]]):gmatch "[%a_]+" do
    onTheHud[name .. ".png"] = true
end
local addFrame = sheet.frame
function sheet:frame(name, width, height, body, options)
    addFrame(self, name, width, height, body, options)
    if onTheHud[name] then
        local onHud = { page = "hud" }
        for key, value in pairs(options or {}) do onHud[key] = value end
        addFrame(self, name, width, height, body, onHud)
    end
end

-- Panels: a screen's, a dialog's, a card on either, a list's row, a recess, and a strip.
sheet:frame("panel.png", 160, 160, plate.panel(160, 160, "url(#panelGlass)"), { slice = 56 })
sheet:frame("panel_dialog.png", 160, 160, plate.panel(160, 160, "url(#dialogGlass)"), { slice = 56 })
sheet:frame("panel_inset.png", 72, 72, plate.card(72, 72, "url(#cardGlass)", 0.75), { slice = 22 })
sheet:frame("wupinxinxitongyong.png", 72, 72, plate.card(72, 72, "url(#rowGlass)", 1), { slice = 22 })
sheet:frame("panel_well.png", 40, 40, plate.well(40, 40, 8), { slice = 14 })
sheet:frame("panel_bar.png", 72, 72, plate.glass(72, 72, { cut = 15 }), { slice = 24 })

-- The tab that hangs from a panel's top edge and carries its title; it stretches sideways only.
local titleBack, titleFace = "M-78-26H78L70-12H64L47 25H-47L-64-12H-70z", "M-62-25H62L42 21H-42z"
sheet:frame("panel_title.png", 160, 56, svg.join(
    glow(titleBack, plate.cyan, 2, 0.6),
    fill(titleBack, "#081640"), line(titleBack, "#2f9fe8", 1.2),
    plate.shaded(titleFace, { "#3fb6f6", "#1c74d0", "#114aa4" }),
    plate.within(titleFace,
        fill("M-70-25H70V-7H-70z", "url(#gloss)", 0.6),
        glow("M-60 21H60", "#8fe6ff", 5, 0.7),
        svg.mirrored(fill("M50-25h5L35 21h-5zM44-25h2.5l-20 46H24z", "#fff", 0.16))),
    line(titleFace, "#b5efff", 1.4),
    svg.mirrored(fill("M66-22.5h7l-4 7h-6z", "#ffc93a"))
), { slice = { 58, 0, 58, 0 } })

sheet:frame("divider.png", 120, 8, svg.join(
    fill("M-60-2H60V2H-60z", "url(#beam)", 0.2), fill("M-60-.7H60V.7H-60z", "url(#beam)")
), { slice = { 40, 0, 40, 0 } })

-- Buttons, good from 52 high: amber for a screen's main action, red for what destroys, glass for
-- icons. Each has a _pressed and a _disabled twin, and so has the tab.
local function withStates(name, width, height, draw, options)
    sheet:frame(name .. ".png", width, height, draw(), options)
    for _, state in ipairs { "pressed", "disabled" } do
        sheet:frame(("%s_%s.png"):format(name, state), width, height, draw(state), options)
    end
end

for _, tone in ipairs { "blue", "amber", "red", "glass" } do
    withStates("button_" .. tone, 72, 72, function(state)
        return plate.button(72, 72, plate.tones[tone], state)
    end, { slice = 26 })
end

-- The shop's buy button.
sheet:frame("zhonganniucheng.png", 72, 72, plate.button(72, 72, plate.tones.amber), { slice = 26 })
sheet:frame("zhonganniuchengPress.png", 72, 72, plate.button(72, 72, plate.tones.amber, "pressed"), { slice = 26 })
sheet:frame("zhonganniulan.png", 72, 72, plate.button(72, 72, plate.tones.blue, "disabled"), { slice = 26 })

local function tab(state)
    local selected = state == "selected"
    local tone = plate.tones[selected and "blue" or state == "disabled" and state or "glass"]
    local shape = "M-33 29V-16L-20-29H20L33-16V29z"
    return svg.join(
        selected and glow(shape, plate.cyan, 3),
        plate.shaded(shape, tone.face),
        plate.within(shape, fill("M-36-29H36V-11H-36z", "url(#gloss)", selected and 0.8 or 0.25)),
        state == "pressed" and fill(shape, plate.cyan, 0.25),
        line(shape, tone.light, 1.4, selected and 1 or 0.5),
        svg.mirrored(line("M33-11V-16L20-29H15", tone.light, 2)),
        selected and glow("M-27 25H27", "#ffc93a", 4) .. fill("M-28 27L-25 23.5H25L28 27z", "#ffe29a"))
end
withStates("tab", 72, 64, tab, { slice = { 22, 22, 22, 14 } })
sheet:frame("tab_selected.png", 72, 64, tab "selected", { slice = { 22, 22, 22, 14 } })

local cross = svg.place({ rotate = 45 }, plate.icon("icon_plus", 0.88))
sheet:frame("button_close.png", 64, 64, plate.button(64, 64, plate.tones.red) .. cross)
sheet:frame("button_close_pressed.png", 64, 64,
    plate.button(64, 64, plate.tones.red, "pressed") .. svg.place({ y = 1, scale = 0.9 }, cross))

-- Bars, good from 12 to 28 high. A fill lies 2 or 3 inside its track on every side.
local barSlice = { slice = { 8, 6, 8, 6 } }
sheet:frame("bar_track.png", 32, 24, plate.well(32, 24, 6), barSlice)
for _, bar in ipairs {
    { "green", "#d2ffa8", "#4fe052", "#0f9c38" },
    { "amber", "#fff0a0", "#ffb02e", "#d9600b" },
    { "red", "#ffb4a0", "#f5444a", "#b00e2c" },
    { "cyan", "#d6faff", "#35c8ff", "#146cd0" },
    { "violet", "#f3ccff", "#bc58ff", "#6a1cc8" },
} do
    local shape = svg.chamfer(32, 20, 4)
    sheet:frame(("bar_%s.png"):format(bar[1]), 32, 20, svg.join(
        plate.shaded(shape, { table.unpack(bar, 2) }),
        line("M-12-7.5H12", "#fff", 1.4, 0.7), line("M-12 8.5H12", bar[3], 1.2)
    ), barSlice)
end

-- The red badge behind a count; it stretches sideways for two digits.
local badge = "M-2-14H2A14 14 0 0 1 2 14H-2A14 14 0 0 1-2-14z"
sheet:frame("badge.png", 36, 32, svg.join(
    line(badge, "#2a0410", 3.6), plate.shaded(badge, { "#ff6f62", "#e01f36", "#a80c28" }), line(badge, "#ffe0d8", 1.4)
), { slice = { 16, 0, 16, 0 } })

-- Item places of 104: an empty one, and each quality's frame under both of its names.
sheet:frame("slot_empty.png", 104, 104, svg.join(
    plate.well(98, 98, 14),
    plate.corners(104, 104, line(plate.bracket(16, 13, 6), "#3a7cc4", 1.6, 0.6)),
    svg.tag("circle", { r = 20, fill = "none", stroke = "#27508e", stroke_dasharray = "7 3.470", opacity = 0.7 })))
for rank, quality in ipairs {
    { "lv", "lv", "#11e233" },
    { "lan", "lan", "#00d2ff" },
    { "zi", "zi", "#cc33ff" },
    { "chen", "cheng", "#ff8019" },
    { "huang", "huang", "#ffe932" },
} do
    local frame = plate.itemFrame(104, quality[3], rank)
    sheet:frame(("wupingkuang%s.png"):format(quality[1]), 104, 104, frame)
    sheet:frame(quality[2] .. ".png", 104, 104, frame, { density = 1 })
end

-- Stars, won and not won, and the diamond.
sheet:frame("star_big.png", 110, 110, svg.join(
    svg.place({ scale = 0.9, filter = "bloom" }, svg.tag("use", { href = "#starShape", stroke = "#ffb02e", stroke_width = 14, stroke_linejoin = "round" })),
    svg.place({ scale = 0.9 }, svg.use "star"),
    svg.place({ x = -13, y = -15, scale = 1.5 }, svg.use "glint")))
sheet:frame("star_big_empty.png", 110, 110, svg.place({ scale = 0.9 }, svg.use "starSocket"))
sheet:frame("xiaoxingxing.png", 28, 28, svg.place({ scale = 0.25 }, svg.use "star"), { density = 2 })
sheet:frame("star_empty.png", 28, 28, svg.place({ scale = 0.25 }, svg.use "starSocket"), { density = 2 })
sheet:frame("zuanshi.png", 64, 64, svg.tag("circle", { r = 32, fill = "url(#halo)" }) .. svg.use "diamond")

-- The check box, empty and checked.
local box = plate.well(48, 48, 9) .. line(plate.outline(48, 48, 9, 1.5), "url(#edge)", 1.8)
sheet:frame("xuanzhondi.png", 56, 56, box)
sheet:frame("xuanzhon.png", 56, 56, svg.join(
    box, plate.innerGlow(plate.outline(48, 48, 9, 2), "#3cf06a", 8, 0.6),
    svg.place({ x = 2, y = -1 }, plate.icon("icon_check", 1.05))))

-- A white light to be tinted, and the holographic disc under a fighter.
sheet:frame("glow.png", 128, 128, svg.tag("circle", { r = 64, fill = "url(#whiteGlow)" }), { density = 0.75 })

local function ring(radius, width, opacity, dashes)
    return svg.tag("circle", {
        r = radius, fill = "none", stroke = "#6fe6ff", stroke_width = width, opacity = opacity,
        stroke_dasharray = dashes and ("%.4f"):format(math.pi * radius / dashes),
    })
end
sheet:frame("pedestal.png", 360, 110, svg.place({ scaleY = 0.3 },
    svg.tag("circle", { r = 180, fill = "url(#halo)" }),
    svg.tag("circle", { r = 150, fill = "#0c4a9a", opacity = 0.3 }),
    svg.place({ filter = "haze" }, ring(150, 10, 0.8), ring(70, 12, 0.7)),
    ring(168, 7, 0.5, 60), ring(150, 3.5, 1), ring(132, 14, 0.45, 6), ring(110, 2, 0.6),
    ring(92, 9, 0.35, 24), ring(70, 3, 0.9),
    svg.tag("circle", { r = 80, fill = "url(#whiteGlow)", opacity = 0.55 })))

-- Icons of 48 (the arrow points right), and illustrations of 96.
for name in ([[energy power attack life tasks shop depot book pause play back home plus check lock
        warning clock mail arrow swap strengthen advance activity skull]]):gmatch "%a+" do
    sheet:frame(("icon_%s.png"):format(name), 48, 48, plate.icon("icon_" .. name), { density = 2 })
end
for _, name in ipairs { "gift", "map", "hangar", "lottery" } do
    sheet:frame(("icon_%s.png"):format(name), 96, 96, plate.icon("icon_" .. name), { density = 2 })
end

-- The toast's plate. All but 5 units at either end is stretched, so it has no corners to distort.
local toast = "M-78.5-68H78.5V68H-78.5z"
art.image("cui/newui/gongyongtishixiao.png", 157, 146, svg.join(
    plate.shaded(toast, { "#1a4488", "#0b1c4c", "#081436", "#12306c" }),
    fill("M-79-72H79V-66H-79zM-79 66H79V72H-79z", plate.ink, 0.8),
    fill("M-79-69H79V-66H-79zM-79 66H79V69H-79z", "#2f9fe8"),
    fill("M-70-71H70V-64H-70zM-70 64H70V71H-70z", "url(#beam)"),
    svg.mirrored(fill("M74.5-72H78.5V72H74.5z", plate.cyan), fill("M74.5-30H78.5V30H74.5z", "#fff"))
), { defs = defs })

-- Where both pages are in, a name finds its frame on the page that comes later; the HUD's comes
-- first, so that a screen draws all of its kit from the other.
local hudFirst = {}
for _, onHud in ipairs { true, false } do
    for _, frame in ipairs(sheet.contents) do
        if (frame.page == "hud") == onHud then table.insert(hudFirst, frame) end
    end
end
sheet.contents = hudFirst
