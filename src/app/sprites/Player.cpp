/*
 * Runs the player's fighter in battle: its rolls, berserk, shield, hits, death and return.
 * `state_` ties these together. A hit that is survived starts a blink, during which further hits
 * are ignored, and run() counts it down to active again; a fatal one starts the explosion, whose
 * end makes the fighter inactive until cbtLife() brings it back. Changes of hit points and of
 * berserk time go out as events for the display.
 */
#include "app/sprites/Player.h"

#include "app/Game.h"
#include "app/sprites/Explosion.h"
#include "app/sprites/Loadout.h"
#include "app/sprites/ScreenShake.h"
#include "app/sprites/Shield.h"
#include "engine/scene/Actions.h"
#include "rules/CombatPower.h"
#include "rules/Fighting.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

// Counted in the fight's frames, so that a hold stops them.
constexpr int berserkDuration = ticksIn(4s);
constexpr int blinkDuration = ticksIn(1s);
constexpr double blinkOpacity = 128;
constexpr int bankDuration = 20;
constexpr Seconds rollFrameTime = 0.05s;
constexpr double coreShareOfBox = 0.2;
constexpr double wingmanDistance = 100;
constexpr double explosionScale = 2;
constexpr double reentryDepth = 200;
constexpr int jetZ = -2;
constexpr int shieldZ = 1;

} // namespace

Player::Player(Game& game, std::optional<double> enemyPower)
    : Craft(game, game.dataUser().getBodyData().type, game.dataUser().getBodyData().quality),
      power_(combatPower(game.dataUser())),
      maxHp_(game.dataUser().getArmorData().attack),
      armorSkill_(game.dataUser().getArmorData().skill),
      leftRoll_(newRoll('l')),
      rightRoll_(newRoll('r')),
      hp_(maxHp_)
{
    // Parts of the same z are drawn in the order added, so the order of these calls is part of the
    // picture.
    addJets(jetZ);
    addGunFlashes();
    // Called with its default, this also reads the berserk figure. The methods below use
    // `berserkBody_` without a check and depend on that.
    addHull();
    addGlow(-50);
    addWingmen(game.dataUser().getWingmanData().type);
    protect_ = &addChild(std::make_unique<Shield>(game, model_), shieldZ);
    // Comes after addWingmen(), because the wingmen serve as mounts for their batteries.
    arm(strengthFactor(power_, enemyPower));
}

void Player::addWingmen(int model)
{
    const auto file = fmt::format("res/player/l{}.ExportJson", model);
    double x = -wingmanDistance;
    for (Armature*& wingman : wingmen_) {
        wingman = &figure_.addChild(game_.display.newArmature(file), -1);
        wingman->setPosition({x, 0});
        wingman->setScale(model == 3 ? 0.8 : 1);
        addJet({x, -50}, jetZ);
        // The sign flips after each wingman, which puts one at -100 and the other at 100.
        x = -x;
    }
}

void Player::arm(double strength)
{
    const auto mount = [&](Node& place, const EquipData& piece, const Table<FireLevels>& table) {
        // The fire levels are those of the piece's family, while its own attack and skill enter
        // through the payloads.
        const FireLevels& levels = table.at(familyIndex(piece.id));
        addBattery(place, levels, payloadsOf(piece, levels, strength));
    };

    const DataUser& user = game_.dataUser();
    const DataPlayer::Tables& tables = game_.tables().dataPlayer.tables();
    mount(figure_, user.getBodyData(), tables.body);
    for (Armature* wingman : wingmen_)
        mount(*wingman, user.getWingmanData(), tables.wingman);
    mount(figure_, user.getWeaponsData(), tables.weapons);
    // Beams are made last, when all the batteries that may carry them have been added.
    newLaser();
}

double Player::bbAttack() const
{
    return bombDamagePerTick(power_);
}

bool Player::isShielded() const
{
    return protect_->isVisible();
}

Rect Player::getBox() const
{
    // A raised shield makes the whole figure count as touched; without it only the core does, so a
    // width of 100 shrinks to 20.
    return Rect::around(position(), Size{w, h} * (isShielded() ? 1 : coreShareOfBox));
}

void Player::run()
{
    if (!isInPlay())
        return;

    if (state_ == P_STATE_INVISIBLE)
        runBlink();
    // The hold counts down by one in each run, and the 21st run after a roll turns the hull level
    // again. Twice the bank is move()'s code for rolling back from that side.
    if (bank_ != 0 && bankHold_-- <= 0)
        move(2 * bank_);
    if (isBerserk()) {
        if (runBerserk(berserkDuration))
            playOnWingmen(fold);
        freshPowerBar();
    }
    protect_->run();
}

void Player::powerful()
{
    // Must be read before the base class starts berserk. A renewal only restarts the time: the
    // wingmen are already unfolded and the beams already replaced.
    const bool begins = !isBerserk();
    Craft::powerful();
    if (begins) {
        playOnWingmen(unfold);
        newLaser();
    }
}

void Player::playOnWingmen(Movement movement)
{
    for (Armature* wingman : wingmen_)
        wingman->play(movement);
}

void Player::move(int direction)
{
    // 1 and -1 roll out to either side, 2 and -2 roll back from it, and other values do nothing.
    // Repeating the current direction is ignored too, so it neither restarts the animation nor
    // lengthens the hold.
    const bool returns = std::abs(direction) == 2;
    if (direction == bank_ || (!returns && std::abs(direction) != 1))
        return;

    bank_ = returns ? 0 : direction;
    bankHold_ = bankDuration;
    const Roll& roll = direction > 0 ? leftRoll_ : rightRoll_;
    // Ends a roll still in progress, which would otherwise go on changing the hull's frame along
    // with the new one.
    body_->stopAllActions();
    body_->runAction(animate(returns ? roll.back : roll.out));
}

Player::Roll Player::newRoll(char side) const
{
    // Rolling out shows the level frame and two steps, for model 2 to the left p2, p2_l1 and
    // p2_l2. Rolling back is the same list reversed, and so ends level.
    Animation out{{levelFrame()}, rollFrameTime};
    for (const int step : {1, 2}) {
        out.frames.push_back(
            game_.display.newSpriteFrame(fmt::format("p{}_{}{}.png", model_, side, step)));
    }
    Animation back = out;
    std::ranges::reverse(back.frames);
    return {std::make_shared<Animation>(out), std::make_shared<Animation>(back)};
}

FramePtr Player::levelFrame() const
{
    return game_.display.newSpriteFrame(fmt::format("p{}.png", model_));
}

void Player::getReward(RewardKind kind)
{
    if (!isInPlay())
        return;

    if (kind == RewardKind::R_WEAPON_UP1) {
        raiseLevel(1);
    } else if (kind == RewardKind::R_WEAPON_UP2) {
        raiseLevel(2);
    } else if (kind == RewardKind::R_PROTECT) {
        protect_->raise();
    } else if (kind == RewardKind::R_HP_UP) {
        // A repair restores a share of the full hit points, not of those left, and stops at the
        // maximum.
        hp_ = std::min(hp_ + maxHp_ * repairShare, maxHp_);
        freshHPBar();
    }
}

void Player::raiseLevel(int steps)
{
    const int level = getLevel();
    // Berserk is decided from the level before the rise, which the cap would hide afterwards: 3
    // and 2 steps end at 4, just as 3 and 1 do.
    if (goesBerserk(level, steps))
        powerful();
    setLevel(std::min(level + steps, highestLevel));
}

void Player::raiseShield(Seconds extra)
{
    getReward(RewardKind::R_PROTECT);
    protect_->lengthen(extra);
}

void Player::byHit(double damage)
{
    // Only an active fighter without a shield is hurt. The state set by invisible() therefore
    // keeps a single touch from costing hit points in every frame.
    if (state_ != P_STATE_ACTIVE || isShielded())
        return;

    // The armour's skill may change both the damage and the fire level. A lowered level stops at
    // 1.
    const HitOutcome hit = armorHit(damage, armorSkill_ ? &*armorSkill_ : nullptr, game_.random);
    if (hit.levelChange > 0)
        raiseLevel(hit.levelChange);
    else if (hit.levelChange < 0)
        setLevel(std::max(getLevel() + hit.levelChange, 1));

    hp_ = std::max(hp_ - hit.damage, 0.0);
    if (hp_ > 0)
        invisible();
    else
        burn();
    freshHPBar();
    newLaser();
}

void Player::invisible()
{
    state_ = P_STATE_INVISIBLE;
    // Starting from zero gives each blink its full second, and the shaking of the screen, which
    // follows the same count, starts over with it.
    blinkCount_ = 0;
    setHullOpacity(blinkOpacity);
}

void Player::runBlink()
{
    const int count = blinkCount_++;
    // Counts below `blinkDuration` shake the screen; the run that reaches it restores the hull,
    // steadies the screen and lets hits count again.
    if (count == blinkDuration) {
        state_ = P_STATE_ACTIVE;
        endBlink();
    } else {
        shakeScreen(game_.scene(), count);
    }
}

void Player::endBlink()
{
    setHullOpacity(opaque);
    steadyScreen(game_.scene());
}

void Player::setHullOpacity(double opacity)
{
    // Both figures are set, because berserk can begin or end in the middle of a blink and swap the
    // one that shows.
    body_->setOpacity(opacity);
    berserkBody_->setOpacity(opacity);
}

void Player::burn()
{
    state_ = P_STATE_BURN;
    // The hull bursts, berserk or not; the jets and the glow burn on around it.
    showWingmen(false);
    berserkBody_->setVisible(false);
    body_->setVisible(true);
    body_->stopAllActions();

    const AnimationPtr animation = burnAnimation(game_);
    body_->setFrame(animation->frames.front());
    body_->setScale(explosionScale);
    // The fighter stays in the burning state until the last frame has played; only then does it
    // become inactive, with its hull back at normal size.
    body_->runAction(sequence(animate(animation), call([this] {
                                  body_->setScale(artScale);
                                  state_ = P_STATE_INACTIVE;
                              })));
}

void Player::showWingmen(bool shown)
{
    for (Armature* wingman : wingmen_)
        wingman->setVisible(shown);
}

void Player::cbtLife()
{
    // Stopping the explosion keeps its end from putting the fighter out again.
    body_->stopAllActions();
    body_->setScale(artScale);
    // The explosion left its own frame on the hull, so the level one has to be put back.
    body_->setFrame(levelFrame());
    // Berserk is not ended by death, so the figure shown depends on whether it still runs.
    body_->setVisible(!isBerserk());
    berserkBody_->setVisible(isBerserk());
    showWingmen(true);
    hp_ = maxHp_;
    freshHPBar();
    invisible();
    setLevel(1);

    // The fighter rises from 200 below the screen to 200 above its lower edge in half a second,
    // while the blink begun above still protects it.
    setPosition({game_.display.cx, -reentryDepth});
    runAction(moveTo(0.5s, {game_.display.cx, reentryDepth}));
}

void Player::standDown()
{
    // Borrows the burning state without an explosion: byHit() then ignores hits, and no callback
    // follows to make the fighter inactive.
    state_ = P_STATE_BURN;
    hideGunFlashes();
    endBlink();
}

void Player::freshHPBar() const
{
    // Sent as a percentage: 30 of 120 hit points give 25.
    game_.events.send(MainLayerUIEvent{MainLayerUIEvent::Type::playerHP, hp_ / maxHp_ * 100});
}

void Player::freshPowerBar() const
{
    // The factor 1.0 forces a division in floating point; whole numbers would drop the fraction. A
    // quarter of berserk gone leaves 75 on the bar.
    const double left = 1 - 1.0 * berserkFrames() / berserkDuration;
    game_.events.send(MainLayerUIEvent{MainLayerUIEvent::Type::powerBar, left * 100});
}

} // namespace orbilune
