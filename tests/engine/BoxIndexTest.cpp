/*
 * Compares BoxIndex with a plain scan of the same random boxes: at each random point both must
 * report the same numbers, in the order the boxes were added.
 */
#include "engine/core/BoxIndex.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(BoxIndex, FindsWhatAPlainSearchFindsAlsoOffTheScreenAndAmongManyBoxes)
{
    Random random;
    const auto anywhere = [&] {
        return Vec2(random.integer(-300, 1900), random.integer(-300, 1900));
    };
    BoxIndex index;
    // One index serves three rounds, so boxes left from the 150 would show up in the empty round
    // or among the 30.
    for (const int count : {150, 0, 30}) {
        index.clear();
        std::vector<Rect> boxes;
        for (int i = 0; i < count; ++i) {
            // The first number runs from 0 to 298, so the first box has no extent that way.
            boxes.push_back(Rect::around(anywhere(), {2.0 * i, 320}));
            index.add(boxes.back());
        }

        for (int trial = 0; trial < 5000; ++trial) {
            const Vec2 point = anywhere();
            std::vector<std::size_t> expected, found;
            for (std::size_t number = 0; number < boxes.size(); ++number) {
                if (boxes[number].contains(point))
                    expected.push_back(number);
            }
            index.forEachAt(point, [&](std::size_t number) { found.push_back(number); });
            ASSERT_EQ(found, expected) << point.x << ", " << point.y;
        }
    }
}
