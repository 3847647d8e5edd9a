-- The bosses' common fittings in plain iron and red, as a sheet of their own.

local art, svg, model = require "art", require "svg", require "boss.lib.model"

local livery = {
    metal = { "#8b87a6", "#45405e" },
    paint = { "#ff7a59", "#8c1428" },
    trim = { "#e0deef", "#7e7a9b" },
    light = { "#ffe9a0", "#ff8a1e", "#d81e1e" },
}

local sheet = art.sheet("boss/b1", "pvr.ccz", { defs = model.defs(livery) })
for _, id in ipairs { "reactor", "twinGun", "railGun", "nozzle" } do
    sheet:frame(("boss_%s.png"):format(id), 64, 112, svg.place({ color = livery.light[2] }, svg.use(id)))
end
