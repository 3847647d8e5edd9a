#include "harness/Person.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace orbilune {

using namespace engine;

namespace {

/// A person reacts to what the eye met about a quarter of a second earlier.
constexpr int reactionTicks = 15;

/// An adult thumb's pad is about 1.5 cm across, and 640 units span about 6.5 cm of a phone.
constexpr double thumbWidth = 150;

/// The thumb rests about a centimetre below the fighter, so as not to cover it.
constexpr double thumbBelow = 90;

/// A steady hand trembles by a few tenths of a millimetre.
constexpr double tremorReach = 3;

/// People judge the heading of a moving dot to within a few degrees, worse on a busy screen.
constexpr double headingError = 4;

/// The pad, and the rest of the thumb, which comes up from the bottom of the screen.
bool isUnderThumb(Vec2 point, Vec2 fighter)
{
    const Vec2 pad{fighter.x, fighter.y - thumbBelow};
    return length(point - pad) < thumbWidth / 2 ||
           (point.y < pad.y && std::abs(point.x - pad.x) < thumbWidth / 2);
}

/// The thumb's shape is convex, so a box lies under it when its corners do.
bool isUnderThumb(const Rect& box, Vec2 fighter)
{
    return std::ranges::all_of(
        std::array{Vec2{box.left(), box.bottom()}, Vec2{box.left(), box.top()},
                   Vec2{box.right(), box.bottom()}, Vec2{box.right(), box.top()}},
        [&](Vec2 corner) { return isUnderThumb(corner, fighter); });
}

/// Where it would be after `ticks` more, were it to fly straight on.
Threat carriedOn(Threat threat, double ticks)
{
    threat.position += threat.velocity * ticks;
    threat.harmlessFor = std::max(threat.harmlessFor - ticks, 0.0);
    return threat;
}

} // namespace

const Perceived& Person::perceive(View now, int ticksBetweenLooks)
{
    memory_.push_back(std::move(now));
    const std::size_t lag = reactionTicks / ticksBetweenLooks;
    // The view acted on is the first until the memory is full, and then moves on by a look.
    const bool isMovedOn = memory_.size() == 1 || memory_.size() > lag + 1;
    while (memory_.size() > lag + 1) {
        spare_ = std::move(memory_.front());
        memory_.pop_front();
    }

    const View& then = memory_.front();
    if (isMovedOn)
        carryMistakesTo(then);
    const double age = static_cast<double>((memory_.size() - 1) * ticksBetweenLooks);
    Perceived& seen = perceived_;
    seen.bullets.clear();
    seen.others.clear();
    seen.targets.clear();
    // A bullet is seen as a point.
    for (std::size_t i = 0; i < then.bullets.size(); ++i) {
        Threat threat = then.bullets[i].threat;
        threat.velocity = misjudged(misjudgements_[i], threat.velocity);
        if (!isUnderThumb(threat.position, then.fighter))
            seen.bullets.push_back(carriedOn(threat, age));
    }
    for (const Sight& other : then.others) {
        if (!isUnderThumb(other.box, then.fighter))
            seen.others.push_back(carriedOn(other.threat, age));
    }
    for (Target target : then.targets) {
        if (isUnderThumb(target.box, then.fighter))
            continue;
        const Vec2 shift = target.velocity * age;
        target.box.x += shift.x;
        target.box.y += shift.y;
        seen.targets.push_back(target);
    }
    return seen;
}

View Person::spareView()
{
    View view = std::move(spare_);
    view.bullets.clear();
    view.others.clear();
    view.targets.clear();
    return view;
}

Vec2 Person::tremor()
{
    const double radius = tremorReach * std::sqrt(random_.real());
    return direction(random_.between(0, 360)) * radius;
}

void Person::carryMistakesTo(const View& view)
{
    std::swap(misjudgements_, lastMisjudgements_);
    misjudgements_.clear();
    for (const SeenBullet& bullet : view.bullets) {
        misjudgements_.push_back(bullet.before
                                     ? lastMisjudgements_[*bullet.before]
                                     : Misjudgement{random_.between(-headingError, headingError)});
    }
}

Vec2 Person::misjudged(Misjudgement& mistake, Vec2 velocity)
{
    // The very same bits: a heading of minus nought is not one of nought.
    if (!mistake.seen || std::bit_cast<std::array<std::uint64_t, 2>>(velocity) !=
                             std::bit_cast<std::array<std::uint64_t, 2>>(*mistake.seen)) {
        mistake.seen = velocity;
        mistake.judged = direction(heading(velocity) + mistake.degrees) * length(velocity);
    }
    return mistake.judged;
}

} // namespace orbilune
