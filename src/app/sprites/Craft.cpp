/*
 * Builds a craft's figure and weapons and runs its berserk state. `addHull`, `addGlow`, `addJets`
 * and `addGunFlashes` put sprites on one figure node, and `addBattery` ties the guns and beams of
 * each fire level to a mount. `fire` and `newLaser` both pick the level through `levelInUse`, so
 * berserk changes the weapons without touching `level_`. `powerful` starts the state or renews it,
 * and `runBerserk`, called frame by frame, ends it and brings back the beams of the normal level.
 */
#include "app/sprites/Craft.h"

#include "app/Game.h"
#include "config/Images.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 5> hueNames{"green", "blue", "purple", "orange", "yellow"};
constexpr std::array gunFlashTags{100, 101};

/// The right-hand one of each pair; a muzzle in the middle stands alone.
struct Fittings {
    Vec2 jet;
    Vec2 muzzle;
};

Fittings fittingsOf(int model)
{
    constexpr std::array<Fittings, 3> fittings{{
        {{8, -70}, {28, 20}},
        {{8, -70}, {28, 23}},
        {{10, -50}, {0, 55}},
    }};
    // Models count from 1, and `at` throws for one outside 1 to 3.
    return fittings.at(model - 1);
}

Vec2 mirrored(Vec2 place)
{
    return {-place.x, place.y};
}

/// A flame that flickers between the two frames of `stem`.
std::unique_ptr<Sprite> newFlame(const Display& display, const std::string& stem, Seconds frameTime,
                                 Vec2 position)
{
    auto flame = display.newSprite("", position);
    flame->loop(display.cachedAnimation(stem, stem + "_{}.png", 2, frameTime));
    return flame;
}

} // namespace

Craft::Craft(Game& game, int model, int hue) : game_(game), model_(model), figure_(add()), hue_(hue)
{
    const Display& display = game.display;
    for (const std::string& sheet :
         {std::string("res/player/plane0.plist"), fmt::format("res/player/plane{}.plist", model),
          std::string("res/animation/pot.plist"), std::string(GAME_IMAGE::JET_FILE),
          std::string(GAME_IMAGE::PLAYER_BULLET_FILE)})
        sheets_.push_back(display.holdSpriteFramesWithFile(sheet));
    setPosition({display.cx, display.height / 4});
}

void Craft::setLevel(int level)
{
    level_ = level;
    newLaser();
}

void Craft::powerful()
{
    // Set back even when the craft is already berserk, so a second call starts the time afresh
    // without playing the unfolding again.
    berserkFrames_ = 0;
    if (std::exchange(isBerserk_, true))
        return;

    readBerserkFigure();
    body_->setVisible(false);
    berserkBody_->setVisible(true);
    berserkBody_->play(unfold);
}

bool Craft::runBerserk(int duration)
{
    if (berserkFrames_ < duration) {
        ++berserkFrames_;
        return false;
    }

    // Cleared before the fold plays and the beams are rebuilt: the armature's handler reads it to
    // bring the hull back, and `levelInUse` to return to `level_`. With a duration of 3, three
    // calls answer false and the fourth gets here.
    isBerserk_ = false;
    berserkBody_->play(fold);
    newLaser();
    return true;
}

void Craft::fire(Flock<Bullet>& bullets, std::optional<Vec2> target)
{
    if (!isArmed())
        return;
    for (Battery& battery : batteries_)
        battery.guns.at(levelInUse()).fire(bullets, position() + battery.mount->position(), target);
}

void Craft::newLaser()
{
    // The beams are children of their mounts and this list only points at them. It is emptied
    // first, so that an unarmed craft is left with no pointer to a removed beam.
    for (Laser* old : std::exchange(lasers_, {}))
        old->removeFromParent();
    if (!isArmed())
        return;

    for (const Battery& battery : batteries_) {
        const auto& kind = battery.beams.at(levelInUse());
        if (!kind)
            continue;

        Laser& beam = battery.mount->addChild(Laser::newLaser(*kind), -1);
        // The beam of a small wingman must still reach what it hits.
        beam.setScale({beam.scale().x, 1 / battery.mount->scale().y});
        lasers_.push_back(&beam);
    }
}

std::size_t Craft::levelInUse() const
{
    // Levels count from 1 and the arrays from 0. Level 0 would wrap to the largest index, which
    // `at` answers by throwing.
    return static_cast<std::size_t>(isBerserk_ ? berserkLevel : level_) - 1;
}

void Craft::addBattery(Node& mount, const FireLevels& levels,
                       const std::array<Payload, berserkLevel>& payloads)
{
    Battery& battery = batteries_.emplace_back();
    battery.mount = &mount;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        battery.guns[i] = Guns(game_, levels[i], payloads[i]);
        // A copy, so that the payload's attack can replace the beam's own without changing the
        // levels passed in.
        if (std::optional<LaserDef> def = levels[i].laser) {
            def->attack = payloads[i].attack.value_or(def->attack);
            battery.beams[i].emplace(game_, *def, payloads[i].skill);
        }
    }
}

void Craft::addHull(BerserkFigure berserkFigure)
{
    const Display& display = game_.display;
    body_ = &figure_.addChild(display.newSprite(fmt::format("#p{}.png", model_)));
    body_->setScale(artScale);

    // An empty node holds the place between hull and core, so that an armature added later is
    // still drawn beneath the core.
    berserkPlace_ = &figure_.add<Node>();
    if (berserkFigure == BerserkFigure::withHull)
        addBerserkBody();

    // The core, which shows the player where the craft can be hit.
    figure_.addChild(newFlame(display, "pot", 0.05s, {0, -5}));
}

void Craft::readBerserkFigure()
{
    if (!berserkBody_)
        addBerserkBody();
}

void Craft::addBerserkBody()
{
    berserkBody_ = &berserkPlace_->addChild(
        game_.display.newArmature(fmt::format("res/player/f{}.ExportJson", model_)));
    berserkBody_->setScale(artScale);
    berserkBody_->setVisible(false);
    berserkBody_->onMovementComplete([this](std::string_view) {
        // While berserk, the end of any movement starts the rage again; after that, the end of the
        // fold swaps the hull back in.
        if (isBerserk_) {
            berserkBody_->play(rage);
        } else {
            body_->setVisible(true);
            berserkBody_->setVisible(false);
        }
    });
}

void Craft::addGlow(double y)
{
    const auto file = fmt::format("res/player/bottom/p_bottom{}.png", hue_);
    figure_.addChild(game_.display.newSprite(file, {0, y}), -1).setScale(artScale);
}

void Craft::addJets(int z)
{
    const Vec2 jet = fittingsOf(model_).jet;
    addJet(mirrored(jet), z);
    addJet(jet, z);
}

void Craft::addJet(Vec2 position, int z)
{
    const auto stem = fmt::format("{}{}", hueNames.at(hue_ - 1), model_);
    figure_.addChild(newFlame(game_.display, stem, 0.08s, position), z);
}

void Craft::addGunFlashes()
{
    const auto addFlash = [this](Vec2 muzzle, int tag) {
        const auto stem = fmt::format("gunpoint_{}", hueNames.at(hue_ - 1));
        figure_.addChild(newFlame(game_.display, stem, 0.12s, muzzle), 0, tag).setScale(0.7);
    };

    const Vec2 muzzle = fittingsOf(model_).muzzle;
    addFlash(mirrored(muzzle), gunFlashTags[0]);
    // A muzzle at x 0 is its own mirror image and gets one flash, as with model 3.
    if (muzzle.x != 0)
        addFlash(muzzle, gunFlashTags[1]);
}

void Craft::hideGunFlashes()
{
    for (const int tag : gunFlashTags) {
        // The second tag is missing on a craft with a single muzzle.
        if (Node* flash = figure_.childByTag(tag))
            flash->setVisible(false);
    }
}

} // namespace orbilune
