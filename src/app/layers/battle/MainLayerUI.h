#pragma once

#include "app/layers/battle/BossPanel.h"
#include "app/layers/common/PubDialog.h"

namespace orbilune {

class Guide;
class HpBar;

/// The battle's HUD. It shows what `MainLayerUIEvent`s report, and steers the battle with
/// `MainLayerEvent`s.
class MainLayerUI : public Layer {
public:
    /// The tag of a tip's pointer in the scene. It goes when its button is pressed.
    static constexpr int guideTag = 123987;

    static std::unique_ptr<MainLayerUI> newMainLayerUI(Game& game, int levelID);
    static std::unique_ptr<Node> newPauseDialog(Game& game, std::function<void()> refresh);

    MainLayerUI(Game& game, int levelID);

    void showProtectGuide();
    void showBombGuide();

private:
    void handle(const MainLayerUIEvent& event);
    void tellBattle(MainLayerEvent::Type type,
                    MainLayerEvent::Holder holder = MainLayerEvent::Holder::pauseDialog);

    void refreshCounts();
    void showBerserkTime(double percent);
    void showBossHp(BossPanel::Phase phase, double percent);

    void showPauseDialog();
    void useBomb();
    void useShield();

    void offerSupplies(PubDialog::Supplies supplies);
    void offerGiftAt(double hpPercent);

    engine::Layout& layout_;
    engine::Widget& bombButton_;
    engine::Widget& shieldButton_;
    engine::Widget& pauseButton_;
    HpBar& hpBar_;
    /// Berserk's time left, which is shown again every tick that berserk lasts.
    engine::Node& berserkPanel_;
    engine::Node& berserkFlame_;
    engine::ProgressBar& berserkBar_;
    engine::Label& diamonds_; ///< Shown again with every star picked up.
    BossPanel bossPanel_;
    Guide& guide_;
    /// The sheet of the bomb's flash, from the moment the fighter has a bomb.
    engine::SheetHold bombFlash_;

    /// There from the pause to the end of the countdown.
    engine::Handle<Node> pauseDialog_;

    /// Low hp brings up the gift pack in some battles only, and once at most.
    bool mayOfferGift_;
};

} // namespace orbilune
