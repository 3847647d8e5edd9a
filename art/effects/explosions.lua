-- How craft blow up, and how shots strike.

local art, svg, ease = require "art", require "svg", require "ease"
local paint, blast = require "paint", require "effects.lib.blast"

local function explosion(stem, pattern, count, size, density)
    art.sheet(stem, "pvr.ccz", { density = density }):frames(pattern, count, size, size, function(t)
        return svg.place({ scale = size / blast.size }, blast.at(t))
    end)
end

explosion("animation/enemy_burn", "enemy_burn (%d).png", 16, 124, 2.1)
explosion("animation/burn", "burn_small_%d.png", 6, 48, 1)

-- Bearings and lengths of a hit's splinters: uneven, so that many hits do not make a pattern.
local splinters = { { 8, 1 }, { 62, 0.6 }, { 104, 0.9 }, { 160, 0.7 }, { 203, 1 }, { 250, 0.65 }, { 292, 0.95 }, { 330, 0.55 } }

art.sheet("animation/hit", "pvr.ccz", { density = 3 }):frames("hit%d.png", 5, 28, 28, function(t)
    local left, flown = 1 - t, ease.out(t)
    return svg.join(
        paint.glow(0, 0, 12, "#35b8ff", left),
        svg.tag("circle",
            { r = ease.mix(3, 8.5, flown), fill = "none", stroke = "#9beaff", stroke_width = left, opacity = left ^ 2 }),
        svg.times(#splinters, function(i)
            local bearing, length = table.unpack(splinters[i])
            local tip, tail = length * ease.mix(8, 13.5, flown), length * 14 * t
            local waist = ease.mix(tail, tip, 0.3)
            return svg.place({ rotate = bearing }, svg.tag("path", {
                d = ("M%g 0L%g %gL%g 0L%g %gz"):format(tip, waist, left, tail, waist, -left),
                fill = t < 0.3 and "#fff" or i % 2 == 0 and "#ffe9a0" or "#bff4ff",
            }))
        end),
        svg.tag("circle", { r = 3.6 * (1 - ease.within(t, 0.1, 0.6)), fill = "#fff" }))
end)
