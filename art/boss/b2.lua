-- Model 2, Cassiopeia: a pearl and rose jellyfish. Its second form opens its mantle, spreads
-- its arms and wears a crown of light.
--
-- Muzzles, in units from the origin with y up:
--                first form     second form
--   core         (0, 71)        (0, 71)
--   rail gun     (0, -105)      (0, -124)
--   inner arms   (±73, -142)    (±103, -129)
--   outer arms   (±161, -95)    (±175, -70)

require("boss.lib.model").sheet {
    number = 2,
    drawings = "boss/cassiopeia.svg",
    livery = {
        metal = { "#fbf4ff", "#b3a6cf", "#5f5484" },
        paint = { "#ff8cc6", "#dc2a86", "#740f52" },
        trim = { "#fff2dc", "#e2ad8a", "#8d5650" },
        light = { "#d2fff6", "#22e0d0", "#0a6c9e" },
    },
    halves = { "hull", "link", "barb" },
    parts = { "mantle", "veil", "plume" },
}
