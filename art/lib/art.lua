-- What a recipe declares: sheets, single images and bitmap fonts. See docs/resources.md.
--
-- Every picture is an SVG fragment drawn around the origin at the picture's centre, y downwards,
-- in design units. The definitions of art/lib/palette.svg are always at hand.

local art = {}

local folder
local declared = { sheets = {}, images = {}, fonts = {}, inputs = {} }

local function read(name)
    local path = folder .. "/" .. name
    local file <close> = assert(io.open(path))
    table.insert(declared.inputs, path)
    return file:read("a")
end

--- The definitions of the named SVG files of the art folder, for a sheet's or an image's `defs`.
function art.defs(...)
    local parts = {}
    for _, name in ipairs { ... } do
        table.insert(parts, (assert(read(name):match("<defs>(.*)</defs>"), name .. " has no <defs>")))
    end
    return table.concat(parts)
end

local palette

--- A reference to a missing id would silently draw nothing.
local function checkReferences(name, svg)
    local known = {}
    for id in svg:gmatch("%sid=[\"']([^\"']+)") do known[id] = true end
    for _, pattern in ipairs { "href=[\"']#([^\"']+)", "url%(#([^)]+)" } do
        for id in svg:gmatch(pattern) do
            assert(known[id], ("%s refers to #%s, which is not defined"):format(name, id))
        end
    end
end

local function drawing(name, width, height, body, defs, density)
    palette = palette or art.defs("lib/palette.svg")
    local columns, rows = math.floor(width * density + 0.5), math.floor(height * density + 0.5)
    assert(columns > 0 and rows > 0, name .. " has no size")

    -- Of two definitions with one id the first holds, so a recipe may override the palette.
    local svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" '
        .. 'preserveAspectRatio="none" font-family="Play">%s<defs>%s%s</defs></svg>')
        :format(-width / 2, -height / 2, width, height, body, defs or "", palette)
    checkReferences(name, svg)
    return { name = name, svg = svg, width = columns, height = rows }
end

local Sheet = {}
Sheet.__index = Sheet

--- Declares the sheet `stem`.plist with the texture `stem`.`ending` ("png" or "pvr.ccz").
--- `options.defs` are shared by its frames; `options.density` is pixels to a unit (default 1);
--- `options.page` is the page of the frames that name none.
function art.sheet(stem, ending, options)
    options = options or {}
    local sheet = setmetatable({
        list = stem .. ".plist",
        texture = stem .. "." .. ending,
        defs = options.defs,
        density = options.density or 1,
        page = options.page or "",
        contents = {},
        taken = {},
    }, Sheet)
    table.insert(declared.sheets, sheet)
    return sheet
end

--- Adds one frame. `options.density` overrides the sheet's; `options.slice`, one number or
--- {left, top, right, bottom}, gives the caps that stay whole when the frame is stretched.
--- `options.page` puts the frame on a page of the sheet, a texture of its own that is loaded only
--- where one of its frames is wanted; in a sheet with pages every frame names one. A frame may be
--- on several pages, so that each page has what is drawn with it.
function Sheet:frame(name, width, height, body, options)
    options = options or {}
    local page = options.page or self.page
    assert(not self.taken[page .. "/" .. name], name .. " is in " .. self.list .. " twice")
    self.taken[page .. "/" .. name] = true

    local density = options.density or self.density
    local frame = drawing(name, width, height, body, self.defs, density)
    local slice = options.slice
    frame.density = density
    frame.page = page
    frame.slice = type(slice) == "number" and { slice, slice, slice, slice } or slice
    table.insert(self.contents, frame)
end

--- Adds the frames `pattern`:format(1) to `pattern`:format(count). `draw(t, i)` gives frame i's
--- body; t runs from 0 up to but not including 1, so a loop closes without a repeated frame.
function Sheet:frames(pattern, count, width, height, draw, options)
    for i = 1, count do
        self:frame(pattern:format(i), width, height, draw((i - 1) / count, i), options)
    end
end

--- Declares a picture in a file of its own (".png" or ".jpg"), one pixel to a unit.
function art.image(path, width, height, body, options)
    table.insert(declared.images, drawing(path, width, height, body, options and options.defs, 1))
end

local printable = {}
for code = 32, 126 do table.insert(printable, utf8.char(code)) end

local fontDefaults = {
    face = "Play",
    weight = "bold",
    density = 1.5,
    outline = 0,
    outlineColor = 0x061030,
    top = 0xffffff,
    bottom = 0xffffff,
    characters = table.concat(printable) .. "×·–—’“”…",
}

--- Declares a bitmap font. `style.size` is needed; the other fields are those of `fontDefaults`.
function art.font(path, style)
    local font = { path = path, size = assert(style.size, path .. " has no size"), codes = {} }
    for key, default in pairs(fontDefaults) do font[key] = style[key] or default end
    for _, code in utf8.codes(font.characters) do table.insert(font.codes, code) end
    table.insert(declared.fonts, font)
end

--- The baker's way in: runs one recipe and answers with what it declared and read.
function art.run(artFolder, recipe)
    folder = artFolder
    math.randomseed(1)
    assert(load(read(recipe), "@" .. recipe))()
    for module in pairs(package.loaded) do
        table.insert(declared.inputs, (package.searchpath(module, package.path)))
    end
    return declared
end

return art
