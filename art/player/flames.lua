-- What burns on a fighter: its jets, gun flashes and engine glow in the colour of each quality,
-- and the core that marks its hit box.

local art, svg = require "art", require "svg"
local stop = require("player.lib.paint").stop

local qualities = {
    { name = "green", bright = "#7dffb0", deep = "#0fc85a" },
    { name = "blue", bright = "#7fe9ff", deep = "#1a6cff" },
    { name = "purple", bright = "#dda8ff", deep = "#8a2cff" },
    { name = "orange", bright = "#ffcf8a", deep = "#ff6a14" },
    { name = "yellow", bright = "#fff6a0", deep = "#ffc21e" },
}

local function paints(hue)
    return svg.join(
        svg.tag("linearGradient", { id = "plume", x2 = 0, y2 = 1 },
            stop(0, hue.bright, 1), stop(0.35, hue.deep, 0.85), stop(1, hue.deep, 0)),
        svg.tag("linearGradient", { id = "heart", x2 = 0, y2 = 1 },
            stop(0.2, "#fff", 1), stop(0.6, hue.bright, 0.8), stop(1, hue.bright, 0)),
        svg.tag("radialGradient", { id = "burst" }, stop(0.15, "#fff", 1), stop(0.5, hue.bright, 0.9), stop(1, hue.deep, 0.3)),
        svg.tag("radialGradient", { id = "glow" }, stop(0, hue.deep, 0.6), stop(0.5, hue.deep, 0.22), stop(1, hue.deep, 0)))
end

local function glow(x, y, width, height)
    return svg.tag("ellipse", { cx = x, cy = y, rx = width / 2, ry = height / 2, fill = "url(#glow)" })
end

local function tongue(width, length, paint)
    return svg.tag("path", {
        d = ("M%g 0Q%g %g 0 %gQ%g %g %g 0z"):format(-width * 0.4, -width * 0.8, length * 0.3, length,
            width * 0.8, length * 0.3, width * 0.4),
        fill = ("url(#%s)"):format(paint),
    })
end

-- Each model's flame, hanging from the origin. `flicker` is 0 in the first frame and 1 in the second.
local jets = {
    function(flicker) -- a torch with shock diamonds
        return tongue(12 - flicker, 56 + 10 * flicker, "plume") .. tongue(6.5, 30 + 6 * flicker, "heart")
            .. svg.times(3, function(i)
                return svg.place({ y = 14 + (9 + 2 * flicker) * i, scale = 1.15 - 0.2 * i, opacity = 1 - 0.25 * i },
                    svg.tag("path", { d = "M0-5 2.6 0 0 5-2.6 0z", fill = "#fff" }))
            end)
    end,
    function(flicker, hue) -- an ion needle that sheds rings
        return tongue(10, 68 - 6 * flicker, "plume") .. tongue(5, 52 - 8 * flicker, "heart")
            .. svg.times(3, function(i)
                local age = i + flicker / 2
                return svg.tag("ellipse", { cy = 3 + 11 * age, rx = 9 - 1.4 * age, ry = 1.8, fill = "none",
                    stroke = hue.bright, opacity = 1.1 - 0.26 * age })
            end)
    end,
    function(flicker) -- a forked plume
        return svg.mirrored(svg.place({ x = 2, rotate = -8 - 3 * flicker }, tongue(7, 46 - 8 * flicker, "plume")))
            .. tongue(12, 60 + 9 * flicker, "plume") .. tongue(7.5, 34 + 8 * flicker, "heart")
    end,
}

-- A long spike of flame, then the wide flare and ring in which it ends.
local flashes = {
    "M0-35C2-22 8-12 7-4L15 0 5 2 0 6-5 2-15 0-7-4C-8-12-2-22 0-35z",
    "M0-20Q2-4 23-2Q3 0 0 8Q-3 0-23-2Q-2-4 0-20zM-11-19a11 3.5 0 1 0 22 0a11 2 0 1 1-22 0z",
}

local nozzle = -24 -- how far above a jet's place the mouth of its nozzle lies, less a little overlap

local sheet = art.sheet("jet/jet", "pvr.ccz", { density = 1.5 })
for quality, hue in ipairs(qualities) do
    local defs = svg.tag("defs", {}, paints(hue))
    for model, jet in ipairs(jets) do
        sheet:frames(hue.name .. model .. "_%d.png", 2, 32, 96, function(_, frame)
            return defs .. svg.place({ y = nozzle }, glow(0, 20, 30, 48), jet(frame - 1, hue))
        end)
    end
    sheet:frames("gunpoint_" .. hue.name .. "_%d.png", 2, 48, 72, function(_, frame)
        return defs .. glow(0, -6, 46, 52) .. svg.tag("path", { d = flashes[frame], fill = "url(#burst)" })
            .. svg.place({ scaleY = -1 }, tongue(6, 34 - 8 * frame, "heart"))
    end)
    art.image(("player/bottom/p_bottom%d.png"):format(quality), 256, 224,
        svg.place({ opacity = 0.55 }, glow(0, -8, 256, 200), glow(0, 16, 120, 190)), { defs = paints(hue) })
end

art.sheet("animation/pot", "pvr.ccz", { defs = paints(qualities[2]), density = 2 })
    :frames("pot_%d.png", 2, 32, 32, function(_, frame)
        return glow(0, 0, 26 + 3 * frame, 26 + 3 * frame)
            .. svg.tag("circle", { r = 4.6 + 0.4 * frame, fill = "url(#burst)" })
            .. svg.place({ scale = 0.8 + 0.15 * frame },
                svg.tag("path", { d = "M0-12Q0 0 12 0Q0 0 0 12Q0 0-12 0Q0 0 0-12z", fill = "#fff", opacity = 0.85 }))
    end)
