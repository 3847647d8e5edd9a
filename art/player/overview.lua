-- Small portraits of our craft, in the sheets that are not tied to one model.

local art, svg, craft = require "art", require "svg", require "player.lib.craft"

local function portraits(stem, pattern, models, size, scale)
    art.sheet(stem, "pvr.ccz", { defs = craft.defs }):frames(pattern, #models, size, size, function(_, number)
        return svg.place({ scale = scale }, craft.whole(models[number]))
    end)
end

portraits("plane", "fighter_small%d.png", craft.fighters, 64, 0.2)
portraits("player/plane", "fighter%d.png", craft.fighters, 128, 0.4)
portraits("player/plane0", "wingman%d.png", craft.wingmen, 80, 0.5)
