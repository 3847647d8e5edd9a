/*
 * Derives every task's state afresh from the profile's task record and the data tables, so no list
 * is stored that could fall out of step. A chain is an index into its table, and claiming moves it
 * to the next row. Daily tasks count up instead, and are marked when their reward is taken. The
 * list, the badge figure and the claim all go through `currentTask`, and so agree on what is
 * claimable.
 */
#include "rules/Tasks.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

#include <algorithm>

namespace orbilune {
namespace {

constexpr int highestEquipmentLevel = 100;

// The order of the screen, not of the enum. The chains must stay in front, since the sort in
// `listTasks` starts at the first daily task and runs to the end.
constexpr std::array listOrder{
    TaskKind::clearLevel,     TaskKind::threeStars,   TaskKind::raiseEquipment,
    TaskKind::strengthenOnce, TaskKind::advanceTwice, TaskKind::strengthenThrice,
    TaskKind::draw,           TaskKind::advanceOnce,  TaskKind::winNormal,
    TaskKind::winElite,       TaskKind::winBoss};

Task openTask(TaskKind kind, const TaskRow& row, int progress, int goal)
{
    const TaskState state = progress >= goal ? TaskState::claimable : TaskState::inProgress;
    // Progress is capped for display: 5 out of 3 shows as 3 out of 3, and is claimable.
    return {kind, state, row, std::min(progress, goal), goal};
}

Task levelTask(const DataUser& dataUser, TaskKind kind, const std::optional<TaskRow>& row)
{
    // No row at the chain's index means that the chain is through; the task's default state says
    // so.
    if (!row)
        return {kind};
    // A level without a record counts as 0 stars.
    const int stars = dataUser.getLevelRecord(row->level).value_or(LevelRecord{}).star;
    return openTask(kind, *row, stars, row->star);
}

/// A piece must go beyond the row's level, except the highest, which none can pass.
Task equipmentTask(const DataUser& dataUser, TaskKind kind, const std::optional<TaskRow>& row)
{
    if (!row)
        return {kind};
    // A row for level 20 asks for 21, while one for level 100 asks for 100 rather than 101.
    const int goal = std::min(row->level + 1, highestEquipmentLevel);
    return openTask(kind, *row, dataUser.getMaxLevel(), goal);
}

// A taken task shows a full count, because the stored counter may by then hold the marker instead
// of a number of times.
Task dailyTask(TaskKind kind, const TaskRow& row, int count, bool isTaken)
{
    return isTaken ? Task{kind, TaskState::taken, row, row.num, row.num}
                   : openTask(kind, row, count, row.num);
}

// Chains step on by one row. Daily counters are overwritten with the marker, whereas the win tasks
// set a flag and keep their number.
TaskUpdate afterClaiming(TaskKind kind, const TaskRecord& record)
{
    switch (kind) {
    case TaskKind::clearLevel:
        return {.task1 = record.task1 + 1};
    case TaskKind::threeStars:
        return {.task2 = record.task2 + 1};
    case TaskKind::raiseEquipment:
        return {.task3 = record.task3 + 1};
    case TaskKind::strengthenOnce:
        return {.task41 = dailyRewardTaken};
    case TaskKind::strengthenThrice:
        return {.task42 = dailyRewardTaken};
    case TaskKind::advanceOnce:
        return {.task43 = dailyRewardTaken};
    case TaskKind::advanceTwice:
        return {.task44 = dailyRewardTaken};
    case TaskKind::draw:
        return {.task45 = dailyRewardTaken};
    case TaskKind::winNormal:
        return {.task51_i1 = true};
    case TaskKind::winElite:
        return {.task52_i1 = true};
    case TaskKind::winBoss:
        return {.task53_i1 = true};
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return {};
}

} // namespace

Task currentTask(const DataUser& dataUser, TaskKind kind)
{
    const DataTask& table = dataUser.tables().dataTask;
    const TaskRecord& record = dataUser.getTask();
    const auto counted = [&](int id, int count) {
        // Play goes on adding to the same counter after the claim, so any count from the marker
        // upwards means taken, not just the marker itself.
        return dailyTask(kind, table.getTask4(id).value(), count, count >= dailyRewardTaken);
    };
    // Wins have a flag of their own, so their number needs no marker.
    const auto won = [&](int id, const WinCounter& wins) {
        return dailyTask(kind, table.getTask5(id).value(), wins.num, wins.isFinish1);
    };

    switch (kind) {
    case TaskKind::clearLevel:
        return levelTask(dataUser, kind, table.getTask1(record.task1));
    case TaskKind::threeStars:
        return levelTask(dataUser, kind, table.getTask2(record.task2));
    case TaskKind::raiseEquipment:
        return equipmentTask(dataUser, kind, table.getTask3(record.task3));
    case TaskKind::strengthenOnce:
        return counted(501, record.task41);
    case TaskKind::strengthenThrice:
        return counted(502, record.task42);
    case TaskKind::advanceOnce:
        return counted(503, record.task43);
    case TaskKind::advanceTwice:
        return counted(504, record.task44);
    case TaskKind::draw:
        return counted(505, record.task45);
    case TaskKind::winNormal:
        return won(601, record.task51);
    case TaskKind::winElite:
        return won(602, record.task52);
    case TaskKind::winBoss:
        return won(603, record.task53);
    }
    return {kind};
}

std::vector<Task> listTasks(const DataUser& dataUser)
{
    std::vector<Task> tasks;
    tasks.reserve(listOrder.size());
    for (const TaskKind kind : listOrder)
        tasks.push_back(currentTask(dataUser, kind));

    const auto firstDaily = std::ranges::find_if(tasks, isDaily, &Task::kind);
    // States compare in the order of their enum, which puts claimable tasks first and taken ones
    // last. The sort is stable, so tasks in the same state keep their places from `listOrder`.
    std::ranges::stable_sort(firstDaily, tasks.end(), {}, &Task::state);
    return tasks;
}

int getIconNum(const DataUser& dataUser)
{
    return static_cast<int>(
        std::ranges::count(listTasks(dataUser), TaskState::claimable, &Task::state));
}

bool claimTask(DataUser& dataUser, TaskKind kind)
{
    // A copy taken before the record changes: afterwards the same call would answer the chain's
    // next row, and the wrong reward would be paid.
    const Task task = currentTask(dataUser, kind);
    if (task.state != TaskState::claimable)
        return false;

    // Marked before it is paid, so that a stop between the two cannot leave a paid task claimable.
    dataUser.setTask(afterClaiming(kind, dataUser.getTask()));
    // A row pays one kind of reward: if it lists energy, its diamonds are not paid.
    if (task.row.energy > 0)
        dataUser.increaseEnergy(task.row.energy);
    else
        dataUser.increaseDiamond(task.row.diamond);
    return true;
}

} // namespace orbilune
