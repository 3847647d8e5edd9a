-- Model 4, Hydra: a jade serpent with violet fins. Its second form grows from three heads to five.
--
-- Muzzles, in units from the origin with y up:
--                first form     second form
--   core         (0, 50)        (0, 50)
--   middle head  (0, -143)      (0, -165)
--   side heads   (±85, -116)    (±79, -121)
--   fin guns     (±148, -23)
--   outer heads                 (±174, -82)

require("boss.lib.model").sheet {
    number = 4,
    drawings = "boss/hydra.svg",
    livery = {
        metal = { "#a9b6c6", "#5d6a84", "#303850" },
        paint = { "#6df2c0", "#12a184", "#084a52" },
        trim = { "#fff6d0", "#d4b672", "#7a5c34" },
        light = { "#f0dcff", "#b86bff", "#5a1ee0" },
    },
    halves = { "hull", "neck", "head" },
    parts = { "scale", "fin" },
}
