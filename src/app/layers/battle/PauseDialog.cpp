/*
 * Shows the pause menu and, when the player goes on, counts down over the waiting fight before it
 * sends the resume.
 */
#include "app/layers/battle/PauseDialog.h"

#include "app/layers/battle/Preload.h"
#include "app/layers/common/GiftLayer.h"
#include "config/Images.h"
#include "config/Layouts.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr std::array countdownFrames{"num3.png", "num2.png", "num1.png"};
constexpr Seconds countdownStep = 0.8s;
constexpr int countdownZ = 10;

} // namespace

PauseDialog::PauseDialog(Game& game, std::function<void()> refresh) : Layer(game)
{
    // The count that takes the fight back in is read while the pause is open.
    readSoon(game, *this, GAME_IMAGE::NUM_ANIM_FILE, GAME_IMAGE::NUM_ANIM_IMAGE);
    Layout& layout = addLayout(GAME_UI::N_PAUSE_UI);
    onPress(layout.get<Widget>("Panel_1/Button_1"), [this] { countDown(); });
    onPress(layout.get<Widget>("Panel_1/Button_2"),
            [this] { game_.app.enterIndexScene(BattleAbandoned{}); });

    Widget& gift = layout.get<Widget>("Panel_1/Button_3");
    GiftLayer::addShimmer(game_, gift);
    onPress(gift, [this, refresh = std::move(refresh)] {
        addChild(GiftLayer::createGiftLayer(game_, refresh, GiftLayer::Kind::pauseGift));
    });
}

void PauseDialog::countDown()
{
    setVisible(false);
    game_.audio.playEffect(GAME_SOUND::TTO_EFFECT);
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::NUM_ANIM_FILE, GAME_IMAGE::NUM_ANIM_IMAGE);

    Seconds wait{};
    for (const char* frame : countdownFrames) {
        // The digits belong to the scene, since the dialog is hidden and would hide them with it.
        // Their delays are 0, 0.8 and 1.6 seconds and each fades for 0.8, so one goes as the next
        // comes.
        Sprite& digit = game_.scene().addChild(
            Display::newSprite(game_.display.newSpriteFrame(frame), game_.display.center()),
            countdownZ);
        digit.setScale(2);
        digit.setVisible(false);
        digit.runAction(sequence(delay(wait), show(), fadeOut(countdownStep), removeSelf()));
        wait += countdownStep;
    }
    // By now `wait` is 2.4 seconds, the end of the last fade. The dialog removes itself last, as
    // that may destroy it and this call with it.
    after(wait, [this] {
        game_.events.send(MainLayerEvent{MainLayerEvent::Type::resume});
        removeFromParent();
    });
}

} // namespace orbilune
