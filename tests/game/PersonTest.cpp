#include "harness/Person.h"

#include "game/StagedBattle.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using namespace testing;

namespace {

constexpr int ticksBetweenLooks = 3;
constexpr Vec2 fighter{320, 200};

Threat movingAt(Vec2 position, Vec2 velocity)
{
    return {position, velocity, {15, 15}};
}

/// What the person makes of `views`, given one a look, answered for the last.
Perceived perceiveAll(Person& person, const std::vector<View>& views)
{
    Perceived seen;
    for (const View& view : views)
        seen = person.perceive(view, ticksBetweenLooks);
    return seen;
}

TEST(Person, ActsOnAViewAQuarterOfASecondOldAndSupposesThatThingsFlyStraightOn)
{
    Person person(1);
    std::vector<View> views;
    for (int look = 0; look < 8; ++look) {
        // An enemy that has just turned, and a beam that is to fire soon.
        const Vec2 velocity = look < 6 ? Vec2{2, 0} : Vec2{0, -4};
        const Vec2 enemy{100 + 6.0 * std::min(look, 6), 700 - 12.0 * std::max(look - 6, 0)};
        views.push_back({fighter,
                         {},
                         {{Rect::around(enemy, {40, 40}), movingAt(enemy, velocity)},
                          {Rect::around({320, 500}, {10, 370}), {{320, 500}, {}, {20, 200}, 40}}},
                         {{Rect::around(enemy, {40, 40}), velocity}}});
    }
    // A bullet that is new in the last look has not been seen yet.
    views.back().bullets.push_back({std::nullopt, movingAt({320, 600}, {0, -5})});

    const Perceived seen = perceiveAll(person, views);
    EXPECT_THAT(seen.bullets, IsEmpty());
    ASSERT_THAT(seen.others, SizeIs(2));
    // Seen at the third look, still flying to the right, and 15 ticks further on.
    EXPECT_EQ(seen.others[0].position, Vec2(112 + 2 * 15, 700));
    EXPECT_EQ(seen.others[1].harmlessFor, 25);
    ASSERT_THAT(seen.targets, SizeIs(1));
    EXPECT_EQ(seen.targets[0].box.center(), Vec2(142, 700));
}

TEST(Person, CannotSeeWhatLiesUnderItsThumb)
{
    const std::vector<std::pair<Vec2, bool>> cases{
        {{0, 60}, true},     {{0, -10}, true},   {{0, -40}, false},
        {{50, -90}, false},  {{90, -90}, true},  {{60, -400}, false},
        {{100, -400}, true}, {{-70, -30}, true}, {{-40, -150}, false}};
    for (const auto& [offset, isSeen] : cases) {
        Person person(1);
        const Vec2 at = fighter + offset;
        const View view{fighter, {{std::nullopt, movingAt(at, {0, 0})}}, {}, {}};
        EXPECT_EQ(perceiveAll(person, std::vector(6, view)).bullets.size(), isSeen ? 1U : 0U)
            << offset.x << ", " << offset.y;
    }

    // What reaches out from under the thumb is seen whole.
    const Rect beam{fighter.x - 10, 0, 20, 900};
    const Rect mine = Rect::around(fighter - Vec2{0, 120}, {40, 40});
    for (const auto& [box, isSeen] : {std::pair{beam, true}, {mine, false}}) {
        Person person(1);
        const View view{fighter, {}, {{box, movingAt(box.center(), {0, 0})}}, {{box, {0, 0}}}};
        const Perceived seen = perceiveAll(person, std::vector(6, view));
        EXPECT_EQ(seen.others.size(), isSeen ? 1U : 0U);
        EXPECT_EQ(seen.targets.size(), isSeen ? 1U : 0U);
    }
}

/// The headings at which the person sees twenty bullets fly straight down, at two looks.
std::vector<double> misjudgedHeadings(std::uint64_t seed)
{
    std::vector<SeenBullet> bullets;
    for (std::size_t i = 0; i < 20; ++i)
        bullets.push_back({std::nullopt, movingAt({30.0 * i, 900}, {0, -5})});

    Person person(seed);
    std::vector<double> headings;
    for (int look = 0; look < 12; ++look) {
        const Perceived seen = person.perceive({fighter, bullets, {}, {}}, ticksBetweenLooks);
        // From the second look on, each bullet is the one at its place in the look before.
        for (std::size_t i = 0; i < bullets.size(); ++i)
            bullets[i].before = i;
        if (look == 6 || look == 11) {
            for (const Threat& bullet : seen.bullets) {
                EXPECT_NEAR(length(bullet.velocity), 5, 1e-9);
                headings.push_back(heading(bullet.velocity));
            }
        }
    }
    return headings;
}

TEST(Person, MisjudgesEachBulletsHeadingByAFewDegreesAndKeepsToIt)
{
    const std::vector<double> headings = misjudgedHeadings(1);
    ASSERT_THAT(headings, SizeIs(40));
    std::vector<double> errors;
    for (std::size_t i = 0; i < 20; ++i) {
        errors.push_back(std::remainder(headings[i] - 180, 360));
        EXPECT_EQ(headings[i], headings[i + 20]);
    }
    EXPECT_THAT(errors, Each(AllOf(Ge(-4), Le(4))));
    EXPECT_THAT(errors, AllOf(Contains(Lt(-1)), Contains(Gt(1))));
    EXPECT_EQ(misjudgedHeadings(1), headings);
    EXPECT_NE(misjudgedHeadings(2), headings);
}

TEST(Person, KeepsEachBulletsMistakeWhileOthersComeAndGo)
{
    // Two bullets, of which the first goes, and a third comes after the second.
    const Threat falling = movingAt({300, 900}, {0, -5});
    std::vector<std::vector<SeenBullet>> looks(7, {{0, falling}, {1, falling}});
    looks.front() = {{std::nullopt, falling}, {std::nullopt, falling}};
    looks.push_back({{1, falling}, {std::nullopt, falling}});
    looks.resize(13, {{0, falling}, {1, falling}});

    // A look acts on the view of five looks before, so these are of the first and the eighth.
    Person person(3);
    std::vector<std::vector<Vec2>> judged;
    for (std::size_t look = 0; look < looks.size(); ++look) {
        const Perceived& seen = person.perceive({fighter, looks[look], {}, {}}, ticksBetweenLooks);
        if (look == 6 || look == 12) {
            judged.emplace_back();
            for (const Threat& bullet : seen.bullets)
                judged.back().push_back(bullet.velocity);
        }
    }
    ASSERT_THAT(judged, ElementsAre(SizeIs(2), SizeIs(2)));
    EXPECT_NE(judged[0][1], falling.velocity);
    EXPECT_EQ(judged[1][0], judged[0][1]);
    EXPECT_THAT(judged[1][1], AllOf(Ne(judged[0][0]), Ne(judged[0][1])));
}

TEST(Person, TremblesByAFewUnitsAsItsSeedSays)
{
    Person first(7);
    Person again(7);
    Person other(8);
    int differences = 0;
    for (int tick = 0; tick < 200; ++tick) {
        const Vec2 tremor = first.tremor();
        EXPECT_LE(length(tremor), 3);
        EXPECT_EQ(again.tremor(), tremor);
        differences += other.tremor() != tremor;
    }
    EXPECT_EQ(differences, 200);
}

} // namespace
