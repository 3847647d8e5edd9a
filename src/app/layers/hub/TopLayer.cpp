/*
 * Runs the top bar: it shows the profile's energy, diamonds and badges and sends button taps to
 * the dialogs and scenes. The profile holds the values, and the bar keeps just the countdown and
 * the second it was taken at. Events and closing dialogs call the show methods again, while the
 * update follows the clock.
 */
#include "app/layers/hub/TopLayer.h"

#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "app/layers/economy/ShopLayer.h"
#include "app/layers/economy/TaskLayer.h"
#include "app/layers/hub/TaskTip.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "engine/ui/ImageView.h"
#include "rules/Regeneration.h"
#include "rules/Tasks.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr int layoutTag = 1;

constexpr std::string_view energyButton = "Button_1";
constexpr std::string_view taskButton = "Button_3";
constexpr std::string_view shopButton = "Button_4";
constexpr std::string_view depotButton = "Button_5";
constexpr std::string_view bookButton = "Button_6";

} // namespace

// The layout has to come before the task tip, which is built from two of its nodes.
TopLayer::TopLayer(Game& game)
    : Layer(game),
      layout_(addLayout(GAME_UI::N_TOP_UI)),
      taskTip_(add<TaskTip>(game, layout_.get(taskButton), layout_.get("Image_16")))
{
    setName("topBar");
    layout_.setTag(layoutTag);

    const DateTime now = game_.clock.localTime();
    // Both steps use the same moment, and both come before the first showing, so the bar opens on
    // figures already brought up to date.
    resetDailyIfDue(game_.dataUser(), now);
    countdown_ = catchUpEnergy(game_.dataUser(), now);
    // Keeps followClock idle until the clock reaches another second.
    shownSecond_ = game_.clock.now();
    // The clock, not the ticks, says when a point comes, so that the countdown stays true however
    // the frames run.
    setUpdate([this] { followClock(); });

    wireButtons();
    listen();
    fresh();
    refreshIllNum();
}

void TopLayer::fresh()
{
    showEnergy();
    showDiamonds();
    recountTasks();
}

// Not part of fresh(), so a change to the collection has to ask for it by its own event.
void TopLayer::refreshIllNum()
{
    const Collection& book = game_.dataUser().getIllustrations();
    showBadge(bookButton, static_cast<int>(std::ranges::count(book, CollectionState::rewardOpen)));
}

void TopLayer::onExit()
{
    // Settles the energy once more, so that the alarm is reckoned from the moment of leaving and
    // not from the last second shown.
    countdown_ = catchUpEnergy(game_.dataUser(), game_.clock.localTime());
    if (!notifiesWhenFull_)
        return;
    // No answer means there is nothing to wait for, and no alarm is set.
    if (const std::optional<int> seconds =
            secondsUntilFull(game_.dataUser().getEnergy(), countdown_))
        game_.app.setAlarmNotif(*seconds);
}

void TopLayer::wireButtons()
{
    onButton(energyButton, [this] { offerRefill(); });
    onButton(taskButton, [this] { openTasks(); });
    onButton(shopButton, [this] { game_.scene().addChild(ShopLayer::createShopLayer(game_)); });
    onButton(depotButton, [this] { game_.app.enterDepotScene(); });
    onButton(bookButton, [this] { game_.app.enterIllustrationsScene(); });
}

// While a guide is running, a tap does nothing at all, not even sound. Buttons wired here need no
// check of their own.
void TopLayer::onButton(std::string_view name, std::function<void()> action)
{
    layout_.get<Widget>(name).onTap([this, action = std::move(action)] {
        if (game_.app.gIsGuiding)
            return;
        game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        action();
    });
}

void TopLayer::listen()
{
    game_.events.listen<RefreshTopBar>(*this, [this] { fresh(); });
    game_.events.listen<RefreshDiamond>(*this, [this] { showDiamonds(); });
    game_.events.listen<RefreshEnergy>(*this, [this] { showEnergy(); });
    game_.events.listen<RefreshIllNum>(*this, [this] { refreshIllNum(); });
    // Once this event has come, leaving the bar sets no alarm; nothing here turns it on again.
    game_.events.listen<TopLayerEvent>(*this, [this](const TopLayerEvent& event) {
        if (event.data == TopLayerEvent::Data::loadingLayer)
            notifiesWhenFull_ = false;
    });
}

void TopLayer::followClock()
{
    const std::int64_t second = game_.clock.now();
    // Many frames fall within one second, and only the first of them does the work. After a longer
    // pause one call catches up the whole gap.
    if (second == shownSecond_)
        return;
    shownSecond_ = second;
    countdown_ = catchUpEnergy(game_.dataUser(), game_.clock.localTime());
    showEnergy();
}

void TopLayer::showEnergy()
{
    const int energy = game_.dataUser().getEnergy();
    // Points go in unscaled as a percentage: 40 points fill 40 percent.
    layout_.get<ProgressBar>("ProgressBar_15").setPercent(energy);
    layout_.get<Label>("BitmapLabel_37").setText(fmt::format("{}/{}", energy, maxEnergy));

    Label& countdown = layout_.get<Label>("BitmapLabel_10");
    countdown.setVisible(energy < maxEnergy);
    // Minutes and two-digit seconds: 65 is shown as 1:05.
    countdown.setText(fmt::format("{}:{:02}", countdown_ / 60, countdown_ % 60));
}

void TopLayer::showDiamonds()
{
    layout_.get<Label>("BitmapLabel_32").setNumber(game_.dataUser().getDiamond());
}

// The button must have the children Image_26 and Label_27, which make up its badge.
void TopLayer::showBadge(std::string_view button, int count)
{
    layout_.get(fmt::format("{}/Image_26", button)).setVisible(count > 0);
    layout_.get<Label>(fmt::format("{}/Label_27", button)).setNumber(count);
}

// Starts the tip, or restarts it from the beginning, when something can be claimed. It never stops
// it; that is left to the caller.
int TopLayer::recountTasks()
{
    const int claimable = getIconNum(game_.dataUser());
    showBadge(taskButton, claimable);
    if (claimable > 0)
        taskTip_.start();
    return claimable;
}

void TopLayer::offerRefill()
{
    if (game_.dataUser().getEnergy() == maxEnergy)
        Toast::show(game_, ENGLISH::energyIsFull, 1s);
    else
        game_.scene().addChild(PubDialog::newEnergyOffer(game_, [this] { fresh(); }));
}

void TopLayer::openTasks()
{
    // Closing the task screen is the moment when the tip may end, provided that no reward is left.
    // The second handler recounts without stopping it.
    const auto onClose = [this] {
        if (recountTasks() == 0)
            taskTip_.stop();
    };
    game_.scene().addChild(TaskLayer::createTaskLayer(
        game_, {.handler1 = onClose, .handler2 = [this] { recountTasks(); }}));
}

} // namespace orbilune
