/*
 * Shows a new player's tips in the course of a battle. Calls from outside either start a timer on
 * this node or report the use of a button that a tip may be waiting for. Each timer ends in
 * showWhenFree, which puts a tip off while another is on and drops it if the fighter is out of
 * play. A tip holds the fight until its text is closed or, for the shield and the bomb, until the
 * button is pressed. The stored steps decide which tips are still due.
 */
#include "app/layers/battle/Tips.h"

#include "app/layers/battle/BattleHold.h"
#include "app/layers/battle/Battlefield.h"
#include "app/layers/guide/Guide.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "config/Keys.h"
#include "config/Texts.h"

namespace orbilune {

using namespace engine;
using namespace GAME_KEY;

namespace {

constexpr GuidePlace shieldTipPlace{.tag = 123963};
constexpr GuidePlace bombTipPlace{.tag = 123969};
constexpr GuidePlace berserkTipPlace{.z = 123456, .tag = 654321};

} // namespace

void Tips::preload(Game& game)
{
    const std::array keys{FIGHTING_GUIDE, PROTECT_TIP, BOMB_TIP, BAO_ZOU_TIP};
    if (std::ranges::none_of(keys, [&](std::string_view key) { return game.isStepPending(key); }))
        return;

    // Building them fills the caches.
    const GuideLayer pointer(game);
    TextGuideLayer bubble(game);
    // Only the first battle tip speaks through the bubble with the player, so this is built only
    // while that tip is pending.
    if (game.isStepPending(FIGHTING_GUIDE))
        bubble.showTextGuideLayerWithPlayer({}, {}, Guide::usualBubble, {});
}

Tips::Tips(Game& game, Battlefield& field, BattleHold& hold, Pointers pointers)
    : game_(game),
      field_(field),
      hold_(hold),
      pointers_(std::move(pointers)),
      guide_(add<Guide>(game))
{
    hold.stopWithDialogs(*this);
    schedule(5s, &Tips::showFirstBattleTip);
}

void Tips::bossAppeared()
{
    schedule(6s, &Tips::showBossTip);
}

void Tips::bombUsed()
{
    endButtonTip(BOMB_TIP);
}

void Tips::shieldUsed()
{
    // The bomb tip follows a shield used in answer to a tip. A shield found unaided makes
    // endButtonTip answer false, and nothing is scheduled.
    if (endButtonTip(PROTECT_TIP) && game_.isStepPending(BOMB_TIP))
        schedule(5s, &Tips::showBombTipAfterShield);
}

void Tips::wentBerserk()
{
    if (!game_.isStepPending(BAO_ZOU_TIP))
        return;
    // Finished when the tip is scheduled, not when it shows, so going berserk again within that
    // second does not schedule it twice.
    game_.finishStep(BAO_ZOU_TIP);
    // Drops the tips still on their timers. It has to come before schedule(), whose own timer it
    // would otherwise drop.
    stopAllActions();
    schedule(1s, &Tips::showBerserkTip);
}

void Tips::cancel()
{
    stopAllActions();
    // Without this, a later press of a button could still release the hold for a tip that was
    // cancelled.
    isTipOn_ = false;
    game_.app.gIsGuiding = false;
}

void Tips::schedule(Seconds wait, void (Tips::*tip)())
{
    after(wait, [this, tip] { showWhenFree(tip); });
}

void Tips::showWhenFree(void (Tips::*tip)())
{
    // Over the revive offer, a tip would point at a button that cannot be reached.
    if (!field_.fighter.isInPlay())
        return;
    // The time of the tips to come runs on while one is read, but one that comes due then would
    // take its place, or set the fight going behind its pointer. It waits its turn.
    if (guide_.isGuiding() || isTipOn_) {
        // The retry passes through this method again, so the fighter is checked anew on each tick.
        after(tickLength, [this, tip] { showWhenFree(tip); });
        return;
    }
    (this->*tip)();
}

void Tips::holdFight()
{
    hold_.hold(BattleHold::Reason::tip);
}

void Tips::releaseFight()
{
    hold_.release(BattleHold::Reason::tip);
}

void Tips::showFirstBattleTip()
{
    if (!game_.isStepPending(FIGHTING_GUIDE))
        return;
    holdFight();
    const auto goOn = [this] {
        game_.finishStep(FIGHTING_GUIDE);
        releaseFight();
    };
    guide_.sayWithPlayer(GAME_GUIDE_TEXT::TEXT_3, goOn, {}, bubble(300));
}

void Tips::showBossTip()
{
    if (game_.isStepPending(PROTECT_TIP)) {
        // Stays set after the text is closed, when the guide is no longer guiding, and so keeps
        // other tips back until the press. `point` leaves the fight held: endButtonTip releases
        // it.
        isTipOn_ = true;
        holdFight();
        const auto point = [this] {
            pointers_.showProtectGuide();
            game_.finishStep(PROTECT_TIP);
        };
        guide_.say(GAME_GUIDE_TEXT::TEXT_12, point, shieldTipPlace, bubble(220));
    } else if (game_.isStepPending(BOMB_TIP)) {
        showBombTip();
    }
}

void Tips::showBombTipAfterShield()
{
    if (!game_.isStepPending(BOMB_TIP) || game_.dataUser().getBoomNum() <= 0)
        return;
    showBombTip();
    game_.finishStep(BOMB_TIP);
}

void Tips::showBombTip()
{
    isTipOn_ = true;
    holdFight();
    const auto point = [this] {
        pointers_.showBombGuide();
        game_.finishStep(BOMB_TIP);
    };
    guide_.say(GAME_GUIDE_TEXT::TEXT_13, point, bombTipPlace, bubble(220));
}

void Tips::showBerserkTip()
{
    // isTipOn_ stays false here, since closing the text is enough to end this tip.
    holdFight();
    const auto goOn = [this] { releaseFight(); };
    guide_.say(GAME_GUIDE_TEXT::TEXT_11, goOn, berserkTipPlace, bubble(190));
}

bool Tips::endButtonTip(std::string_view key)
{
    // Whoever finds a button unaided needs no tip about it.
    if (game_.isStepPending(key)) {
        game_.finishStep(key);
        return false;
    }
    // The step was finished when the pointer came up, so a press that gets here may be the awaited
    // one. The exchange lets only the first such press release the fight.
    if (!std::exchange(isTipOn_, false))
        return false;
    releaseFight();
    return true;
}

Size Tips::bubble(double height) const
{
    return {0.7 * game_.display.width, height};
}

} // namespace orbilune
