-- The words that spring from the fighter when it gains something, and the flash behind them.

local art, svg = require "art", require "svg"

local sheet = art.sheet("reward/E_mainLayer", "pvr.ccz", { defs = art.defs("reward/banners.svg"), density = 1.25 })

--- Slanted capitals on a streak of light. `paint` names the gradient of the letters.
local function banner(name, words, size, width, paint, glow)
    local function letters(style)
        style.font_size, style.font_weight, style.text_anchor = size, "bold", "middle"
        style.stroke_linejoin, style.transform = "round", "skewX(-12)"
        return svg.tag("text", style, words)
    end
    local baseline = 0.33 * size
    local outline = { stroke = "#0a0824", stroke_width = 5.5 }
    sheet:frame(name, width, 2 * size, svg.place({ color = glow },
        svg.place({ scaleX = width / 200, scaleY = size / 40 }, svg.use "streak"),
        svg.place({ y = baseline, filter = "soft" }, letters { stroke = glow, stroke_width = 10 }),
        svg.place({ y = baseline + 2 }, letters(outline)),
        svg.place({ y = baseline }, letters(outline),
            letters { fill = ("url(#%s)"):format(paint), stroke = ("url(#%s)"):format(paint), stroke_width = 0.8 })))
end

-- A pick-up's banner rests at the scale 0.8.
banner("E_shengji.png", "POWER UP", 38, 290, "goldLetters", "#ffa010")
banner("E_baozou.png", "BERSERK!", 50, 340, "fireLetters", "#ff3a1e")
banner("E_guangnenghudun.png", "HP RESTORED", 36, 330, "mintLetters", "#1ccc4c")
banner("E_huifu.png", "SHIELD UP", 38, 290, "iceLetters", "#1e9cff")
-- These two rise at full size when a bomb or a shield is taken from stock.
banner("E_xingkonghedan.png", "STAR BOMB", 34, 280, "fireLetters", "#ff7a1e")
banner("E_chaojihudu.png", "SUPER SHIELD", 32, 310, "iceLetters", "#1e9cff")

local rays = svg.times(20, function(i)
    return svg.place({ rotate = 18 * i, scaleY = i % 2 == 0 and 1 or 0.7 }, svg.use "ray")
end)
sheet:frame("baozou glow.png", 320, 320, rays .. svg.use "burst", { density = 0.75 })
