#include "harness/Autopilot.h"

#include "app/layers/battle/MainLayer.h"
#include "harness/Harness.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksBetweenLooks = 3;
constexpr int ticksBetweenTaps = 30;

/// Half the fighter's vulnerable box.
constexpr double hullReach = 15;

/// A beam follows its warning after two seconds. It is feared a little sooner.
constexpr int safeWarningTicks = 105;

/// The fighter's shots, roughly, for leading a target.
constexpr double shotSpeed = 22;

constexpr double homeHeight = 170;
constexpr double standOff = 260;

/// A pick-up comes by itself from 150 units away.
constexpr double fetchingGap = 110;

/// The finger comes down here, clear of the HUD, and again whenever it has strayed too far.
constexpr Vec2 thumbRest{320, 400};
constexpr double thumbRange = 240;

/// Something that the fighter's centre must keep out of.
Threat fear(const Rect& box, Vec2 velocity, double harmlessFor = 0)
{
    const Vec2 reach{box.width / 2 + hullReach, box.height / 2 + hullReach};
    return {box.center(), velocity, reach, harmlessFor};
}

} // namespace

Autopilot::Autopilot(Harness& harness, std::optional<Person> person)
    : harness_(harness),
      person_(std::move(person)),
      field_(harness.battle().field()),
      area_(TouchControl::reach(harness.game().display.size))
{}

void Autopilot::act()
{
    if (field_.isPaused) {
        letGo();
        if (++ticks_ % ticksBetweenTaps == 0)
            answerTip();
        return;
    }
    // A wreck cannot be steered, and a finger put down now could land on the revive offer.
    if (!field_.fighter.isInPlay()) {
        letGo();
        ++ticks_;
        return;
    }

    if (ticks_++ % ticksBetweenLooks == 0) {
        look();
        course_ = safestCourse(field_.fighter.position(), chooseGoal(), area_, threats_);
    }
    steer();
}

void Autopilot::answerTip()
{
    // A bubble takes a tap anywhere, a pointer leaves only its own button within reach, and the
    // gift pack that low hp brings up has a button that closes it.
    const std::vector<Control> controls = harness_.look().controls;
    const bool isPointing = harness_.game().scene().findByName("guidePointer");
    const auto wanted = std::ranges::find_if(controls, [&](const Control& control) {
        return isPointing ? control.name.starts_with("Button") : control.name == "closeGift";
    });
    const Vec2 point = wanted == controls.end() ? thumbRest : wanted->position;
    harness_.touch(TouchPhase::began, point);
    harness_.touch(TouchPhase::ended, point);
}

void Autopilot::steer()
{
    if (finger_ && length(*finger_ - thumbRest) > thumbRange)
        letGo();
    if (!finger_) {
        finger_ = thumbRest;
        harness_.touch(TouchPhase::began, *finger_);
    }

    const Vec2 way = course_ - field_.fighter.position();
    const double distance = length(way);
    if (distance > 0.01)
        *finger_ += way * std::min(thumbSpeed / distance, 1.0);
    // A trembling thumb is never still.
    if (person_)
        harness_.touch(TouchPhase::moved, *finger_ + person_->tremor());
    else if (distance > 0.01)
        harness_.touch(TouchPhase::moved, *finger_);
}

void Autopilot::letGo()
{
    if (finger_)
        harness_.touch(TouchPhase::ended, *std::exchange(finger_, std::nullopt));
}

void Autopilot::look()
{
    View view = see(person_ ? person_->spareView() : View{});
    if (person_) {
        const Perceived& seen = person_->perceive(std::move(view), ticksBetweenLooks);
        threats_.assign(seen.bullets.begin(), seen.bullets.end());
        threats_.insert(threats_.end(), seen.others.begin(), seen.others.end());
        targets_.assign(seen.targets.begin(), seen.targets.end());
        return;
    }

    threats_.clear();
    for (const SeenBullet& bullet : view.bullets)
        threats_.push_back(bullet.threat);
    for (const Sight& other : view.others)
        threats_.push_back(other.threat);
    targets_ = std::move(view.targets);
}

View Autopilot::see(View view)
{
    std::swap(seen_, seenBefore_);
    seen_.clear();
    indexSeenBefore();

    view.fighter = field_.fighter.position();
    const auto bullets = field_.enemyBullets.members();
    view.bullets.reserve(bullets.size());
    // The bullets come first in the sightings, so a bullet's place among them is its place
    // among the bullets of the view.
    for (const Bullet& bullet : bullets) {
        if (bullet.isActive()) {
            const auto [velocity, before] = follow(bullet);
            view.bullets.push_back({before, fear(Rect::around(bullet.position(), {}), velocity)});
        }
    }

    std::vector<Warning> warnings;
    for (const Enemy& enemy : field_.enemies.members()) {
        if (!enemy.isEligible() || !enemy.getBox().grown(hullReach * 4).intersects(area_))
            continue;
        const Vec2 velocity = follow(enemy).velocity;
        view.others.push_back({enemy.getBox(), fear(enemy.getBox(), velocity)});
        view.targets.push_back({enemy.getBox(), velocity});
        lookAtBeams(enemy, velocity, warnings, view.others);
    }
    warnings_ = std::move(warnings);
    return view;
}

void Autopilot::lookAtBeams(const Enemy& enemy, Vec2 velocity, std::vector<Warning>& warnings,
                            std::vector<Sight>& sights) const
{
    for (const EnemyLaser* beam : enemy.laser()) {
        if (beam->isFiring()) {
            sights.push_back({beam->getBox(), fear(beam->getBox(), velocity)});
        } else if (beam->isWarning()) {
            const auto known = std::ranges::find(warnings_, beam->presence(), &Warning::beam);
            const int since = known == warnings_.end() ? ticks_ : known->since;
            warnings.push_back({beam->presence(), since});
            const int harmlessFor = std::max(since + safeWarningTicks - ticks_, 0);
            sights.push_back({beam->getBox(), fear(beam->getBox(), velocity, harmlessFor)});
        }
    }
}

Autopilot::Followed Autopilot::follow(const Node& thing)
{
    const Vec2 position = thing.position();
    seen_.push_back({thing.presence(), position});
    for (std::size_t slot = slotOf(seen_.back().thing.get()); slots_[slot] != 0;
         slot = (slot + 1) & (slots_.size() - 1)) {
        const std::size_t before = slots_[slot] - 1;
        if (seenBefore_[before].thing == seen_.back().thing) {
            const Vec2 moved = position - seenBefore_[before].position;
            return {moved / static_cast<double>(ticksBetweenLooks), before};
        }
    }
    return {{0, 0}, std::nullopt};
}

std::size_t Autopilot::slotOf(const bool* thing) const
{
    // Fibonacci hashing: the top bits of the product mix all of the address.
    const auto product = std::bit_cast<std::uintptr_t>(thing) * 0x9E3779B97F4A7C15U;
    return static_cast<std::size_t>(product >> (64 - std::countr_zero(slots_.size())));
}

void Autopilot::indexSeenBefore()
{
    slots_.assign(std::max<std::size_t>(std::bit_ceil(2 * seenBefore_.size()), 16), 0);
    for (std::size_t i = 0; i < seenBefore_.size(); ++i) {
        std::size_t slot = slotOf(seenBefore_[i].thing.get());
        while (slots_[slot] != 0)
            slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

Vec2 Autopilot::chooseGoal() const
{
    if (const auto pickUp = pickUpWorthFetching())
        return *pickUp;
    return firingPosition().value_or(Vec2{area_.center().x, homeHeight});
}

std::optional<Vec2> Autopilot::pickUpWorthFetching() const
{
    const Vec2 fighter = field_.fighter.position();
    std::optional<Vec2> nearest;
    for (const Reward& pickUp : field_.pickUps.members()) {
        // Stars are for when there is nothing to shoot; a power-up up among the enemies can wait.
        const Vec2 at = pickUp.position();
        const bool isWorthIt = pickUp.isStar() ? targets_.empty() && at.y > fighter.y
                                               : targets_.empty() || at.y < area_.center().y;
        if (!isWorthIt || length(at - fighter) < fetchingGap)
            continue;
        const Vec2 meeting{at.x, pickUp.isStar() ? homeHeight : at.y - fetchingGap};
        if (!nearest || length(meeting - fighter) < length(*nearest - fighter))
            nearest = meeting;
    }
    return nearest;
}

std::optional<Vec2> Autopilot::firingPosition() const
{
    const Vec2 fighter = field_.fighter.position();
    std::optional<Vec2> best;
    double lowestEffort = 0;
    for (const Target& target : targets_) {
        const double y = std::min(homeHeight, target.box.bottom() - standOff);
        const double flight = (target.box.bottom() - y) / shotSpeed;
        const double x = target.box.center().x + target.velocity.x * flight;
        if (target.box.bottom() < area_.bottom() + hullReach || x < 0 ||
            x > area_.right() + area_.x)
            continue;

        // A wide target is easy to hit, and likely to be the one that matters.
        const double effort = std::abs(x - fighter.x) - 2 * target.box.width;
        if (!best || effort < lowestEffort) {
            best = Vec2{x, std::max(y, area_.bottom())};
            lowestEffort = effort;
        }
    }
    return best;
}

} // namespace orbilune
