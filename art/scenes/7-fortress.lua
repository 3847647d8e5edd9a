-- The fortress: down a plated trench with a power line in its floor, between walls and under gantries.

local svg, scene = require "svg", require "scenes.lib.scene"
local paint, works = require "paint", require "scenes.lib.works"

local fortress = scene.new(7)
local height = scene.height
local gloom = "#080a12"
local floor = { color = "#2c3444", lamp = "#c89040", size = 34 }
local wall = { color = "#363e50", lamp = "#e0a048", size = 40 }

local function ring(radius, width, color, dashes)
    return svg.tag("circle", { r = radius, fill = "none", stroke = color, stroke_width = width, stroke_dasharray = dashes })
end

--- A great turbine sunk into the floor.
local function turbine(radius)
    local blades = svg.times(18, function(i)
        return svg.place({ rotate = 20 * i, scale = radius / 100 },
            svg.tag("path", { d = "M-3-24q-4-32 8-58l20 4Q6-52 4-24z", fill = "#242c3a" }),
            svg.tag("path", { d = "M-3-24q-4-32 8-58", fill = "none", stroke = "#46526a" }))
    end)
    return svg.join(
        paint.glow(4, 6, radius * 1.7, "#000", 1),
        paint.disc(radius, { { 0.2, "#7c4c14" }, { 0.8, "#1c1008" } }), blades,
        ring(radius * 0.92, radius * 0.2, "#323b4e"), ring(radius * 0.92, radius * 0.08, "#161a26", "14 6"),
        ring(radius * 1.02, 1.5, "#4c5870"), ring(radius * 0.81, 3, "#0a0c14"),
        paint.disc(radius * 0.27, { { 0, "#505c76" }, { 1, "#181c28" } }, { cx = 0.35, cy = 0.3, r = 0.7 }))
end

local function hazardStripes(length)
    return paint.box(8, length, "#14161e") .. svg.times(length // 20, function(i)
        return svg.tag("path", { d = ("M-4 %gl8-6v10l-8 6z"):format(20 * i - 12 - length / 2), fill = "#705820" })
    end)
end

local powerLine = svg.join(
    paint.across(150, height, { { 0, "#b06818", 0 }, { 0.5, "#b06818", 0.22 }, { 1, "#b06818", 0 } }),
    paint.across(44, height, { { 0, "#06070c" }, { 0.4, "#30200e" }, { 0.5, "#8c5a1c" }, { 0.6, "#30200e" }, { 1, "#06070c" } }),
    svg.times(38, function(i) return svg.place({ y = 30 * i - 15 - height / 2 }, paint.box(48, 7, "#1e2430")) end))

fortress:back(scene.hazed(gloom, 0.3,
    works.plating(scene.width, height, floor),
    powerLine,
    svg.mirrored(
        svg.place({ x = 29 }, works.pipe(10, height, floor.color, 95)),
        svg.place({ x = 150 }, works.pipe(20, height, floor.color, 190)),
        svg.place({ x = 171 }, works.pipe(12, height, floor.color, 114))),
    svg.place({ y = -285 }, turbine(104)),
    svg.mirrored(svg.place({ x = 96, y = 290 }, turbine(44))),
    svg.mirrored(svg.place({ x = 230 }, paint.across(180, height, { { 0, "#000", 0 }, { 0.5, "#000", 0.7 } })))))

--- The right wall, with buttresses at the given heights.
local function rampart(buttresses)
    local outline = "M-50-95h60v190h-60l-34-34v-122z"
    return svg.join(
        svg.place({ x = 286 }, works.plating(68, height, wall)),
        svg.place({ x = 243 }, works.pipe(18, height, wall.color, 57)),
        svg.place({ x = 258 }, hazardStripes(height)),
        svg.times(#buttresses, function(i)
            return svg.place({ x = 290, y = buttresses[i] },
                svg.tag("path", { d = outline, fill = "none", stroke = "#000", opacity = 0.4, stroke_width = 14 }),
                paint.clipped(svg.tag("path", { d = outline }), works.plating(170, 190, wall)),
                svg.tag("path", { d = outline, fill = "none", stroke = "#525e78", stroke_width = 3 }),
                svg.place({ x = -74 }, hazardStripes(100)),
                svg.place({ x = -22 }, works.pipe(36, 130, wall.color, 43)))
        end))
end

fortress:sprite("mg_1.png", scene.width, height, 1,
    scene.hazed(gloom, 0.15, rampart { -380, 190 }, svg.place({ scaleX = -1 }, rampart { -110, 430 })))

fortress:sprite("fg_1.png", scene.width, height, 0.75, scene.hazed(gloom, 0.4, svg.place({ rotate = 90 },
    svg.place({ x = 40, opacity = 0.3 }, paint.blurred(6, paint.box(44, 700, "#000"))),
    works.truss(44, 704, wall.color),
    svg.place({ x = -32 }, works.pipe(10, 700, wall.color, 100)))))
