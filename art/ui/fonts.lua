-- The bitmap fonts. The pale ones are made to be tinted.

local art = require "art"

local digits = " 0123456789+-/%:.,xX"

-- Small print: captions and the lines of list rows.
art.font("fonts/text.fnt", { size = 20, weight = "regular", outline = 1 })
art.font("fonts/shishang.fnt", { size = 22, outline = 1.4 })
-- Buttons and names.
art.font("fonts/font.fnt", { size = 28, outline = 2, bottom = 0xe4f3ff })
-- The titles of screens.
art.font("fonts/title.fnt", { size = 38, outline = 2.5, bottom = 0xbfe9ff })
-- The tutorial's bubbles.
art.font("guide/guidefont.fnt", { size = 27, outline = 1.5 })
-- Level numbers on the map, and figures that matter.
art.font("cui/newui/font1.fnt",
    { size = 26, outline = 2.2, density = 2, bottom = 0xcdefff, characters = digits })
art.font("cui/newui/font3.fnt",
    { size = 38, outline = 2.5, top = 0xfff3b0, bottom = 0xffb838, outlineColor = 0x2a1400 })
