/*
 * Builds the home screen, sends each button to its scene or dialog, and decides on entry what to
 * put before the player. The constructor does the wiring and starts the animations; onEnter() then
 * opens the gift pack if it is due and resumes the walkthrough. Stored flags and pending steps
 * drive both decisions, so what appears depends on earlier sessions as well as this one. The guide
 * is shared between continueWalkthrough(), which puts its arrow up, and the map and lottery
 * buttons, which dismiss it.
 */
#include "app/layers/hub/IndexLayer.h"

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/GiftLayer.h"
#include "app/layers/common/PubDialog.h"
#include "app/layers/common/SoundSwitch.h"
#include "app/layers/guide/Guide.h"
#include "app/sprites/Player.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "config/Settings.h"
#include "config/Texts.h"
#include "engine/scene/Actions.h"
#include "rules/CombatPower.h"
#include "rules/GiftPack.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view mapButton = "map";
constexpr std::string_view lotteryButton = "lottery";
constexpr std::string_view giftButton = "gift";
constexpr std::string_view leftShowcaseButton = "showcaseLeft";
constexpr std::string_view rightShowcaseButton = "showcaseRight";

constexpr int lotteryPointerTag = 123655;
constexpr int feedbackZ = 10;
constexpr double dimmed = 100;

/// Rises while it fades to one opacity, and sinks while it fades to the other.
void floatMarker(Node& marker, double opacityAbove, double opacityBelow)
{
    marker.runAction(bob(1s, {0, 20}));
    marker.runAction(forever(sequence(fadeTo(1s, opacityAbove), fadeTo(1s, opacityBelow))));
}

} // namespace

IndexLayer::IndexLayer(Game& game)
    : Layer(game), layout_(addLayout(GAME_UI::N_INDEX_UI)), guide_(add<Guide>(game))
{
    // The flag belongs to the app and outlives a scene. Left true by an earlier screen, it would
    // make the Back handler below do nothing.
    game_.app.gIsGuiding = false;

    layout_.get("demo").add<FiringDemo>(createPlayer(game_));
    layout_.get<Label>("combatPower").setText(fill("%d", combatPower(game_.dataUser())));
    layout_.get<Label>("support").setText(
        fmt::format("{}: {}", ENGLISH::customerService.text, CUSTOMER_SERVICE_NUMBER));
    wireSoundSwitch(game_, layout_);
    wireButtons();
    animate();

    onAndroidBack([this] {
        if (game_.app.gIsGuiding)
            return;
        // The player's data is written before the exit message is sent, so that progress is on
        // file when the app is told to quit.
        game_.dataUser().writePlayerData2File();
        game_.app.sendString("exit");
    });
}

void IndexLayer::onEnter()
{
    if (isGiftPackDue()) {
        openGiftPack();
        // Clearing the flag makes isGiftPackDue() false on later entries, so the pack does not
        // open by itself each time the player comes home. The gift button ignores the flag. The
        // flush keeps the change from waiting for a later save.
        game_.store.setBool(GAME_KEY::IS_ONCE_GAME, false);
        game_.store.flush();
    }
    continueWalkthrough();
}

void IndexLayer::wireButtons()
{
    const auto on = [this](std::string_view button, std::function<void()> action) {
        onPress(layout_.get<Widget>(button), std::move(action));
    };
    on(mapButton, [this] {
        // Walkthrough steps are counted across screens: 1 is sent when the arrow to this button
        // goes up, 2 here, 3 when MapLayer opens the briefing and 4 in Briefing::launch(). Without
        // an arrow to dismiss, nothing is sent.
        if (guide_.dismiss())
            game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_STEP, 2);
        game_.app.enterMapScene();
    });
    on(lotteryButton, [this] {
        guide_.dismiss();
        game_.app.enterLotteryScene();
    });
    on("hangar", [this] { game_.app.enterPlaneScene(); });
    on(leftShowcaseButton, [this] { game_.app.enterPlaneShowScene(0); });
    on(rightShowcaseButton, [this] { game_.app.enterPlaneShowScene(1); });
    on(giftButton, [this] { openGiftPack(); });
    on("feedback",
       [this] { game_.scene().addChild(PubDialog::newFeedbackDialog(game_), feedbackZ); });
}

void IndexLayer::animate()
{
    layout_.get(giftButton).runAction(forever(sequence(scaleTo(1s, 0.9), scaleTo(1s, 1.1))));
    // The offsets mirror each other, so the two buttons swing outwards and inwards together.
    layout_.get(leftShowcaseButton).runAction(bob(0.3s, {-10, 0}));
    layout_.get(rightShowcaseButton).runAction(bob(0.3s, {10, 0}));
    // The opacities are swapped between the two markers, so one is brightest while the other is
    // dimmest.
    floatMarker(layout_.get("hangar/marker"), dimmed, opaque);
    floatMarker(layout_.get("lottery/marker"), opaque, dimmed);
}

void IndexLayer::openGiftPack()
{
    game_.scene().addChild(GiftLayer::createGiftLayer(game_));
}

bool IndexLayer::isGiftPackDue() const
{
    using namespace GAME_KEY;
    const KeyValueStore& store = game_.store;
    // The play count must be at least 2, so a count of 1 never brings the pack up. A pending
    // lottery step holds it back too, since continueWalkthrough() may be about to point at that
    // button.
    return store.getBool(IS_ONCE_GAME) && store.getInt(PLAY_GAME_TIME) > 1 &&
           !game_.isStepPending(LOTTERY_PROGRESS) &&
           store.getInt(BUY_GIFT_TIME) < giftPackTakenEnough;
}

void IndexLayer::continueWalkthrough()
{
    // The first battle takes precedence: while it is pending the lottery is not pointed at, even
    // if both steps are open. The arrow and its event are left to the callback given to say(), so
    // they follow the text.
    if (game_.isStepPending(GAME_KEY::FIGHTING_GUIDE)) {
        guide_.say(GAME_GUIDE_TEXT::TEXT_1, [this] {
            guide_.pointAt(layout_.get(mapButton), firstBattlePointer);
            game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_STEP, 1);
        });
    } else if (game_.isStepPending(GAME_KEY::LOTTERY_PROGRESS)) {
        guide_.pointAt(layout_.get(lotteryButton), {.tag = lotteryPointerTag});
    }
}

} // namespace orbilune
