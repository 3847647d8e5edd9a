/*
 * Steps the timer of each gun in a weapon set and turns every volley that falls due into bullets.
 */
#include "app/sprites/Guns.h"

#include "app/sprites/Volley.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

Guns::Guns(Game& game, const WeaponSet& set, const Payload& payload)
{
    for (const Emitter& emitter : set.emitters) {
        guns_.push_back({emitter, GunTimer(emitter),
                         std::make_shared<Ammo>(game, emitter.bulletType, payload)});
    }
}

void Guns::fire(Flock<Bullet>& bullets, Vec2 carrier, std::optional<Vec2> target, int tag)
{
    for (Gun& gun : guns_) {
        // The step has to come first in every frame, as it is what advances the gun's timing.
        if (!gun.timer.step(gun.emitter))
            continue;

        const Volley volley(gun.emitter, carrier, target);
        for (int index = 0, count = volley.size(); index < count; ++index) {
            Bullet& bullet = bullets.addChild(createBullet(gun.ammo), 0, tag);
            bullet.launch(volley.shot(index, gun.ammo->random));
        }
    }
}

bool Guns::shootWait() const
{
    // A gun flagged `shootWait` holds its carrier only between the first and last volley of a
    // burst, not during its waits and rests.
    return std::ranges::any_of(
        guns_, [](const Gun& gun) { return gun.emitter.shootWait && gun.timer.isMidBurst(); });
}

} // namespace orbilune
