-- Model 1, Scorpio: a violet scorpion with green venom. Its second form gapes its claws and
-- raises its sting.
--
-- Muzzles, in units from the origin with y up:
--                first form     second form
--   core         (0, -2)        (0, -2)
--   jaws         (0, -97)       (0, -97)
--   claws        (±133, -120)   (±150, -98)
--   sting        (-20, 97)      (-21, 75)
--   rail guns                   (±67, -114)

require("boss.lib.model").sheet {
    number = 1,
    drawings = "boss/scorpio.svg",
    livery = {
        metal = { "#aaa6c6", "#625d82", "#34304e" },
        paint = { "#d77bff", "#8a2bd0", "#431378" },
        trim = { "#fbf8ff", "#b9b6d2", "#66628a" },
        light = { "#eeffb0", "#8cf02a", "#15902e" },
    },
    halves = { "hull", "segment", "sting" },
    parts = { "carapace", "leg", "arm", "claw", "pincer", "plume" },
}
