/*
 * Runs the pick-ups for a frame. An active one is given its target, moved and then tested against
 * the fighter's box; a touch turns into diamonds or a banner, with a sound, and into the fighter's
 * reward.
 */
#include "app/layers/battle/PickUps.h"

#include "app/layers/battle/Banners.h"
#include "app/layers/battle/Tips.h"
#include "rules/BattleAwards.h"
#include "rules/Fighting.h"

namespace orbilune {

using namespace engine;

void PickUps::step(const Rect& fighterBox)
{
    Player& fighter = field_.fighter;
    const std::optional<Vec2> target =
        fighter.state() == P_STATE_BURN ? std::nullopt : std::optional(fighter.position());

    for (Reward& pickUp : field_.pickUps.members()) {
        // Inactive ones may still be members of the flock and must not be collected again.
        if (pickUp.state() == R_STATE_INACTIVE)
            continue;
        pickUp.setTarget(target);
        pickUp.run();
        if (fighter.isInPlay() && pickUp.boundingBox().intersects(fighterBox)) {
            // collect comes before getReward because it asks whether this pick-up takes the
            // fighter berserk from the level it still has. With the level already raised, the
            // answer could differ.
            collect(pickUp.type());
            fighter.getReward(pickUp.type());
            pickUp.hit();
        }
    }
}

void PickUps::collect(RewardKind kind)
{
    using enum RewardKind;
    switch (kind) {
    case R_STAR1:
    case R_STAR2:
    case R_STAR3:
        return countDiamonds(diamondsOf(kind));
    case R_WEAPON_UP1:
        return announceWeaponUp(1);
    case R_WEAPON_UP2:
        return announceWeaponUp(2);
    case R_PROTECT:
        return announce("#E_huifu.png", GAME_SOUND::REWARD_EFFECT);
    case R_HP_UP:
        return announce("#E_guangnenghudun.png", GAME_SOUND::REWARD_EFFECT);
    }
}

void PickUps::countDiamonds(int diamonds)
{
    field_.collectedDiamonds += diamonds;
    // The event carries the battle's total, not the gain: 12 held and 3 picked up send 15.
    game_.events.send(MainLayerUIEvent{MainLayerUIEvent::Type::diamond,
                                       static_cast<double>(field_.collectedDiamonds)});
    game_.audio.playEffect(GAME_SOUND::GET_DIAMOND_EFFECT);
}

void PickUps::announceWeaponUp(int levels)
{
    if (!goesBerserk(field_.fighter.getLevel(), levels)) {
        announce("#E_shengji.png", GAME_SOUND::LEVEL_UP_EFFECT);
        return;
    }
    announce("#E_baozou.png", GAME_SOUND::POWERFULL_EFFECT);
    tips_.wentBerserk();
}

void PickUps::announce(std::string_view banner, Sound sound)
{
    field_.layer.addChild(newPickUpBanner(game_.display, banner, field_.fighter.position()),
                          battleZ::banners);
    game_.audio.playEffect(sound);
}

} // namespace orbilune
