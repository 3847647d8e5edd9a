/*
 * Runs the rounds of a randomised test one seed after another, turning an exception into a test
 * failure so that later seeds still run.
 */
#include "robustness/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace orbilune {
namespace {

int setting(const char* variable, int usual)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

} // namespace

void forEachSeed(int usualCount, const std::function<void(int, engine::Random&)>& round)
{
    const int first = setting("ORBILUNE_SEED", 1);
    const int end = first + setting("ORBILUNE_ROUNDS", usualCount);
    for (int seed = first; seed < end; ++seed) {
        std::cout << "seed " << seed << std::endl;
        SCOPED_TRACE("to repeat: ORBILUNE_SEED=" + std::to_string(seed) + " ORBILUNE_ROUNDS=1");
        // The generator starts anew from the seed, so a round repeats alone without those before
        // it.
        engine::Random random(static_cast<std::uint64_t>(seed));
        try {
            round(seed, random);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace orbilune
