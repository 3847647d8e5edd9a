#pragma once

#include "app/sprites/Bullet.h"

namespace orbilune {

/// The layout of one volley of a gun, which must outlive it.
class Volley {
public:
    Volley(const Emitter& gun, engine::Vec2 carrier, std::optional<engine::Vec2> target);

    int size() const;

    /// Bullet `index`, counted from 0. Only a scatter draws random numbers.
    Shot shot(int index, engine::Random& random) const;

private:
    Shot straightFrom(engine::Vec2 position) const;
    Shot onRay(engine::Vec2 center, double ray, double distance) const;
    Shot inRow(int index) const;
    Shot inFan(int index) const;
    Shot inRing(int index) const;
    Shot scattered(engine::Random& random) const;

    const Emitter& gun_;
    const BulletQueue& queue_;
    double angle_;
    engine::Vec2 ahead_;
    engine::Vec2 base_;
};

} // namespace orbilune
