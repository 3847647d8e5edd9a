#pragma once

#include <optional>

namespace orbilune {

/// A daily counter holds this much or more once its reward has been taken.
inline constexpr int dailyRewardTaken = 2000;

/// Today's wins of one kind of level.
struct WinCounter {
    int num = 0;
    bool isFinish1 = false; ///< Today's energy reward has been taken.
    bool isFinish3 = false;

    bool operator==(const WinCounter&) const = default;
};

/// Where the player stands in the tasks.
struct TaskRecord {
    // The current task of each chain; one past the chain's last when it is done.
    int task1 = 1;   ///< Clear a level.
    int task2 = 101; ///< Win a level with three stars.
    int task3 = 201; ///< Raise a piece of equipment.

    int task41 = 0; ///< Today's strengthenings,
    int task42 = 0; ///< counted for two tasks.
    int task43 = 0; ///< Today's advances,
    int task44 = 0; ///< likewise.
    int task45 = 0; ///< Today's lottery draws.

    WinCounter task51; ///< Normal and activity levels.
    WinCounter task52; ///< Elite levels.
    WinCounter task53; ///< Boss levels.

    bool operator==(const TaskRecord&) const = default;
};

/// Some fields of the task record; those left out stay as they are.
struct TaskUpdate {
    std::optional<int> task1, task2, task3;
    std::optional<int> task41, task42, task43, task44, task45;
    std::optional<int> task51_n, task52_n, task53_n;     ///< `num`
    std::optional<bool> task51_i1, task52_i1, task53_i1; ///< `isFinish1`
    std::optional<bool> task51_i3, task52_i3, task53_i3; ///< `isFinish3`

    void applyTo(TaskRecord& task) const;
};

} // namespace orbilune
