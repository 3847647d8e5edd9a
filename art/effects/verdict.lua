-- The banners that end a battle: a winged crest, and a word that slides down from it.

local art, svg = require "art", require "svg"
local paint, sky, lettering = require "paint", require "scenes.lib.sky", require "effects.lib.lettering"

local defs = art.defs("effects/banners.svg")

local function plate(trim, ...)
    return svg.place({ color = trim }, svg.mirrored(svg.use "verdictHalf")) .. svg.join(...)
end

local victory = plate("#ffc23c",
    lettering("VICTORY", { size = 80, spacing = 2, fill = "url(#goldLeaf)", outline = "#3c1804", glow = "#c86410" }),
    sky.glint(-150, -26, 22, "#ffe9a0", 1), sky.glint(128, 24, 15, "#ffe9a0", 1))
local defeat = plate("#9c2838",
    lettering("DEFEAT", { size = 80, spacing = 6, fill = "url(#ashLeaf)", outline = "#0c0614", glow = "#8c1428" }))

local wingWidth, wingHeight = 290, 250

--- Feathers fanned from the origin, each shorter and nearer to level than the last.
local function fan(count, length, steepest, flattest, feather)
    return svg.times(count, function(i)
        local share = (count - i) / (count - 1)
        local angle = steepest + (flattest - steepest) * share
        return svg.place({ rotate = angle, scale = length * (1 - 0.36 * share) }, svg.use(feather(i)))
    end)
end

local function always(id) return function() return id end end

-- A page for each verdict: a battle reads the defeat's ahead, and the victory's once it is near.
local sheet = art.sheet("animation/game_over", "pvr.ccz", { defs = defs, density = 1.25 })
local won, lost = { page = "won" }, { page = "lost" }
sheet:frame("zhandoushengli.png", 520, 130, victory, won)
sheet:frame("zhandoushibai.png", 520, 130, defeat, lost)
sheet:frame("game_over_win_bg.png", 210, 240, svg.use "crestWon", won)
sheet:frame("game_over_lose_bg.png", 230, 250, paint.glow(0, 0, 115, "#ff3c28", 1) .. svg.use "crestLost", lost)

sheet:frame("game_over_win_light.png", 560, 560, svg.times(16, function(i)
    local ray = i % 2 == 0 and "M0 0L280-30v60z" or "M0 0L280-9v18z"
    return svg.place({ rotate = 22.5 * i }, svg.tag("path", { d = ray, fill = "url(#sunburst)" }))
end) .. paint.glow(0, 0, 230, "#ffd870", 0.7), { density = 0.6, page = "won" })

-- Both are left wings, and turn about a corner on their right: the lower for victory, the upper for defeat.
sheet:frame("game_over_win_wing.png", wingWidth, wingHeight, svg.place({ x = wingWidth / 2, y = wingHeight / 2 },
    fan(6, 1.08, 44, 7, always "featherGold"), fan(5, 0.68, 48, 10, always "featherSteel")), won)
sheet:frame("game_over_lose_wing.png", wingWidth, wingHeight, svg.place({ x = wingWidth / 2, y = -wingHeight / 2 },
    fan(6, 1, -9, -48, function(i) return i % 3 == 2 and "featherSnapped" or "featherAsh" end),
    fan(4, 0.62, -10, -44, always "featherAsh")), lost)

local small = art.sheet("animation/win_failed", "pvr.ccz", { defs = defs })
small:frame("verdict_won.png", 208, 52, svg.place({ scale = 0.4 }, victory))
small:frame("verdict_lost.png", 208, 52, svg.place({ scale = 0.4 }, defeat))
