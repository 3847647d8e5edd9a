/*
 * Flies, homes, bursts and fades bullets. `Ammo` gathers what a gun's bullets share, and each
 * `Bullet` keeps its own motion and state. After `launch`, `run` moves an active bullet by one
 * frame and answers a point to test for hits; `setTarget` bends its course and `byHit` decides
 * whether it goes on. `burn` hands it over to `onTick`, which plays the burst, while `invisible`
 * leaves the fading to `run`. Both ways end in `finish`, as does leaving the screen.
 */
#include "app/sprites/Bullet.h"

#include "app/Game.h"
#include "config/Images.h"
#include "engine/gfx/DrawList.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksPerFlightFrame = 6;
constexpr int steerUpDelay = 10; ///< This and the next are frames after the turn.
constexpr int homingDelay = 8;
constexpr int framesBetweenHomingTurns = 20;
constexpr double fadeStep = 20;
constexpr double burstScale = 2;
constexpr int wobbleStep = 5;
constexpr int wobblePhases = 360 / wobbleStep;

// One turn of the circle in 72 steps of 5 degrees, worked out once so that a wobbling bullet only
// looks its step up.
const auto wobbleDirections = [] {
    std::array<Vec2, wobblePhases> directions;
    for (int phase = 0; phase < wobblePhases; ++phase)
        directions[phase] = direction(phase * wobbleStep);
    return directions;
}();

AnimationPtr flightOf(const Display& display, const BulletType& type)
{
    return display.cachedAnimation(type.texture,
                                   type.texture + (type.quantity ? "_{}.png" : ".png"),
                                   type.quantity.value_or(1), ticksPerFlightFrame * tickLength);
}

AnimationPtr burstOf(const Display& display)
{
    display.addSpriteFramesWithFile(GAME_IMAGE::ANIMATION_HIT_FILE);
    return display.cachedAnimation("hit", "hit{}.png", 5, 0.025s);
}

/// Draws a number only when the bullet has that skill.
bool skillStrikes(const Ammo& ammo, SkillKind kind)
{
    const auto& skill = ammo.payload.skill;
    return skill && skill->kind == kind && ammo.random.chance(skill->parameter1);
}

// The payload's attack replaces the type's before any factor applies: 10 with a super bullet's
// `parameter2` of 2 and a `bulletAttackFactor` of 1.5 gives 30. A super bullet skill must carry
// `parameter2`.
double rollAttack(const Ammo& ammo)
{
    double attack = ammo.payload.attack.value_or(ammo.type.attack);
    if (skillStrikes(ammo, SkillKind::superBullet))
        attack *= *ammo.payload.skill->parameter2;
    return attack * ammo.payload.bulletAttackFactor;
}

} // namespace

Ammo::Ammo(Game& game, BulletType bulletType, Payload carried)
    : type(std::move(bulletType)),
      payload(std::move(carried)),
      flight(flightOf(game.display, type)),
      burst(burstOf(game.display)),
      screen{0, 0, game.display.width, game.display.height},
      random(game.random),
      director(game.director)
{}

Bullet::Bullet(std::shared_ptr<const Ammo> ammo)
    : ammo_(std::move(ammo)),
      launchTick_(ammo_->director.ticks()),
      speed_(ammo_->type.initRate),
      attack_(rollAttack(*ammo_))
{
    setScale({ammo_->type.scaleX, ammo_->type.scaleY});
}

void Bullet::launch(const Shot& shot)
{
    setPosition(shot.position);
    setAngle(shot.angle);
    moveAngle_ = shot.angle;
    nextAngle_ = shot.nextAngle;
    // The type's delay is included because `age_` also counts the frames spent waiting: with a
    // delay of 5 and a `disperseDelay` of 3, the bullet moves at ages 5, 6 and 7 and turns at 8.
    turnAge_ = ammo_->type.delay + shot.disperseDelay;
    facesItsRay_ = shot.disperseAngle.has_value();
    // This follows `setAngle`, which would otherwise turn the drawing back to the flight angle.
    if (facesItsRay_ && !staysUpright(shot.angle))
        setRotation(*shot.disperseAngle);
}

std::optional<Vec2> Bullet::run()
{
    if (state_ != B_STATE_ACTIVE) {
        if (state_ == B_STATE_INVISIBLE)
            fade();
        return std::nullopt;
    }

    if (age_ < ammo_->type.delay) {
        ++age_;
        return std::nullopt;
    }

    turnWhenDue();
    ++age_;
    accelerate();

    const Vec2 next = position() + velocity();
    // The place before the step is tested, so a bullet still takes the step that carries it off
    // the screen and ends a frame later.
    if (!ammo_->screen.contains(position())) {
        finish();
        return next;
    }
    setPosition(ammo_->type.bulletTrace ? next + wobble() : next);
    return position();
}

void Bullet::setTarget(Vec2 target)
{
    // The count goes up only once the earlier tests pass. It lets twenty calls go by and turns on
    // the next, so a turn comes at every 21st such call.
    if (!isActive() || age_ < turnAge_ + homingDelay || homingCount_++ < framesBetweenHomingTurns)
        return;

    homingCount_ = 0;
    if (!facesItsRay_)
        setAngle(heading(target - position()));
}

bool Bullet::byHit()
{
    if (!isActive())
        return false;
    if (skillStrikes(*ammo_, SkillKind::killMoreEnemy))
        return true;
    if (ammo_->type.burstsOnHit())
        burn();
    return false;
}

void Bullet::burn()
{
    if (!isActive())
        return;

    state_ = B_STATE_BURN;
    age_ = 0;
    burstFrame_ = ammo_->burst->frames.front().get();
    setScale(burstScale);
    // Bursts have a texture of their own: gathered on top, they all share one draw call.
    setZ(z() + 1);
    // They play out by the tick, also while the battle stands still.
    enableOnTick();
}

void Bullet::invisible()
{
    if (isActive())
        state_ = B_STATE_INVISIBLE;
}

void Bullet::onTick()
{
    const Animation& burst = *ammo_->burst;
    const auto index = static_cast<std::size_t>(++age_ * tickLength / burst.frameTime);
    if (index < burst.frames.size())
        burstFrame_ = burst.frames[index].get();
    else
        finish();
}

void Bullet::drawContents(DrawList& list, const DrawState& state) const
{
    const SpriteFrame& frame = shownFrame();
    list.addFrame(state.transform.shifted(-frame.size.center()), frame, paint(state));
}

const SpriteFrame& Bullet::shownFrame() const
{
    if (burstFrame_)
        return *burstFrame_;
    // The flight plays for as long as the bullet lives, also while the battle stands still: a
    // frame for each tick that it has been in the scene, taken from the director's count when it
    // is drawn, so that a tick spends nothing on it.
    const auto& frames = ammo_->flight->frames;
    const std::uint64_t ticks = ammo_->director.ticks() - launchTick_;
    return *frames[ticks / ticksPerFlightFrame % frames.size()];
}

bool Bullet::staysUpright(double angle) const
{
    return ammo_->payload.angle2up && angle != 0;
}

void Bullet::setAngle(double angle)
{
    course_ = direction(angle);
    if (!staysUpright(angle))
        setRotation(angle);
    // An `angle2up` bullet at angle 0 keeps its thrust as it was; any other takes the new course.
    if (staysUpright(angle) || !ammo_->payload.angle2up)
        thrust_ = course_;
}

void Bullet::turnWhenDue()
{
    if (age_ == turnAge_ && nextAngle_ != moveAngle_) {
        facesItsRay_ = false;
        setAngle(nextAngle_);
    }
    if (age_ == turnAge_ + steerUpDelay && ammo_->payload.angle2up)
        thrust_ = {0, 1};
}

// The course swings to the thrust only while the speed is still changing, so a bullet that has
// reached its rate keeps its course even when the thrust turns upwards. The last step may pass the
// rate: from 9, with an `acc` of 3 and a `rate` of 10, the speed goes to 12 and stays there.
void Bullet::accelerate()
{
    const BulletType& type = ammo_->type;
    if ((type.acc > 0 && speed_ < type.rate) || (type.acc < 0 && speed_ > type.rate)) {
        speed_ += type.acc;
        if (!facesItsRay_)
            course_ = thrust_;
    }
}

Vec2 Bullet::wobble()
{
    const BulletTrace& trace = *ammo_->type.bulletTrace;
    return Vec2{trace.rateX, trace.rateY} * wobbleDirections[wobblePhase_++ % wobblePhases];
}

void Bullet::fade()
{
    // From an opacity of 255, twelve calls bring it down to 15 and the thirteenth ends it.
    if (opacity() < fadeStep)
        finish();
    else
        setOpacity(opacity() - fadeStep);
}

void Bullet::finish()
{
    state_ = B_STATE_INACTIVE;
    removeFromParent();
}

} // namespace orbilune
