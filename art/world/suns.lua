-- The two living stars of the world map's sky, each a loop of ten frames.

local art, ease, svg = require "art", require "ease", require "svg"
local plate, space = require "ui.lib.plate", require "world.lib.space"
local disc, ring = space.disc, space.ring

local defs = art.defs("ui/kit.svg") .. [[
<radialGradient id="corona"><stop offset=".45" stop-color="#ffb030"/><stop offset=".62" stop-color="#f0501a" stop-opacity=".4"/>
  <stop offset="1" stop-color="#a01030" stop-opacity="0"/></radialGradient>
<radialGradient id="limb"><stop stop-color="#fff6c0" stop-opacity=".6"/><stop offset=".6" stop-color="#ffb030" stop-opacity="0"/>
  <stop offset=".88" stop-color="#e0400c" stop-opacity=".45"/><stop offset="1" stop-color="#ffe27a"/></radialGradient>
<radialGradient id="pulsarHaze"><stop stop-color="#5fd0ff"/><stop offset=".3" stop-color="#2f7cff" stop-opacity=".4"/>
  <stop offset=".65" stop-color="#3a3ce0" stop-opacity=".1"/><stop offset="1" stop-color="#3a3ce0" stop-opacity="0"/></radialGradient>
<filter id="granules" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".07" numOctaves="3" seed="4"/>
  <feColorMatrix values=".6 0 0 0 .7  1.5 0 0 0 -.18  .9 0 0 0 -.36  0 0 0 0 1"/></filter>
<filter id="licking" filterUnits="userSpaceOnUse" x="-130" y="-130" width="260" height="260">
  <feTurbulence type="fractalNoise" baseFrequency=".06" numOctaves="2" seed="7"/>
  <feDisplacementMap in="SourceGraphic" scale="22" xChannelSelector="R" yChannelSelector="G"/>
  <feGaussianBlur stdDeviation="1.6"/></filter>]]

local frameCount, radius = 10, 64

-- A sun. Two surfaces drift in turn, each fading away before it jumps back, so the loop is seamless.
local function surface(phase, turn, opacity)
    return svg.place({ rotate = turn, opacity = opacity },
        svg.place({ scale = 1 + 0.12 * phase }, space.texture("granules", 2 * radius, 2 * radius)))
end

local function flares(t)
    local count = 22
    return svg.times(count, function(i)
        local life = (t + i * 0.382) % 1
        local tip = radius + ease.mix(8, 30 + 18 * (i % 3) / 2, life)
        return svg.place({ rotate = 360 * i / count, opacity = ease.pulse(life) * 0.9 },
            plate.fill(("M-12-58Q-6-74 2 %gQ6-74 12-58z"):format(-tip), i % 2 == 0 and "#ffb838" or "#ff6a1e"))
    end)
end

local globe = ("M0 %dA%d %d 0 1 0 .01 %dz"):format(-radius, radius, radius, -radius)
art.sheet("animation/fireBall", "pvr.ccz", { defs = defs, density = 0.85 })
    :frames("fireBall (%d).png", frameCount, 260, 260, function(t)
        return svg.join(
            disc(126 + 4 * ease.pulse(t), "url(#corona)", 0.85),
            svg.place({ filter = "licking" }, flares(t), disc(radius + 4, "#ffa02a")),
            plate.within(globe, surface((t + 0.5) % 1, 90, 1), surface(t, 0, ease.pulse(t))),
            disc(radius + 0.5, "url(#limb)"))
    end)

-- A pulsar, which sheds rings and throws knots of light along its jets.
local pulsar = art.sheet("animation/world_star", "pvr.ccz", { defs = defs, density = 0.85 })
for i = 0, frameCount - 1 do
    local t = i / frameCount
    local beat = ease.pulse(t)
    local waves = svg.times(3, function(wave)
        local life = (wave - 1 + t) / 3
        return ring(ease.mix(18, 100, life), "#8fd0ff", ease.mix(7, 2, life), 1 - life)
    end)
    local jet = svg.join(
        svg.place({ filter = "bloom" }, plate.fill("M-6 0L0-112 6 0z", "#7fc8ff", 0.7 + 0.3 * beat)),
        plate.fill("M-2 0L0-96 2 0z", "#fff"),
        svg.place({ y = ease.mix(-16, -100, t), scaleY = 2, opacity = 1 - t }, disc(7, "url(#whiteGlow)")))
    pulsar:frame(("star%d.png"):format(3 + 4 * i), 220, 220, svg.place({ rotate = 24 },
        disc(90 + 14 * beat, "url(#pulsarHaze)"),
        svg.place({ filter = "bloom" }, svg.place({ scaleY = 0.32 }, waves)),
        space.around(2, jet),
        disc(34 + 8 * beat, "url(#whiteGlow)"), disc(9, "#fff"),
        svg.place({ rotate = 45, scale = 2.4 + beat }, svg.use "glint")))
end
