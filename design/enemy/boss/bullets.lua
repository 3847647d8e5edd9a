-- What bosses fire; art/enemy/bullet.lua lists the pictures. Each is called with its speed and, if it
-- does not fly evenly, further fields of a bullet (lib/guns.lua).

local guns, rows = require "lib.guns", require "lib.rows"

-- A fighter whose gear matches the level can take about twelve light hits.
local light, heavy = 100, 140

local function kind(texture, attack, frames, scale)
    return function(speed, more)
        return guns.bullet(rows.with(
            { texture = texture, frames = frames, scale = scale or 1.1, attack = attack, speed = speed }, more or {}))
    end
end

local function bead(texture) return kind(texture, light, nil, 1.3) end

local bullets = {
    pinkBead = bead "zd1", orangeBead = bead "zd2", limeBead = bead "zd3", violetBead = bead "zd4",
    redBall = kind("zd5", light), yellowBall = kind("zd6", light), pinkBall = kind("zd7", light),
    violetGlobe = kind("zd8", heavy), orangeGlobe = kind("zd9", heavy),
    redSeed = kind("zd10", light), limeSeed = kind("zd11", light),
    violetNeedle = kind("zd12", light), yellowNeedle = kind("zd13", light),
    pinkHoop = kind("zd14", light), limeHoop = kind("zd15", light),
    pinkDart = kind("zd16", light), orangeDart = kind("zd17", light),
    redCrescent = kind("zd18", heavy), violetCrescent = kind("zd19", heavy),
    feather = kind("zd20", light),
    rocket = kind("zd21", heavy, 4),
    pinkPlasma = kind("zd22", heavy, 4), limePlasma = kind("zd23", heavy, 4),
    star = kind("zd24", light, 4),
    comet = kind("zd25", heavy, 4),
}

--- A bullet for a lob. So many of them come from where nobody looks that each may only hurt a little.
function bullets.lobbed(bullet) return bullet(4, { attack = 60 }) end

--- A bullet for a homing gun. Homing never ends and turns on the spot, so nobody could shake off a
--- bullet that kept its speed: this one tires after about 650 units and backs away.
function bullets.tiring(bullet) return bullet(-10, { from = 7, over = 7.5 }) end

return bullets
