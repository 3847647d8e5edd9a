/*
 * Runs a boss from its opening movement to its death. Damage comes in through `byHit`, and when no
 * hp is left `burn` ends the phase: a first phase goes on to `beginSecondPhase`, which takes a new
 * id, row and equipment, while any other explodes and is marked for removal. Both the constructor
 * and the second phase go through `beginPhase`, which places the beams, fills the hp and reports
 * it to the HUD as a share of that phase's hp.
 */
#include "app/sprites/Boss.h"

#include "app/Game.h"
#include "app/sprites/Explosion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

/// The movements of a boss's armature: taking on each of its two forms, and idling in it.
enum Movement { firstForm, secondForm, firstIdle, secondIdle };

constexpr Seconds openingDelay = 1s;
/// What a boss whose armature cannot be loaded shows, so that it can still be fought.
constexpr Size standInSize{360, 240};
constexpr double hitShareOfSize = 0.6;
constexpr int chainLength = 25;
constexpr Seconds chainInterval = 0.2s;
constexpr int chainReach = 200;
constexpr int smallestExplosion = 2;
constexpr int largestExplosion = 5;

} // namespace

std::string Boss::armatureFile(int id)
{
    return fmt::format("res/boss/b{}.ExportJson", bossModel(id));
}

Boss::Boss(Game& game, int id, int positionID, double hpFactor, double bulletFactor)
    : Enemy(game, id, rowOf(game, id), positionID, bulletFactor),
      phase_(hasTwoPhases(id) ? Phase::first : Phase::only),
      armature_(addChild(game.display.newArmature(armatureFile(id), standInSize)))
{
    const EnemyRow& row = rowOf(game, id);
    hitSize_ = armature_.extent() * row.scale * hitShareOfSize;

    const Movement opening = opensInSecondLook(id) ? secondForm : firstForm;
    armature_.after(openingDelay, [this, opening] { armature_.play(opening); });
    armature_.onMovementComplete([this](std::string_view movement) {
        if (movement == "b1")
            armature_.play(firstIdle);
        else if (movement == "b2")
            armature_.play(secondIdle);
    });
    beginPhase(row, hpFactor);
}

void Boss::showPlay(int movement)
{
    // The empty handler takes the place of the constructor's, so that no idle follows the movement
    // shown.
    armature_.onMovementComplete([](std::string_view) {});
    armature_.stopAllActions();
    armature_.after(openingDelay, [this, movement] { armature_.play(movement); });
}

void Boss::byHit(double damage)
{
    if (!isActive())
        return;

    hp_ -= damage;
    freshHPBar();
    if (hp_ > 0)
        return;

    // This must come before the phase changes: `burn` reads `phase_` to leave out the explosion at
    // the end of a first phase, and `beginPhase` then clears the `unable_` that it set.
    burn();
    if (phase_ == Phase::first) {
        beginSecondPhase();
    } else {
        removeBeams();
        isRemove_ = true;
    }
}

void Boss::burn()
{
    if (!isActive())
        return;

    unable_ = true;
    if (phase_ != Phase::first)
        explode();
    state_ = E_STATE_INACTIVE;
}

void Boss::onExit()
{
    game_.assets.removeArmature(armatureFile(id_));
}

bool Boss::isHeld() const
{
    return Enemy::isHeld() ||
           (phase_ == Phase::second && std::ranges::any_of(laser(), &EnemyLaser::isHolding));
}

void Boss::beginPhase(const EnemyRow& row, double hpFactor)
{
    for (std::size_t i = 0; i < row.laser.size(); ++i)
        laser()[i]->setPosition({row.laser[i].x, row.laser[i].y});
    hp_ = phaseHp_ = row.hp * hpFactor;
    unable_ = false;
    freshHPBar();
}

void Boss::beginSecondPhase()
{
    phase_ = Phase::second;
    id_ = secondPhaseOf(id_);
    const EnemyRow& row = rowOf(game_, id_);
    // `beginPhase` indexes `laser()` by the row's beams, so the equipment must match the new row
    // by then.
    equip(row);
    // The factor given to the constructor scales only the phase that the boss starts in; here the
    // row's hp counts as it stands.
    beginPhase(row, 1);
    armature_.play(secondForm);
}

void Boss::explode() const
{
    // The large explosion gets a delay of 25 × 0.2 = 5 seconds, just past the chain's last link at
    // 24 × 0.2 = 4.8.
    addExplosion(game_, position(), largestExplosion, chainLength * chainInterval);
    for (int link = 0; link < chainLength; ++link) {
        const int across = game_.random.integer(1 - chainReach, chainReach);
        const int up = game_.random.integer(1 - chainReach, chainReach);
        const int size = game_.random.integer(smallestExplosion, largestExplosion);
        addExplosion(game_, position() + Vec2{across, up}, size, link * chainInterval);
    }
}

void Boss::freshHPBar() const
{
    using Type = MainLayerUIEvent::Type;
    // The panel closes at a report of none: a boss that lives on with under a hundredth of its hp
    // must not take it away.
    double percent = phaseHp_ > 0 ? std::floor(hp_ / phaseHp_ * 100) : 0;
    // With 3 of 1000 hp left the floor gives 0, and this lifts it to 1.
    if (hp_ > 0)
        percent = std::max(percent, 1.0);
    game_.events.send(
        MainLayerUIEvent{phase_ == Phase::second ? Type::bossHP_2 : Type::bossHP_1, percent});
}

} // namespace orbilune
