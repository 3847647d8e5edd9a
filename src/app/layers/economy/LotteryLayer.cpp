/*
 * Runs one lottery draw from the button to the reveal. A press on explore ends a pending
 * walkthrough step, then draws for free, for a charge, or through the not-enough-diamonds dialog,
 * whose handler draws without one. All three paths meet in drawOnce, which grants the prize before
 * the animation starts and then has the whole screen built anew. The stored first-draw flag
 * decides both the price shown and the kind of draw.
 */
#include "app/layers/economy/LotteryLayer.h"

#include "app/layers/common/PubDialog.h"
#include "app/layers/economy/LotteryReveal.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "config/Texts.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Seconds tipDelay = 6s;
constexpr int tipZ = 123456;

constexpr std::array sheets{std::pair{GAME_IMAGE::LOTTERY_FILE_1, GAME_IMAGE::LOTTERY_IMG_1},
                            std::pair{GAME_IMAGE::LOTTERY_FILE_2, GAME_IMAGE::LOTTERY_IMG_2}};

/// The tip is the scene's, because it outlasts the lottery screen that shows it.
void sendToHangar(Game& game)
{
    Guide& guide = game.scene().add<Guide>(game);
    const auto goOn = [&game, &guide] {
        guide.removeFromParent();
        game.app.enterPlaneScene(Slot::body);
    };
    guide.say(GAME_GUIDE_TEXT::TEXT_8, goOn, {.z = tipZ});
}

} // namespace

LotteryLayer::LotteryLayer(Game& game)
    : Layer(game), layout_(addLayout(GAME_UI::N_LOTTERY_UI)), guide_(add<Guide>(game))
{
    game_.app.gIsGuiding = false;
    showPrice();
    layout_.get("halo").runAction(
        forever(sequence(fadeTo(1s, 90, Ease::inOut), fadeTo(1s, opaque, Ease::inOut))));

    Button& exploreButton = layout_.get<Button>("explore");
    onPress(exploreButton, [this] { explore(); });
    // The button is dead while gIsGuiding is set, so that the walkthrough tip can lead the player
    // on.
    onPress(layout_.get<Button>("back"), [this] {
        if (!game_.app.gIsGuiding)
            game_.app.enterIndexLayer();
    });
    onAndroidBack([this] { game_.app.enterIndexLayer(); });

    if (game_.isStepPending(GAME_KEY::LOTTERY_PROGRESS))
        guide_.pointAt(exploreButton);
}

void LotteryLayer::onExit()
{
    // The dialog hangs on the scene and its handler holds this layer, so it must not outlive the
    // layer.
    offer_.remove();
    // A rebuild leads to another lottery, so the sheets are kept for it.
    if (isRebuilding_)
        return;

    // The sheets are large, and no other screen uses them.
    for (const auto& [list, texture] : sheets) {
        game_.display.removeSpriteFramesWithFile(list);
        game_.assets.textures.remove(texture);
    }
}

bool LotteryLayer::isFirstDraw() const
{
    return game_.store.getBool(GAME_KEY::FIRST_LOTTERY, true);
}

void LotteryLayer::showPrice()
{
    layout_.get<Label>("prizes").setText(ENGLISH::lotteryPrizes);
    layout_.get<Label>("price/amount").setNumber(lotteryPrice);
    layout_.get("price").setVisible(!isFirstDraw());

    Label& free = layout_.get<Label>("free");
    free.setText(ENGLISH::firstDrawFree);
    free.setVisible(isFirstDraw());
}

void LotteryLayer::explore()
{
    // A dismissed pointer means that this press was the walkthrough's; the draw itself goes on as
    // usual.
    if (guide_.dismiss())
        leaveWalkthroughStep();

    DataUser& dataUser = game_.dataUser();
    if (isFirstDraw()) {
        drawOnce();
    } else if (charge(dataUser, lotteryPrice)) {
        game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_LOTTERY);
        drawOnce();
    } else {
        offer_ = game_.scene().addChild(PubDialog::newMassageDialog(
            game_, {.purpose = PubDialog::Purpose::goods,
                    .money = double{lotteryPrice} / PubDialog::priceUnit,
                    .str = ENGLISH::exploreNow,
                    .handler = [this] { drawOnce(); }}));
    }
}

void LotteryLayer::leaveWalkthroughStep()
{
    game_.finishStep(GAME_KEY::LOTTERY_PROGRESS);

    // The pointer has gone, but the player is kept here until the tip leads on.
    game_.app.gIsGuiding = true;
    // Six seconds is less than the 7.5 of lotteryRevealTime, so the timer fires before a draw
    // replaces this layer.
    after(tipDelay, [this] { sendToHangar(game_); });
}

void LotteryLayer::drawOnce()
{
    // hasDrawn_ is never reset: the next draw needs a new layer.
    if (std::exchange(hasDrawn_, true))
        return;
    game_.audio.playEffect(GAME_SOUND::OPEN_TRANSFORM_EFFECT);

    // Read before the flag is cleared below, since both the prize and the bookkeeping depend on
    // it.
    const bool isFirst = isFirstDraw();
    const LotteryPrize prize =
        isFirst ? firstPrize : drawPrize(game_.tables().dataProp, game_.random);
    grantPrize(game_.dataUser(), prize);
    if (isFirst) {
        game_.store.setBool(GAME_KEY::FIRST_LOTTERY, false);
        game_.store.flush();
    } else {
        game_.log.info("quality = {}", prize.quality);
        game_.log.info("playerEuipID = {}", prize.id);
    }
    game_.events.send(RefreshTopBar{});

    for (const auto& [list, texture] : sheets)
        game_.display.addSpriteFramesWithFile(list, texture);
    playLotteryReveal(game_, layout_, prize);
    after(lotteryRevealTime, [this] {
        // Set before the switch, because onExit reads it to decide whether to drop the sheets.
        isRebuilding_ = true;
        game_.app.enterLotteryScene();
    });
}

} // namespace orbilune
