-- The figures that bosses draw with bullets. Each takes its own fields and answers a list of guns.
-- Any other field of a gun (lib/guns.lua) is handed on: `burst` and `every` repeat the figure, and
-- `angle`, `aimed`, `delay` and `holds` do what they do there.
--
-- The fighter's box is 30 wide and it flies 450 or more below a muzzle, so rays that are 12 degrees
-- apart leave a gap of twice its width. Whatever is denser must be small enough to fly round.

local guns, rows = require "lib.guns", require "lib.rows"

local patterns = {}

local down = 180

--- Defines a pattern with the blank-separated fields. `draw` answers what sets each of its guns apart.
local function pattern(name, fields, draw)
    patterns[name] = function(it)
        local shared = rows.with(it)
        for field in fields:gmatch("%S+") do shared[field] = nil end
        local list = draw(it)
        for i, own in ipairs(list) do list[i] = rows.with(shared, own) end
        return list
    end
end

local function times(count, make)
    local list = {}
    for i = 0, count - 1 do list[i + 1] = make(i) end
    return list
end

--- A ring round the muzzle itself, whose first ray is `turn` degrees from straight down.
local function centredRing(count, radius, turn, heading)
    return guns.ring(count, radius, { distance = -radius, rotation = (-(heading or down) - turn) % 360 })
end

--- Two guns that take turns at the volleys of a burst.
local function inTurn(it, first, second)
    local function half(volley, after, burst)
        return { volley = volley, disperse = 0, after = after, every = 2 * it.every, burst = burst }
    end
    return { half(first, 0, (it.burst + 1) // 2), half(second, it.every, it.burst // 2) }
end

--- A file of `count` bullets, one when absent, `gap` apart.
pattern("file", "count gap", function(it) return { { volley = guns.line(it.count or 1, it.gap or 0) } } end)

--- `count` bullets abreast, `gap` apart.
pattern("rank", "count gap", function(it) return { { volley = guns.row(it.count, it.gap) } } end)

--- A clump of `count` bullets, somewhere within `radius`, that stays together.
pattern("clump", "count radius", function(it)
    return { { volley = guns.scatter(it.count, it.radius, { distance = -it.radius }) } }
end)

--- `count` rays, `step` degrees apart, each of `depth` bullets `gap` apart. With a `fuse` they fly as
--- one for so long, and then split.
pattern("fan", "count step depth gap fuse", function(it)
    local gap = it.gap or 10
    local volley = guns.fan(it.count, (it.count - 1) * it.step, { interval = gap, radius = gap * (it.depth or 1) })
    return { { volley = volley, disperse = it.fuse or 0 } }
end)

--- Fans of `count` rays, `step` degrees apart, each aimed through the gaps of the one before.
pattern("weave", "count step", function(it)
    return inTurn(it, guns.fan(it.count, (it.count - 1) * it.step), guns.fan(it.count - 1, (it.count - 2) * it.step))
end)

--- A ring of `count` bullets that spreads from `radius`, turned by `turn` degrees.
pattern("ring", "count radius turn", function(it)
    return { { volley = centredRing(it.count, it.radius or 12, it.turn or 0), disperse = 0 } }
end)

--- Rings, each through the gaps of the one before.
pattern("ripple", "count radius", function(it)
    local radius = it.radius or 12
    return inTurn(it, centredRing(it.count, radius, 0), centredRing(it.count, radius, 180 / it.count))
end)

--- A ring that flies as one thing. With a `fuse` it bursts after so long.
pattern("shell", "count radius fuse", function(it)
    return { { volley = centredRing(it.count, it.radius, 0, it.angle), disperse = it.fuse } }
end)

--- Three shells of sixteen, each aimed at the fighter, that fly on past it and burst `reach` units
--- from the muzzle, behind and below it, where the thumb hides what comes back. The bullet flies evenly.
pattern("lob", "reach", function(it)
    return { { volley = centredRing(16, 12, 0), aimed = true, disperse = it.reach / (60 * it.bullet.speed),
        burst = 3, every = 0.45 } }
end)

--- A flower: `petals` small arches, turned by `turn` degrees, whose sides lag behind their tips.
pattern("flower", "petals turn", function(it)
    local step, lag = 3, 0.13
    return times(5, function(i)
        local side = i - 2
        local speed = it.bullet.speed * (1 - lag * (side / 2) ^ 2)
        return { bullet = rows.with(it.bullet, { speed = speed }), disperse = 0,
            volley = centredRing(it.petals, 12, side * step + (it.turn or 0)) }
    end)
end)

--- `arms` arms that turn by their own spacing in `steps` volleys, `laps` times over. `spin` is 1 for
--- clockwise or -1. The boss stands still, which keeps the arms clean.
pattern("spiral", "arms steps laps spin", function(it)
    return times(it.steps, function(i)
        return { volley = centredRing(it.arms, 16, (it.spin or 1) * i * 360 / it.arms / it.steps), disperse = 0,
            after = i * it.every, every = it.steps * it.every, burst = it.laps, holds = true }
    end)
end)

--- A gun that swings `from` one heading `to` another in `steps` shots, which take `over` so long.
--- Each shot is a file of `depth`.
pattern("sweep", "from to steps over depth", function(it)
    return times(it.steps, function(i)
        local share = i / (it.steps - 1)
        return { volley = guns.line(it.depth or 1, 26), angle = it.from + (it.to - it.from) * share,
            after = it.over * share }
    end)
end)

--- An arrowhead: a leader, and `pairs` pairs behind it, each `gap` further out and `lag` further back.
pattern("wedge", "pairs gap lag", function(it)
    return times(it.pairs + 1, function(i)
        return { volley = guns.row(i == 0 and 1 or 2, 2 * i * it.gap, { distance = (it.pairs - i) * it.lag }) }
    end)
end)

--- Two strands that wind round each other. The bullet needs a wobble.
pattern("braid", "", function(it)
    local wobble = it.bullet.wobble
    return times(2, function(i)
        return { bullet = rows.with(it.bullet, { wobble = { (1 - 2 * i) * wobble[1], wobble[2] } }),
            volley = guns.line(1, 0) }
    end)
end)

--- A bullet for each of the `fuses`. It leaves at `angle` and, when its fuse ends, turns straight down.
pattern("dive", "fuses", function(it)
    return times(#it.fuses, function(i)
        return { volley = centredRing(1, 1, 0, it.angle), disperse = it.fuses[i + 1] }
    end)
end)

return patterns
