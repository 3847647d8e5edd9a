-- Curves for animated frames. Each takes a time from 0 to 1.

local ease = {}

function ease.mix(from, to, t) return from + (to - from) * t end

--- How far `t` is through the stretch from `first` to `last`, held to 0 and 1 outside it.
function ease.within(t, first, last) return math.min(math.max((t - first) / (last - first), 0), 1) end

function ease.into(t) return t * t end

function ease.out(t) return 1 - (1 - t) ^ 3 end

function ease.smooth(t) return t * t * (3 - 2 * t) end

--- From 0 up to 1 and back to 0, for loops.
function ease.pulse(t) return 0.5 - 0.5 * math.cos(2 * math.pi * t) end

return ease
