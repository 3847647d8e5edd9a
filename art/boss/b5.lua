-- Model 5, Aquila: a crimson and gold eagle. Its second form fans its wings and sets them alight.
--
-- Muzzles, in units from the origin with y up:
--                first form     second form
--   core         (0, 6)         (0, 6)
--   beak         (0, -140)      (0, -152)
--   talons       (±60, -110)    (±66, -120)
--   wing guns    (±110, -80)    (±110, -80)
--   rail guns                   (±165, -66)

require("boss.lib.model").sheet {
    number = 5,
    drawings = "boss/aquila.svg",
    livery = {
        metal = { "#d5d0e6", "#837d9f", "#453f5e" },
        paint = { "#ff6f55", "#cf1f36", "#760d2a" },
        trim = { "#fff0a8", "#eeab2e", "#9a5312" },
        light = { "#ffe9a0", "#ff8a1e", "#d81e1e" },
    },
    halves = { "hull", "head" },
    parts = { "breast", "wingArm", "feather", "plume", "talon" },
}
