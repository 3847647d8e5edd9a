#pragma once

#include "app/Game.h"

namespace orbilune {

class BattleHold;
class Guide;
struct Battlefield;

/// The four things that a new player is told in battle, each once. A tip holds the fight while it
/// shows; those that are yet to come are this node's timers, which wait while the battle is paused
/// but not while a tip is read.
class Tips : public engine::Node {
public:
    /// Each points at a button of the HUD until that is pressed.
    struct Pointers {
        std::function<void()> showProtectGuide;
        std::function<void()> showBombGuide;
    };

    /// For the loading screen: what the tips that this player has not seen are made of.
    static void preload(Game& game);

    Tips(Game& game, Battlefield& field, BattleHold& hold, Pointers pointers);

    void bossAppeared();
    void bombUsed();
    void shieldUsed();
    void wentBerserk();

    /// Drops the tips that are yet to come.
    void cancel();

private:
    void schedule(engine::Seconds wait, void (Tips::*tip)());
    void showWhenFree(void (Tips::*tip)());
    void holdFight();
    void releaseFight();
    void showFirstBattleTip();
    void showBossTip();
    void showBombTipAfterShield();
    void showBombTip();
    void showBerserkTip();

    /// Counts a use of a button. Answers whether it was the one that a tip was waiting for.
    bool endButtonTip(std::string_view key);
    engine::Size bubble(double height) const;

    Game& game_;
    Battlefield& field_;
    BattleHold& hold_;
    Pointers pointers_;
    Guide& guide_;
    bool isTipOn_ = false; ///< A tip is waiting for the shield or the bomb button.
};

} // namespace orbilune
