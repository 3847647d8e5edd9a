#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <iterator>
#include <span>

namespace orbilune {

/// Runs `round` with the seeds 1 to `usualCount`. Each seed is printed before its round, so that
/// even a crash leaves it behind; an exception fails the test, and the next round goes on.
///
/// The environment variables ORBILUNE_SEED and ORBILUNE_ROUNDS give another first seed and count.
void forEachSeed(int usualCount, const std::function<void(int seed, engine::Random&)>& round);

/// One of `choices`, of which there must be some.
template <class Choices>
auto pick(engine::Random& random, const Choices& choices)
{
    const int last = static_cast<int>(std::size(choices)) - 1;
    return *std::next(std::begin(choices), random.integer(0, last));
}

template <class Choice>
Choice pick(engine::Random& random, std::initializer_list<Choice> choices)
{
    return pick(random, std::span(choices));
}

} // namespace orbilune
