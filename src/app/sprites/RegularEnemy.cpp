/*
 * Builds an enemy from its table row and keeps its hit points, hit flash and jets. Damage enters
 * through `byHit`, which takes it off, starts the flash that `onTick` counts down, and calls
 * `burn` once nothing is left. `burn` leaves an explosion behind and marks the enemy for removal.
 */
#include "app/Game.h"
#include "app/sprites/Enemy.h"
#include "app/sprites/EnemyHpBar.h"
#include "app/sprites/Explosion.h"
#include "config/Images.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr double hitShareOfSize = 0.5;
constexpr double explosionSize = 3;
constexpr Color flashColor{255, 150, 150};
constexpr int flashTicks = 6;
constexpr std::size_t jetStemLength = 6;
constexpr int jetFrameCount = 3;

std::string jetFrame(const std::string& texture, int number)
{
    // The first six characters are kept and the number replaces the rest, so "abcdef9.png" gives
    // "abcdef0.png" for frame 0.
    return fmt::format("{}{}.png", texture.substr(0, jetStemLength), number);
}

AnimationPtr jetAnimation(Game& game, const std::string& texture)
{
    return cached(game.assets.animations, texture, [&] {
        auto animation = std::make_shared<Animation>();
        animation->frameTime = 0.01s;
        for (int number = 0; number < jetFrameCount; ++number) {
            animation->frames.push_back(game.display.newSpriteFrame(jetFrame(texture, number)));
        }
        return animation;
    });
}

/// An enemy of one picture, with jets behind it. It flashes at each hit.
class RegularEnemy final : public Enemy {
public:
    RegularEnemy(Game& game, int id, int positionID, double hpFactor, double bulletFactor)
        : Enemy(game, id, rowOf(game, id), positionID, bulletFactor)
    {
        const EnemyRow& row = rowOf(game, id);
        hp_ = fullHp_ = row.hp * hpFactor;

        // The frames are registered first, because `setFrame` below and `addJet` later ask for
        // them by name.
        game.assets.frames.addFrames(GAME_IMAGE::ENEMY_PLANE_FILE, craftFramesOf(row));
        setFrame(game.display.newSpriteFrame(row.texture.texture + ".png"));
        setFlippedY(row.isFlippedY || row.trace.shape == TraceShape::path);
        // A picture 100 wide at scale 0.8 can be hit over a width of 40.
        hitSize_ = size() * row.scale * hitShareOfSize;

        // Those that only fly past show no bar.
        if (row.trace.staysInRegion())
            addHpBar(row);
        for (EnemyLaser* beam : laser())
            beam->setPosition(size().center());
        for (const JetDef& jet : row.texture.jets)
            addJet(jet);
        enableOnTick();
    }

    void byHit(double damage) override
    {
        if (!isActive())
            return;

        hp_ -= damage;
        setColor(flashColor);
        flashLeft_ = flashTicks;
        if (hpBar_) {
            // The first hit brings the bar up, and the hit that kills hides it, so a share below 0
            // is not seen.
            hpBar_->setVisible(hp_ > 0);
            hpBar_->setShare(hp_ / fullHp_);
        }
        if (hp_ <= 0)
            burn();
    }

    void burn() override
    {
        if (!isActive())
            return;

        addExplosion(game_, position(), explosionSize * scale().x);
        // With the state changed, a second hit in the same frame returns early and cannot set off
        // another explosion.
        state_ = E_STATE_INACTIVE;
        isRemove_ = true;
    }

private:
    void onTick() override
    {
        // A hit during a flash starts the count at 6 again. The colour is put back only on the
        // step from 1 to 0, so an idle enemy is not recoloured in each tick.
        if (flashLeft_ > 0 && --flashLeft_ == 0)
            setColor(Display::COLOR_WHITE);
    }

    void addHpBar(const EnemyRow& row)
    {
        hpBar_ = &add<EnemyHpBar>(game_.display, row.hpBar);
        hpBar_->setPosition({size().width / 2, size().height / 20});
        // The inverse cancels the row's scale: on an enemy drawn at 0.5 the bar is doubled and
        // keeps its own size.
        hpBar_->setScale(1 / row.scale);
        hpBar_->setVisible(false);
    }

    void addJet(const JetDef& jet)
    {
        Sprite& flame = addChild(std::make_unique<Sprite>(), -1);
        flame.setPosition(size().center() + Vec2{jet.x, jet.y});
        flame.setRotation(jet.angle);
        flame.loop(jetAnimation(game_, jet.texture));
    }

    double fullHp_;
    EnemyHpBar* hpBar_ = nullptr;
    int flashLeft_ = 0;
};

} // namespace

std::vector<std::string> craftFramesOf(const EnemyRow& row)
{
    std::vector<std::string> frames{row.texture.texture + ".png"};
    for (const JetDef& jet : row.texture.jets) {
        for (int number = 0; number < jetFrameCount; ++number)
            frames.push_back(jetFrame(jet.texture, number));
    }
    return frames;
}

std::unique_ptr<Enemy> newEnemy(Game& game, int id, int positionID, double hpFactor,
                                double bulletFactor)
{
    return std::make_unique<RegularEnemy>(game, id, positionID, hpFactor, bulletFactor);
}

} // namespace orbilune
