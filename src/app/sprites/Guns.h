#pragma once

#include "app/sprites/Bullet.h"
#include "app/sprites/Flock.h"
#include "app/sprites/GunTimer.h"

namespace orbilune {

/// A weapon set in use. Each gun keeps its timing for as long as the set is not fired.
class Guns {
public:
    Guns() = default;

    /// The sheet with the bullets' textures must be loaded.
    Guns(Game& game, const WeaponSet& set, const Payload& payload);

    /// One frame of every gun. The new bullets join `bullets` under `tag`.
    void fire(Flock<Bullet>& bullets, engine::Vec2 carrier, std::optional<engine::Vec2> target,
              int tag = engine::Node::noTag);

    /// Whether the carrier has to hold still for a burst.
    bool shootWait() const;

private:
    struct Gun {
        Emitter emitter;
        GunTimer timer;
        std::shared_ptr<const Ammo> ammo;
    };

    std::vector<Gun> guns_;
};

} // namespace orbilune
