/*
 * Fills a level's dialog from its table row and decides whether its battle may begin. The
 * constructor draws the figures and drops and wires the buttons; a press of the start button then
 * runs start(), which ends in either launch() or refuse(). After a warning of low power the player
 * can agree to fight, which sets acceptsLowPower_ and runs start() again. The guide's arrow and
 * its timer are cleared on the way out, whichever way that is.
 */
#include "app/layers/hub/Briefing.h"

#include "app/layers/common/ItemCell.h"
#include "app/layers/guide/Guide.h"
#include "app/layers/hub/BattleStart.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Images.h"
#include "rules/CombatPower.h"
#include "rules/DropOrder.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view startButton = "startLevel";
constexpr double dropPitch = 124;

/// Swings between red and white, resting a tick at each.
void pulseInAlarm(Node& label)
{
    constexpr int step = 5;
    // One swing takes 2 * (51 + 1) = 104 ticks. Paleness is 0 at tick 0, 255 at ticks 51 and 52,
    // and 0 again at tick 103, so it stays within a byte and both ends last two ticks.
    constexpr int period = 2 * (255 / step + 1);
    label.setColor(Display::COLOR_WHITE);
    label.setUpdate([&label, tick = 0]() mutable {
        const auto paleness = static_cast<std::uint8_t>(step * std::min(tick, period - 1 - tick));
        label.setColor({255, paleness, paleness});
        tick = (tick + 1) % period;
    });
}

} // namespace

Briefing::Briefing(Game& game, int level, std::string_view layoutFile, Buttons buttons)
    : Dialog(game, layoutFile, "briefing", Motion::bounce),
      level_(level),
      info_(game.tables().dataLevel.getLevelInfo(level).value()),
      combatPower_(combatPower(game.dataUser())),
      guide_(add<Guide>(game))
{
    showFigures();
    showDrops();

    const auto wire = [&](std::string_view button, std::function<void()> action) {
        if (buttons == Buttons::audible)
            onButton(button, std::move(action));
        else
            onSilentButton(button, std::move(action));
    };
    wire(startButton, [this] { start(); });
    wire("close", [this] {
        // Otherwise the arrow of guideToStart() could still appear while the panel is closing. If
        // no timer was set, the id is still the default one.
        stopAction(pointerTimer_);
        close(Motion::bounce);
    });
}

void Briefing::showInformation(std::size_t firstLineEnd, std::size_t secondLineEnd)
{
    layout.get<Label>("information")
        .setText(cutLines(info_.information, {firstLineEnd, secondLineEnd}));
}

void Briefing::guideToStart()
{
    // The id is kept so that start() and the close button can cancel an arrow that has not yet
    // appeared.
    pointerTimer_ =
        after(0.3s, [this] { guide_.pointAt(layout.get(startButton), firstBattlePointer); });
}

void Briefing::showFigures()
{
    layout.get<Label>("levelName").setText(info_.name);
    layout.get<Label>("energyCaption").setText(ENGLISH::energyCost);
    layout.get<Label>("energyCost").setText(fmt::format("  {}", info_.engine));
    layout.get<Label>("attempts")
        .setText(fmt::format("{}/{}", attemptsLeft(info_, winsToday()), info_.timeLimit));

    auto& enemyPower = layout.get<Label>("enemyPower");
    enemyPower.setText(fmt::format("  {}", info_.enemyPower));
    if (combatPower_ < info_.enemyPower)
        pulseInAlarm(enemyPower);
}

void Briefing::showDrops()
{
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::PROPS_FILE);
    const std::vector<int> drops = announcedDrops(info_, game_.tables().dataProp);
    Node& row = layout.get("drops");
    const std::vector<Node*> cells = row.children();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->setVisible(i < drops.size());
        if (cells[i]->isVisible())
            ItemCell::placeIn(*cells[i], game_, drops[i]).showInfoOnTap(*this);
    }

    // The cells that are in use stand in the middle.
    const double unused = static_cast<double>(cells.size() - drops.size());
    // Cells fill from the first, so the row moves by half a pitch for each unused one: with 5
    // cells and 3 drops it shifts 2 * 124 / 2 = 124 to the right.
    row.setPosition(row.position() + Vec2{unused * dropPitch / 2, 0});
}

int Briefing::winsToday() const
{
    return game_.dataUser().getLevelRecord(level_).value_or(LevelRecord{}).time;
}

void Briefing::start()
{
    stopAction(pointerTimer_);
    DataUser& profile = game_.dataUser();
    // The record is made before the checks, so a level whose start is refused has one too.
    if (!profile.getLevelRecord(level_))
        profile.insertLevel(level_);

    Readiness player = readinessOf(profile);
    // The power measured when the briefing opened replaces a fresh reading, so the check uses the
    // same number that decided whether enemyPower pulses.
    player.combatPower = combatPower_;
    player.acceptsLowPower = acceptsLowPower_;
    if (const auto refusal = checkLevelStart(player, info_, winsToday()))
        refuse(*refusal);
    else
        launch();
}

void Briefing::refuse(StartRefusal refusal)
{
    guide_.dismiss();
    showRefusal(game_, refusal, [briefing = Handle(*this)] {
        if (!briefing)
            return;
        // The flag must be set before start() runs again, or the same warning would return. The
        // other conditions are checked afresh on that second pass.
        briefing->acceptsLowPower_ = true;
        briefing->start();
    });

    switch (refusal) {
    case StartRefusal::energyShort:
        close();
        break;
    case StartRefusal::noAttemptsLeft:
        break;
    // The briefing is only hidden here, because the dialog's callback needs it alive: once it was
    // destroyed, the Handle would be empty and agreeing to fight would do nothing.
    case StartRefusal::lowPower:
        setVisible(false);
        break;
    case StartRefusal::depotFull:
        close(Motion::bounce);
        break;
    }
}

void Briefing::launch()
{
    // The step is reported only if the guide had something to dismiss, so ordinary starts send
    // just the level event.
    if (guide_.dismiss())
        game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_STEP, 4);
    game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_LEVEL, level_);
    leaveForBattle(game_, {level_, static_cast<double>(info_.enemyPower)});
}

} // namespace orbilune
