#pragma once

// Three chains of main-line tasks, which never reset, and eight daily tasks.

#include "data/DataTask.h"

#include <vector>

namespace orbilune {

class DataUser;

/// One row of the task list: a chain, which stands for its current task, or a daily task.
enum class TaskKind {
    clearLevel,
    threeStars,
    raiseEquipment,
    strengthenOnce,
    strengthenThrice,
    advanceOnce,
    advanceTwice,
    draw,
    winNormal,
    winElite,
    winBoss,
};

constexpr bool isDaily(TaskKind kind)
{
    return kind >= TaskKind::strengthenOnce;
}

/// In the order in which the daily tasks are listed.
enum class TaskState { claimable, inProgress, taken, chainFinished };

struct Task {
    TaskKind kind;
    TaskState state = TaskState::chainFinished;
    TaskRow row;      ///< Empty for a finished chain.
    int progress = 0; ///< Up to `goal`, in stars, levels or times.
    int goal = 0;
};

Task currentTask(const DataUser& dataUser, TaskKind kind);

/// The chains, then the daily tasks by their state.
std::vector<Task> listTasks(const DataUser& dataUser);

/// How many rewards can be claimed now: the figure on the top bar's badge.
int getIconNum(const DataUser& dataUser);

/// Marks the task as done and pays its reward, and writes the profile. Answers false, and does
/// nothing, when the task is not claimable.
bool claimTask(DataUser& dataUser, TaskKind kind);

} // namespace orbilune
