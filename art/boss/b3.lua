-- Model 3, Taurus: a siege bull in hazard yellow. Its second form lowers its head, spreads its
-- horns and opens its rocket bays.
--
-- Muzzles, in units from the origin with y up:
--                first form     second form
--   core         (0, 58)        (0, 58)
--   snout        (0, -106)      (0, -120)
--   inner guns   (±84, -88)     (±96, -74)
--   outer guns   (±176, -64)    (±188, -48)
--   horns        (±98, -142)    (±125, -143)
--   rail guns                   (±62, -128)
--   rocket bays                 (±146, 77)

require("boss.lib.model").sheet {
    number = 3,
    drawings = "boss/taurus.svg",
    livery = {
        metal = { "#a9a3ac", "#67606f", "#37313f" },
        paint = { "#ffe36a", "#f0a818", "#9c520c" },
        trim = { "#fffaf0", "#cfc3b0", "#7d6c62" },
        light = { "#ffc9a0", "#ff3b24", "#a00818" },
    },
    halves = { "hull", "head" },
    parts = { "horn", "shoulder", "hatch", "plume" },
}
