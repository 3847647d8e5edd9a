-- One battle scene: a back tile, and a sheet for the middle and front planes. Everything here is
-- drawn in the units of the screen, and stays darker and duller than whatever can be hit.

local art, svg, paint = require "art", require "svg", require "paint"

local scene = { width = 640, height = 1140 }
scene.__index = scene

--- The game shows the middle and front planes enlarged by this much.
local planeScale = 2

--- The stretch over which the foot of a tile's noise melts into its head.
local overlap = 220

function scene.new(number, defs)
    local sheet = art.sheet("scenes/fg" .. number, "pvr.ccz", { defs = defs })
    return setmetatable({ number = number, defs = defs, sheet = sheet }, scene)
end

--- Fragments repeated a tile above and a tile below, so that what leaves one edge enters the other.
function scene.wrapped(...)
    local group, url = paint.define("g", {}, ...)
    local again = svg.use(url:match("#(%w+)"))
    return group .. svg.place({ y = -scene.height }, again) .. svg.place({ y = scene.height }, again)
end

--- An opaque `texture(width, height)` made to tile: what lies below the tile is faded in at its top.
function scene.seamless(texture)
    local group, url = paint.define("g", {}, texture(scene.width, scene.height + 2 * overlap))
    local head = svg.place({ y = (overlap - scene.height) / 2 },
        paint.down(scene.width, overlap, { { 0, "#fff" }, { 0.2, "#e4e4e4" }, { 0.8, "#1b1b1b" }, { 1, "#000" } }))
    return group .. paint.masked(head, svg.place({ y = -scene.height }, svg.use(url:match("#(%w+)"))))
end

function scene:back(...)
    art.image(("scenes/bg%d.jpg"):format(self.number), self.width, self.height, svg.join(...), { defs = self.defs })
end

--- A sprite of the middle or front plane; `sharpness` is its pixels to a unit of the screen.
function scene:sprite(name, width, height, sharpness, ...)
    self.sheet:frame(name, width / planeScale, height / planeScale, svg.place({ scale = 1 / planeScale }, ...),
        { density = sharpness * planeScale })
end

--- A plane that fills the screen and repeats.
function scene:tile(name, sharpness, ...)
    self:sprite(name, self.width, self.height, sharpness, scene.wrapped(...))
end

--- Fragments that sink by `amount` into the scene's air, of the given colour.
function scene.hazed(color, amount, ...)
    return paint.filtered(svg.tag("feFlood", { flood_color = color, flood_opacity = amount })
        .. svg.tag("feComposite", { in2 = "SourceGraphic", operator = "atop" }), 0.05, ...)
end

--- A ragged wisp of cloud, to be shown as a sprite of this size.
function scene.wisp(width, height, color, seed)
    local fade = svg.place({ scaleY = height / width }, paint.disc(width / 2, { { 0.25, "#fff" }, { 1, "#000" } }))
    return paint.masked(fade, paint.noise(width, height,
        { size = 120, stretch = 2, seed = seed, from = 0.38, to = 0.8, ramp = { color .. "00", color .. "78" } }))
end

return scene
