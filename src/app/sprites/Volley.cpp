/*
 * Turns a gun's settings into the start and angles of each bullet. The constructor fixes aim and
 * base point once, so the whole volley shares them even if the target moves on. `size` tells how
 * many bullets to ask `shot` for, and the shape picks the layout.
 */
#include "app/sprites/Volley.h"

#include "engine/core/Random.h"

namespace orbilune {

using namespace engine;

Volley::Volley(const Emitter& gun, Vec2 carrier, std::optional<Vec2> target)
    : gun_(gun), queue_(gun.bulletQueue)
{
    const Vec2 muzzle = carrier + Vec2{gun.x, gun.y};
    // A locking gun without a target falls back to its fixed angle.
    angle_ = gun.isLock && target ? heading(*target - muzzle) : gun.angle;
    ahead_ = direction(angle_);
    base_ = muzzle + ahead_ * queue_.distance;
}

int Volley::size() const
{
    if (queue_.shape != VolleyShape::fan)
        return queue_.quantity;
    // Radius 100 and interval 30 give 3 rings, so 5 rays make 15 bullets. An interval of 0 gives
    // none instead of a division by 0.
    const int rings = queue_.interval > 0 ? static_cast<int>(queue_.radius / queue_.interval) : 0;
    return rings * queue_.quantity;
}

Shot Volley::shot(int index, Random& random) const
{
    switch (queue_.shape) {
    case VolleyShape::line:
        return straightFrom(base_ + ahead_ * (index * queue_.interval));
    case VolleyShape::row:
        return inRow(index);
    case VolleyShape::fan:
        return inFan(index);
    case VolleyShape::ring:
        return inRing(index);
    case VolleyShape::scatter:
        return scattered(random);
    }
    return straightFrom(base_);
}

Shot Volley::straightFrom(Vec2 position) const
{
    return {position, angle_, angle_, gun_.disperseDelay};
}

Shot Volley::onRay(Vec2 center, double ray, double distance) const
{
    Shot shot = straightFrom(center + direction(ray) * distance);
    if (gun_.isDisperse)
        shot.nextAngle = ray;
    return shot;
}

Shot Volley::inRow(int index) const
{
    // Centres the row on the base: 4 bullets stand at -1.5, -0.5, 0.5 and 1.5 intervals.
    const double fromMiddle = index - (queue_.quantity - 1) / 2.0;
    return straightFrom(base_ + Vec2{-ahead_.y, ahead_.x} * (fromMiddle * queue_.interval));
}

Shot Volley::inFan(int index) const
{
    // Bullets fill one ring after another. Three rays over 60 degrees around 90 lie at 60, 90 and
    // 120; a single ray takes the middle, as `count - 1` would be 0.
    const int count = queue_.quantity;
    const int ring = index / count + 1;
    const double ray =
        count == 1 ? angle_
                   : angle_ - queue_.angle / 2 + queue_.angle * (index % count) / (count - 1);
    return onRay(base_, ray, ring * queue_.interval);
}

Shot Volley::inRing(int index) const
{
    const double ray = 360.0 * index / queue_.quantity + 180 - angle_ - queue_.rotation;
    // The centre lies one radius ahead, so the ring passes through the base point.
    Shot shot = onRay(base_ + ahead_ * queue_.radius, ray, queue_.radius);
    if (queue_.isDisperse)
        shot.disperseAngle = ray;
    return shot;
}

Shot Volley::scattered(Random& random) const
{
    const int ray = random.integer(0, 360);
    const int distance = random.integer(0, static_cast<int>(queue_.radius));
    return onRay(base_ + ahead_ * queue_.radius, ray, distance);
}

} // namespace orbilune
