/*
 * Shows each listed task as a row and pays out its reward in place. The constructor loads the
 * rows, and bindRow paints each one and wires its claim button. A press goes through askForReward,
 * which claims at once, refuses, or asks first, depending on how much energy the player holds.
 * claim then pays and repaints the same row. A row's button remembers only the task's kind, so
 * each step looks the current task up again in the player's data.
 */
#include "app/layers/economy/TaskLayer.h"

#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

// The part of a row's look that depends on the kind alone. It is set once, while progress and
// state are repainted after a claim.
struct TaskLook {
    Phrase title;
    std::string_view icon;
};

/// By `TaskKind`.
constexpr std::array<TaskLook, 11> taskLooks{{
    {ENGLISH::clearLevelTask, "icon_map.png"},
    {ENGLISH::threeStarsTask, "star_big.png"},
    {ENGLISH::raiseEquipmentTask, "icon_hangar.png"},
    {ENGLISH::strengthenTask, "icon_strengthen.png"},
    {ENGLISH::strengthenMoreTask, "icon_strengthen.png"},
    {ENGLISH::advanceTask, "icon_advance.png"},
    {ENGLISH::advanceMoreTask, "icon_advance.png"},
    {ENGLISH::drawTask, "icon_lottery.png"},
    {ENGLISH::winNormalTask, "icon_attack.png"},
    {ENGLISH::winEliteTask, "icon_power.png"},
    {ENGLISH::winBossTask, "icon_skull.png"},
}};

void showKind(Layout& row, TaskKind kind, const Display& display)
{
    // The kind is used as an index, so the table must follow the order of the enum. A kind beyond
    // its end makes at() throw.
    const TaskLook& look = taskLooks.at(static_cast<std::size_t>(kind));
    row.get<Label>("title").setText(look.title);
    row.get<ImageView>("icon").setFrame(display.newSpriteFrame(look.icon));
    row.get("mainMark").setVisible(!isDaily(kind));
    row.get("dailyMark").setVisible(isDaily(kind));
}

void showReward(Layout& row, const TaskRow& task)
{
    // A row shows one reward only. Energy above 0 wins, and the diamond amount is then left out.
    const bool isEnergy = task.energy > 0;
    row.get("reward/energy").setVisible(isEnergy);
    row.get("reward/diamond").setVisible(!isEnergy);
    row.get<Label>("reward/amount").setNumber(isEnergy ? task.energy : task.diamond);
}

void showTask(Layout& row, const Task& task)
{
    // A finished chain has no next task to describe, so the row falls back to a fixed text, hides
    // its reward and keeps the tick.
    const bool isFinished = task.state == TaskState::chainFinished;
    const bool isClaimable = task.state == TaskState::claimable;
    const bool isTaken = task.state == TaskState::taken;

    row.get<Label>("text").setText(isFinished ? ENGLISH::allTasksDone.text : task.row.describe);
    row.get("reward").setVisible(!isFinished);
    showReward(row, task.row);
    row.get("shine").setVisible(isClaimable);
    row.get("tick").setVisible(isTaken || isFinished);
    row.get("icon").setGrey(isTaken);

    // A taken task keeps its button in view, but disabled and without a caption. A task in
    // progress shows the bar instead.
    Button& button = row.get<Button>("claim");
    button.setVisible(isClaimable || isTaken);
    button.setEnabled(isClaimable);
    row.get("claim/caption").setVisible(isClaimable);

    row.get("progress").setVisible(task.state == TaskState::inProgress);
    row.get<Label>("progress/count").setText(fill("%d/%d", task.progress, task.goal));
    // A goal of 0 would divide by zero, so at least 1 is used. Progress 3 of 4 gives 75 percent.
    row.get<ProgressBar>("progress/bar").setPercent(100.0 * task.progress / std::max(task.goal, 1));
}

// Picks energy before diamonds just as showReward does, so that the toast names the reward the row
// displayed.
std::string claimedText(const TaskRow& task)
{
    const bool isEnergy = task.energy > 0;
    return fmt::format("{}{}{}", ENGLISH::taskClaimed.text, isEnergy ? task.energy : task.diamond,
                       (isEnergy ? ENGLISH::energy : ENGLISH::diamonds).text);
}

} // namespace

TaskLayer::TaskLayer(Game& game, TaskLayerOptions options)
    : Layer(game), options_(std::move(options))
{
    Layout& layout = addLayout(GAME_UI::N_TASK_UI);
    layout.get<Label>("notice").setText(ENGLISH::tasksResetAtMidnight);
    // The handler runs before the removal because it is stored in this layer, which may not
    // outlive it. Both handlers must be set, as calling an empty std::function throws.
    onPress(layout.get<Button>("closeTasks"), [this] {
        options_.handler1();
        removeFromParent();
    });
    onAndroidBack([this] { game_.app.enterIndexScene(); });

    ListView& list = layout.get<ListView>("list");
    for (const Task& task : listTasks(game_.dataUser()))
        bindRow(list.addRow(game_.layouts.load(GAME_UI::N_TASK_ITEM_UI)), task);
}

void TaskLayer::bindRow(Layout& row, const Task& task)
{
    showKind(row, task.kind, game_.display);
    showTask(row, task);
    // The pulse is started once and runs for good. showTask merely shows or hides the node that
    // carries it.
    row.get("shine").runAction(forever(sequence(fadeTo(0.8s, 110), fadeIn(0.8s))));
    // The kind is copied because the task belongs to a list that is gone once the constructor
    // ends. The row is held by reference and has to live as long as its button.
    onPress(row.get<Button>("claim"), [this, &row, kind = task.kind] {
        askForReward(row, kind);
        options_.handler2();
        game_.events.send(RefreshTopBar{});
    });
}

void TaskLayer::askForReward(Layout& row, TaskKind kind)
{
    const int energy = game_.dataUser().getEnergy();
    const int gain = currentTask(game_.dataUser(), kind).row.energy;
    // The sum is taken in 64 bits so that a large amount of energy cannot overflow it. A reward
    // without energy is claimed whatever the player holds, even above the maximum.
    if (gain == 0 || std::int64_t{energy} + gain <= maxEnergy) {
        claim(row, kind);
    } else if (energy >= maxEnergy) {
        Toast::show(game_, ENGLISH::energyAlreadyFull, 1s);
    } else {
        // Reached when there is still room, but less than the gain. The press has already sent its
        // refresh by the time the player answers, so the top bar needs another one after the
        // claim.
        const auto claimAnyway = [this, &row, kind] {
            claim(row, kind);
            game_.events.send(RefreshTopBar{});
        };
        addChild(PubDialog::newNormalDialog(game_, {.purpose = PubDialog::Purpose::claim,
                                                    .str1 = ENGLISH::energyWillOverflow,
                                                    .str2 = ENGLISH::askClaim,
                                                    .handler = claimAnyway}));
    }
}

void TaskLayer::claim(Layout& row, TaskKind kind)
{
    DataUser& dataUser = game_.dataUser();
    // Copied before claiming, since afterwards the current task of this kind may be the next in
    // its chain and the toast would name the wrong reward.
    const TaskRow task = currentTask(dataUser, kind).row;
    if (claimTask(dataUser, kind))
        Toast::show(game_, claimedText(task), 1s);
    // The row is repainted even if the claim fails, so it agrees with the stored state either way.
    showTask(row, currentTask(dataUser, kind));
}

} // namespace orbilune
