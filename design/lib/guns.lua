-- Guns, for the fighter and its enemies alike. Times are seconds, speeds units per frame, and angles
-- degrees clockwise from straight up.

local rows = require "lib.rows"

local guns = {}

--- texture, frames    the picture; `frames` only for an animated one
--- scale              a number, or {x, y}; 1 when absent
--- attack             the damage of an enemy's bullet; the fighter's comes from its equipment
--- speed              the speed, which with `from` and `over` is reached from another in that time
--- pierces            flies on through what it hits, and hurts on every frame of the way
--- wobble             {x, y}; enemies only
function guns.bullet(description)
    return rows.only(description, "texture frames scale attack speed from over pierces wobble")
end

-- The five layouts of a volley. Each takes a last, optional table of further fields: `distance` puts
-- the volley ahead of the muzzle; an enemy's ring may have a `rotation`, and `isDisperse = 1` to draw
-- its bullets facing outwards.

local function layout(fields, more) return rows.with({ distance = 0, interval = 0 }, fields, more or {}) end

--- One behind the other.
function guns.line(count, gap, more) return layout({ shape = 1, quantity = count, interval = gap }, more) end

--- Side by side.
function guns.row(count, gap, more) return layout({ shape = 2, quantity = count, interval = gap }, more) end

--- On rays that span `spread` degrees. It has radius / interval rows, which is one unless changed.
function guns.fan(count, spread, more)
    return layout({ shape = 3, quantity = count, angle = spread, radius = 10, interval = 10 }, more)
end

--- On a circle whose centre is `radius` ahead of the volley.
function guns.ring(count, radius, more) return layout({ shape = 4, quantity = count, radius = radius }, more) end

--- Anywhere on such a disc.
function guns.scatter(count, radius, more) return layout({ shape = 5, quantity = count, radius = radius }, more) end

--- bullet, volley     what it fires; a single bullet when there is no volley
--- angle, aimed       where to: straight ahead when absent; at the target when `aimed`
--- after, every       the wait for the first volley, and the time from one to the next
--- burst, rest        so many volleys, then a rest of so long
--- holds              an enemy stands still during each burst
--- delay              the bullets wait this long where they are placed
--- disperse           the bullets of a fan, ring or scatter turn to their own rays after this long
--- homing             the bullets steer towards the target
--- x, y               the muzzle; the fighter only, since an enemy's guns sit on its mounts
function guns.gun(description)
    return rows.only(description, "bullet volley angle aimed after every burst rest holds delay disperse homing x y")
end

--- A gun and its mirror image.
function guns.pair(gun)
    return { guns.gun(gun), rows.with(gun, { x = gun.x and -gun.x, angle = gun.angle and -gun.angle % 360 }) }
end

local function addBulletType(group, bullet)
    local scale = bullet.scale or 1
    if type(scale) == "number" then scale = { scale, scale } end
    return rows.add(group.bulletType, {
        texture = bullet.texture,
        quantity = bullet.frames,
        scaleX = scale[1],
        scaleY = scale[2],
        attack = bullet.attack or 50,
        rate = bullet.speed,
        initRate = bullet.from,
        initTime = bullet.over,
        hp = bullet.pierces and -2 or -1,
        bulletTraceID = bullet.wobble
            and rows.add(group.bulletTrace, { rateX = bullet.wobble[1], rateY = bullet.wobble[2] }),
    })
end

--- Enters a gun in the `weapon` table of a design group, and answers its id there.
function guns.addWeapon(group, gun)
    guns.gun(gun)
    return rows.add(group.weapon, {
        bulletTypeID = addBulletType(group, guns.bullet(gun.bullet)),
        bulletQueueID = rows.add(group.bulletQueue, gun.volley or guns.line(1, 0)),
        angle = gun.angle,
        isLock = rows.flag(gun.aimed),
        shootFirstTime = gun.after or 0,
        shootFrequence = gun.every,
        shootQuantity = gun.burst,
        shootResumeTime = gun.rest,
        shootWait = rows.flag(gun.holds),
        delay = gun.delay,
        isDisperse = rows.flag(gun.disperse),
        disperseDelay = gun.disperse,
        isSeek = rows.flag(gun.homing),
        isEfficacy = 0,
    })
end

return guns
