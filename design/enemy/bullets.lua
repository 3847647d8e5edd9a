-- What enemies fire. art/enemy/bullet.lua lists the pictures.

local bullet = require("lib.guns").bullet

return {
    pellet = bullet { texture = "zd1", scale = 1.1, attack = 100, speed = 4.5 },
    ember = bullet { texture = "zd2", scale = 1.1, attack = 100, speed = 4 },
    seed = bullet { texture = "zd10", attack = 120, speed = 5.5 },
    globe = bullet { texture = "zd9", attack = 180, speed = 3.2 },
    crescent = bullet { texture = "zd18", attack = 150, speed = 4.5 },
    shard = bullet { texture = "zd20", attack = 130, speed = 6.5, from = 2, over = 1 },
    dart = bullet { texture = "zd17", scale = { 1.1, 1.2 }, attack = 250, speed = 13, from = 5, over = 2 },
    -- Backs away from its heading before it rushes along it.
    boomerang = bullet { texture = "zd7", scale = 1.2, attack = 200, speed = 10.12, from = -5, over = 1 },
}
