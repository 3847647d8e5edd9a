/*
 * Draws the fighter's beam and works out its damage. A LaserKind loads the pictures once, and the
 * beams made from it refer to them. setLength() takes the length and the target touched in a
 * frame; update() then uses the lock found there to raise the damage, and redraws the column and
 * its spark at a slower pace.
 */
#include "app/sprites/Laser.h"

#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksPerFrame = 5;
constexpr int ticksPerSharpRise = 62;
constexpr double hitShareOfWidth = 0.25;

struct Spark {
    std::string_view texture;
    int picture;
    double scaleX;
};

// Several textures share a spark picture and differ only in its width: l1, l4 and l5 all use
// picture 1.
constexpr std::array<Spark, 9> sparks{{
    {"l1", 1, 2.5},
    {"l2", 2, 2.5},
    {"l3", 3, 2.5},
    {"l4", 1, 0.7},
    {"l5", 1, 0.8},
    {"l6", 2, 0.7},
    {"l7", 2, 0.8},
    {"l8", 3, 0.7},
    {"l9", 3, 0.8},
}};

std::vector<FramePtr> loadImages(const Display& display, std::string_view stem, int count,
                                 std::string_view extension)
{
    std::vector<FramePtr> images;
    for (int number = 1; number <= count; ++number) {
        const auto file = fmt::format("res/player/laser/{}_{}.{}", stem, number, extension);
        images.push_back(display.newSprite(file)->frame());
    }
    return images;
}

} // namespace

LaserKind::LaserKind(Game& game, LaserDef definition, std::optional<SkillRow> gunSkill)
    : def(std::move(definition)),
      skill(std::move(gunSkill)),
      column(loadImages(game.display, def.texture, def.quantity, "jpg"))
{
    // A texture that is not in the table leaves the kind with no spark animation and a scale of 1.
    const auto found = std::ranges::find(sparks, def.texture, &Spark::texture);
    if (found == sparks.end())
        return;

    spark = std::make_shared<Animation>(
        Animation{loadImages(game.display, fmt::format("hit{}", found->picture), 2, "png"), 0.2s});
    sparkScaleX = found->scaleX;
}

Laser::Laser(const LaserKind& kind)
    : kind_(kind),
      column_(add<CroppedSprite>(kind.column.front())),
      spark_(add<Sprite>()),
      attack_(kind.def.attack),
      length_(column_.size().height)
{
    setScale({kind.def.scaleX, 1});
    column_.setAnchor(anchors::bottom);
    column_.setPosition({kind.def.x, kind.def.y});
    column_.setAdditive(true);
    spark_.setPosition({0, length_});
    spark_.setScale({kind.sparkScaleX, 1});
    spark_.loop(kind.spark);
}

Rect Laser::getBox() const
{
    const Vec2 foot = toWorld({0, 0});
    // Only the middle quarter of the beam's width hits: a column 100 wide with a `scaleX` of 2 has
    // a box 50 wide.
    const double width = column_.size().width * kind_.def.scaleX * hitShareOfWidth;
    return {foot.x - width / 2, foot.y, width, column_.size().height};
}

void Laser::setLength(double length, const Node* target)
{
    length_ = length;
    if (!isSharp())
        return;

    // Touching nothing, or a target other than the last, drops the lock and takes the attack back
    // to its base value, so the gain from one enemy is not carried over to the next.
    isLocked_ = target && target == lastTarget_.get();
    if (!isLocked_) {
        lastTarget_ = target ? Handle<const Node>(*target) : Handle<const Node>();
        rampCount_ = 0;
        attack_ = kind_.def.attack;
    }
}

void Laser::update()
{
    // One rise comes for every 62 updates under the lock; the count starts again after each.
    if (isLocked_ && ++rampCount_ == ticksPerSharpRise) {
        rampCount_ = 0;
        sharpen();
    }
    if (++tickCount_ == ticksPerFrame) {
        tickCount_ = 0;
        animate();
    }
}

bool Laser::isSharp() const
{
    return kind_.skill && kind_.skill->kind == SkillKind::sharp;
}

void Laser::sharpen()
{
    const double base = kind_.def.attack;
    // Each rise adds a share of the base attack, not of the current one, up to a limit. With a
    // base of 10, `parameter1` 0.1 and `parameter2` 0.5, the attack goes 11, 12 and so on, and
    // stays at 15 from the fifth rise.
    attack_ =
        std::min(attack_ + base * kind_.skill->parameter1, base * (1 + *kind_.skill->parameter2));
}

// Runs on every fifth update, so a new length shows only then, though the damage does not wait for
// it.
void Laser::animate()
{
    column_.setFrame(kind_.column[nextFrame_]);
    nextFrame_ = (nextFrame_ + 1) % kind_.column.size();

    // The column rises its whole length from its foot, a little past the spark, which stands
    // where the length ends; the cut edge lies hidden in the spark.
    const double shown = std::clamp(length_, 0.0, column_.size().height);
    column_.setCrop({0, 0, column_.size().width, shown});
    spark_.setPosition({0, shown});
}

} // namespace orbilune
