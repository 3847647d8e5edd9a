-- The enemy craft and their exhaust jets.
--
-- Every craft is drawn nose down, and so faces the player on traces 1 to 4. On trace 5 give it
-- isFlippedY, and it flies nose first. Trace 6 always flips: that suits the climbing paths (3, 4, 7
-- and 8) and the round craft; on the falling paths use a craft's nose-up twin, such as "x1up".
-- A flip does not move the jets: on a craft shown nose up they sit at (x, -y) with the angle 180.

local art, svg, ease = require "art", require "svg", require "ease"

local sharpness = 1.4 -- Pixels to a unit on the screen, at a craft's own scale.

local sheet = art.sheet("enemy/plane", "pvr.ccz", {
    defs = art.defs("enemy/parts.svg", "enemy/raiders.svg", "enemy/hive.svg", "enemy/wardens.svg",
        "enemy/siege.svg", "enemy/spoils.svg"),
})

local function winged(id)
    return svg.mirrored(svg.use(id .. "Side")) .. svg.use(id .. "Hull")
end

local function round(id, blades)
    return svg.times(blades, function(i)
        return svg.place({ rotate = 360 * i / blades }, svg.use(id .. "Blade"))
    end) .. svg.use(id .. "Hull")
end

--- Answers with the function that adds a craft whose lights have the colour `light` to the page
--- `page`. The craft measures `width` by `height` on the screen when its row has the given `scale`.
--- A level loads the pages of the craft that it brings, each with the jets that they burn.
local function family(light, page)
    return function(name, drawing, scale, width, height, options)
        local function add(frame, flip)
            local how = { scaleX = 1 / scale, scaleY = flip / scale, color = light, filter = "backlight" }
            sheet:frame(frame .. ".png", width / scale, height / scale, svg.place(how, drawing),
                { density = sharpness * scale, page = page })
        end
        add(name, 1)
        if options and options.twin then add(name .. "up", -1) end
    end
end

local raider, hive = family("#ffab24", "raiders"), family("#a4f52a", "hive")
local warden, siege = family("#e264ff", "wardens"), family("#ffc434", "siege")
local spoil = family("#5fe4ff", "spoils")
local twin = { twin = true }

-- Jets and muzzles are given as a row wants them, y upwards: jets in the frame's units, muzzles in
-- units on the screen. "±" stands for a pair. Keep a craft with beams at the scale 1: a beam's
-- picture follows its owner's scale, and its hit box does not.

--                                  scale  on screen      role             jets              muzzles
-- Raiders burn "jet0000"; the heavy one "jetLow0".
raider("x1", winged "bat",          0.45,  86,  64, twin) -- swarm         (0, 56)           (0, -24)
raider("x2", winged "dagger",       0.45,  64,  90, twin) -- diver         (0, 80)           (0, -40)
raider("x4", winged "fang",         0.45,  80,  78, twin) -- swarm         (±42, 69)         (0, -12)
raider("x5", winged "kite",         0.5,   94,  72, twin) -- interceptor   (±18, 56)         (±17, -21)
raider("x6", winged "talon",        0.6,  114,  92)       -- gunship       (±20, 65)         (±20, -22)
raider("x7", winged "prowler",      0.6,  102, 110)       -- patrol        (0, 90)           (0, -50), (±34, -36)
raider("x8", winged "hammer",       0.65, 110, 110)       -- rammer        (±17, 75)         (0, -23)
raider("x22", winged "bulwark",     1.15, 204, 166)       -- heavy escort  (±25, 63)         (0, 0), (±50, 30), (±64, -45), (0, -74)

-- The hive burns "jetGrn0".
hive("x9", winged "tick",           0.45,  84,  78, twin) -- swarm         none              (0, -26)
hive("x10", winged "wasp",          0.5,   88,  92, twin) -- diver         none              (0, -34)
hive("x11", winged "manta",         0.7,  136,  98)       -- patrol        (±19, 43)         (0, -12), (±51, 13)
hive("x12", winged "crab",          0.9,  172, 132)       -- heavy escort  (±18, 58)         (0, 12), (±15, -36), (±46, -52)
hive("x13", winged "medusa",        0.65,  98, 108)       -- ring sower    none              (0, 26), (±19, -46)
hive("x14", winged "brood",         1.1,  200, 188)       -- carrier       (±24, 69)         (0, 3), (0, -70), (±50, 24)

-- Wardens burn "jetVio0".
warden("x15", winged "needle",      0.6,   74, 116, twin) -- sniper        (0, 85)           (0, -55)
warden("x16", winged "ballista",    0.7,  130, 112)       -- heavy sniper  (0, 70)           (0, -52), (±24, -26)
warden("x17", winged "fork",        1,    108, 136)       -- beam ship     (±13, 60)         beam (0, -30)
warden("x18", winged "pylon",       1,    172, 122)       -- twin beams    (±50, 56)         beams (±50, -32), (0, -42)
warden("x19", round("watcher", 4),  0.5,   88,  88)       -- round, aims   none              (0, 0)
warden("x20", winged "seraph",      1,    204, 164)       -- heavy escort  (±14, 60)         (0, 3), (±32, 16), (±30, -52), beam (0, -60)
warden("x31", winged "guard",       0.75, 160, 148, twin) -- royal guard   (±19, 77)         (0, -60)

-- The siege works burn "jetLow0".
siege("x21", round("sentry", 6),    0.65, 104, 104)       -- turret        none              (±6, -38), (0, 0)
siege("x23", round("mine", 8),      0.45,  80,  80)       -- round, mine   none              (0, 0)
siege("x24", round("saw", 6),       0.45,  86,  86)       -- round, swarm  none              (0, 0)
siege("x25", winged "arsenal",      0.8,  130, 110)       -- missile boat  (±15, 63)         (±38, -34), (0, -44)
siege("x26", winged "carrier",      1.1,  172, 196)       -- carrier       (±38, 84)         (0, 0), (0, -72), (±42, -84), (±70, 18)
siege("x27", round("citadel", 6),   1.1,  196, 196)       -- round, fort   none              (0, 0), (0, ±90), (±78, ±45)
siege("x32", round("flare", 10),    0.7,  114, 114)       -- round, bursts none              (0, 0)

-- The cargo ships burn "jetLow0". None of these has a gun.
spoil("x3", winged "courier",       0.8,  102,  98, twin) -- treasure      (±35, 46)
spoil("x28", winged "freighter",    1,    120, 184)       -- big treasure  (±19, 84)
spoil("x29", svg.use "boulderHull", 0.5,   86,  86)       -- asteroid
spoil("x30", svg.use "lodeHull",    0.8,  132, 124)       -- asteroid with diamonds

--- A tongue of fire that rises from the origin.
local function tongue(width, length, color, opacity)
    return svg.tag("path", {
        d = ("M%g 8C%g %g %g %g 0 %gC%g %g %g %g %g 8z"):format(
            -0.7 * width, -1.5 * width, -0.25 * length, -0.4 * width, -0.6 * length, -length,
            0.4 * width, -0.6 * length, 1.5 * width, -0.25 * length, 0.7 * width),
        fill = color,
        opacity = opacity,
    })
end

--- The three frames of a jet, on each of `pages`. It points up, with its root in the middle of the
--- frame.
local function jet(pages, stem, width, length, outer, inner)
    for i, flicker in ipairs { 1, 0.8, 0.9 } do
        local reach, girth = length * flicker, width * ease.mix(1.4, 1, flicker)
        local flame = svg.join(
            svg.place({ filter = "soft" }, tongue(1.2 * girth, reach, outer, 0.9)),
            tongue(girth, reach, outer, 0.6),
            tongue(0.72 * girth, 0.72 * reach, inner, 0.9),
            tongue(0.42 * girth, 0.45 * reach, "#fff"))
        for _, page in ipairs(pages) do
            sheet:frame(("%s%d.png"):format(stem, i - 1), 4 * width + 12, 2 * length + 12, flame,
                { page = page })
        end
    end
end

jet({ "raiders" }, "jet000", 9, 56, "#ff4a1e", "#ffc94a")
jet({ "raiders", "siege", "spoils" }, "jetLow", 8, 34, "#ff4a1e", "#ffc94a")
jet({ "hive" }, "jetGrn", 6, 38, "#4fc41e", "#dcff6a")
jet({ "wardens" }, "jetVio", 6, 38, "#9a3cff", "#f0a8ff")
