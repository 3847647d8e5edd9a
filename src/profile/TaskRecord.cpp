/*
 * Merges a partial update into the task record: a field that the update holds replaces the stored
 * one, and an empty field leaves it alone.
 */
#include "profile/TaskRecord.h"

#include "profile/UserData.h"

#include <algorithm>

namespace orbilune {

void TaskUpdate::applyTo(TaskRecord& task) const
{
    const auto set = [](auto& field, const auto& value) { field = value.value_or(field); };
    // The cap applies to counters even when the update leaves them out. A caller may thus pass the
    // old count plus one: at 999'999'999 the counter simply stays there.
    const auto setCount = [](int& count, std::optional<int> value) {
        count = std::min(value.value_or(count), maxCount);
    };

    set(task.task1, task1);
    set(task.task2, task2);
    set(task.task3, task3);
    setCount(task.task41, task41);
    setCount(task.task42, task42);
    setCount(task.task43, task43);
    setCount(task.task44, task44);
    setCount(task.task45, task45);
    setCount(task.task51.num, task51_n);
    setCount(task.task52.num, task52_n);
    setCount(task.task53.num, task53_n);
    set(task.task51.isFinish1, task51_i1);
    set(task.task52.isFinish1, task52_i1);
    set(task.task53.isFinish1, task53_i1);
    set(task.task51.isFinish3, task51_i3);
    set(task.task52.isFinish3, task52_i3);
    set(task.task53.isFinish3, task53_i3);
}

} // namespace orbilune
