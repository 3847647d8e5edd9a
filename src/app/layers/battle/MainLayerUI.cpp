/*
 * Runs the battle's HUD between two streams of events. What the fight reports sets the bars and
 * the diamond count and can bring up a dialog; what the player presses becomes a command, sent as
 * an event and not as a direct call. The stocks of bombs and shields live in the player's profile,
 * so their labels are written again after a use or a purchase. The pause menu, the supplies offer
 * and the gift pack each pause the fight under a holder of their own.
 */
#include "app/layers/battle/MainLayerUI.h"

#include "app/layers/battle/HpBar.h"
#include "app/layers/battle/PauseDialog.h"
#include "app/layers/common/GiftLayer.h"
#include "app/layers/guide/Guide.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "engine/ui/ImageView.h"
#include "rules/GiftPack.h"

namespace orbilune {

using namespace engine;
using Command = MainLayerEvent::Type;
using Holder = MainLayerEvent::Holder;

namespace {

constexpr int pauseDialogZ = 5;
constexpr GuidePlace guidePlace{.z = 10000, .tag = MainLayerUI::guideTag};

} // namespace

std::unique_ptr<MainLayerUI> MainLayerUI::newMainLayerUI(Game& game, int levelID)
{
    return std::make_unique<MainLayerUI>(game, levelID);
}

std::unique_ptr<Node> MainLayerUI::newPauseDialog(Game& game, std::function<void()> refresh)
{
    return std::make_unique<PauseDialog>(game, std::move(refresh));
}

MainLayerUI::MainLayerUI(Game& game, int levelID)
    : Layer(game),
      layout_(addLayout(GAME_UI::N_MAIN_UI)),
      bombButton_(layout_.get<Widget>("Button_1")),
      shieldButton_(layout_.get<Widget>("Button_2")),
      pauseButton_(layout_.get<Widget>("Button_3")),
      hpBar_(add<HpBar>(layout_)),
      berserkPanel_(layout_.get("Image_18")),
      berserkFlame_(layout_.get("Image_18/Image_17")),
      berserkBar_(layout_.get<ProgressBar>("Image_18/ProgressBar_19")),
      diamonds_(layout_.get<Label>("Image_8/BitmapLabel_16")),
      bossPanel_(layout_),
      guide_(add<Guide>(game)),
      mayOfferGift_(game.random.real() <= giftOfferChance)
{
    // A row without `bossInfo` empties the label; a level without a row leaves the layout's own
    // text.
    if (const auto level = game_.tables().dataLevel.getLevelInfo(levelID))
        layout_.get<Label>("Panel_7/Image_31/Label_32").setText(level->bossInfo.value_or(""));
    refreshCounts();

    onPress(bombButton_, [this] { useBomb(); });
    onPress(shieldButton_, [this] { useShield(); });
    onPress(pauseButton_, [this] { showPauseDialog(); });
    onAndroidBack([this] { game_.app.enterIndexScene(); });
    game_.events.listen<MainLayerUIEvent>(*this,
                                          [this](const MainLayerUIEvent& event) { handle(event); });
}

void MainLayerUI::showProtectGuide()
{
    guide_.pointAt(shieldButton_, guidePlace);
}

void MainLayerUI::showBombGuide()
{
    guide_.pointAt(bombButton_, guidePlace);
}

void MainLayerUI::handle(const MainLayerUIEvent& event)
{
    using enum MainLayerUIEvent::Type;
    switch (event.type) {
    case playerHP:
        hpBar_.report(event.data);
        offerGiftAt(event.data);
        break;
    case powerBar:
        showBerserkTime(event.data);
        break;
    case bossHP_1:
        showBossHp(BossPanel::Phase::first, event.data);
        break;
    case bossHP_2:
        showBossHp(BossPanel::Phase::second, event.data);
        break;
    case diamond:
        diamonds_.setNumber(static_cast<int>(event.data));
        break;
    case dead:
        addChild(PubDialog::newReviveOffer(game_));
        break;
    case gameEnd:
        for (Widget* button : {&bombButton_, &shieldButton_, &pauseButton_})
            button->setEnabled(false);
        break;
    }
}

void MainLayerUI::tellBattle(Command type, Holder holder)
{
    game_.events.send(MainLayerEvent{type, holder});
}

void MainLayerUI::refreshCounts()
{
    // The flash's sheet is taken once, when there is a first bomb: at the start, or after a
    // purchase in the fight. The hold is kept when the count falls back to zero.
    if (game_.dataUser().getBoomNum() > 0 && !bombFlash_)
        bombFlash_ = game_.display.holdSpriteFramesWithFile(GAME_IMAGE::BB_ANIM_GATHERING_FILE);
    layout_.get<Label>("Button_1/Label_2").setNumber(game_.dataUser().getBoomNum());
    layout_.get<Label>("Button_2/Label_2").setNumber(game_.dataUser().getProtectNum());
}

void MainLayerUI::showBerserkTime(double percent)
{
    berserkPanel_.setVisible(percent > 0);
    berserkFlame_.setVisible(percent > 0);
    berserkBar_.setPercent(percent);
}

void MainLayerUI::showBossHp(BossPanel::Phase phase, double percent)
{
    bossPanel_.report(phase, percent);
    // A boss this far down, in either phase, ends the chance of a gift offer for the rest of the
    // battle.
    if (percent < giftOfferBossHp)
        mayOfferGift_ = false;
}

void MainLayerUI::showPauseDialog()
{
    // The dialog sits in the scene, not in the HUD, and takes itself away after its countdown.
    // Until then the handle is set, and another press of the button is ignored.
    if (pauseDialog_)
        return;
    pauseDialog_ =
        game_.scene().addChild(newPauseDialog(game_, [this] { refreshCounts(); }), pauseDialogZ);
    tellBattle(Command::pause);
}

void MainLayerUI::useBomb()
{
    DataUser& profile = game_.dataUser();
    // With no bomb left the press brings up the offer instead; no bomb command is sent and the
    // stock stays as it is.
    if (profile.getBoomNum() <= 0) {
        offerSupplies(PubDialog::Supplies::boom);
        return;
    }
    guide_.dismiss();
    tellBattle(Command::bomb);
    profile.increaseBoomNum(-1);
    refreshCounts();
}

// Runs as useBomb does: the command, then one off the stock, then the labels, which come last so
// that they show the new count.
void MainLayerUI::useShield()
{
    DataUser& profile = game_.dataUser();
    if (profile.getProtectNum() <= 0) {
        offerSupplies(PubDialog::Supplies::protect);
        return;
    }
    guide_.dismiss();
    tellBattle(Command::shield);
    profile.increaseProtectNum(-1);
    refreshCounts();
}

void MainLayerUI::offerSupplies(PubDialog::Supplies supplies)
{
    // The end of a countdown would set the battle going behind the offer.
    if (pauseDialog_)
        return;
    guide_.dismiss();
    addChild(PubDialog::newSuppliesOffer(game_, supplies, [this] { refreshCounts(); }));
    tellBattle(Command::pause, Holder::suppliesOffer);
}

void MainLayerUI::offerGiftAt(double hpPercent)
{
    // A killing hit counts too: the revive offer then comes up over the pack.
    if (hpPercent >= giftOfferHp || !mayOfferGift_ ||
        game_.store.getInt(GAME_KEY::BUY_GIFT_TIME) >= giftPackTakenEnough)
        return;

    // Cleared before the pack is shown, so that the next report of low hp cannot bring up a second
    // one.
    mayOfferGift_ = false;
    // The pack is a child of the HUD, so its call can hold on to `this`. The call lifts the pause
    // under the holder that took it, and rewrites the counts because the pack may have added to
    // them.
    const auto goOn = [this] {
        tellBattle(Command::resume, Holder::giftPack);
        refreshCounts();
    };
    addChild(GiftLayer::createGiftLayer(game_, goOn, GiftLayer::Kind::hpGift));
    tellBattle(Command::pause, Holder::giftPack);
}

} // namespace orbilune
