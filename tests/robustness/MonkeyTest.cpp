/*
 * Lets the monkey loose on whole games for each pairing of career and platform, and checks that
 * the checker itself works. In the long test the monkey's callback runs the watchdog after every
 * tick and samples the visible layouts every 30 ticks, while the log sink fails the test on any
 * line above or below info level. The second test plants known dead ends and expects each to be
 * reported by an exception with the right words.
 */
#include "robustness/Monkey.h"

#include "app/layers/guide/Guide.h"
#include "robustness/Careers.h"
#include "robustness/Seeds.h"
#include "robustness/Watchdog.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace orbilune {
namespace {

using namespace engine;
using testing_support::TempFolder;

// A lower bound: it is checked only between rounds of play, so a game usually runs past it.
constexpr int ticksPerGame = 25'000;

void tolerateNothing(Log::Level level, std::string_view line)
{
    // An EXPECT lets the game go on, so one run can report several bad lines.
    EXPECT_EQ(level, Log::Level::info) << line;
}

/// Counts how often each layout has come up, to show where the monkey has been.
class Itinerary {
public:
    void note(const Node& scene)
    {
        std::set<std::string> shown;
        collect(scene, shown);
        for (const std::string& file : shown)
            visits_[file] += !shown_.contains(file);
        shown_ = std::move(shown);
    }

    void print() const
    {
        const std::filesystem::path folder = "res/cui/newui";
        std::map<std::string, int> visits = visits_;
        for (const auto& file : std::filesystem::directory_iterator(programFolder() / folder)) {
            // Layouts that never came up are listed with 0, while try_emplace leaves existing
            // counts alone. The key has to be spelled like Layout::file(), with the path from
            // "res" on, or a layout would be listed twice.
            if (file.path().extension() == ".ExportJson")
                visits.try_emplace(folder / file.path().filename(), 0);
        }
        for (const auto& [file, count] : visits)
            fmt::print("{:7} {}\n", count, file);
    }

private:
    static void collect(const Node& node, std::set<std::string>& files)
    {
        if (const auto* layout = dynamic_cast<const Layout*>(&node))
            files.insert(layout->file());
        for (const Node* child : node.children())
            collect(*child, files);
    }

    std::set<std::string> shown_;
    std::map<std::string, int> visits_;
};

using Monkeys = testing::TestWithParam<std::tuple<Career, Platform>>;

TEST_P(Monkeys, BreakNothingAndAreNeverStranded)
{
    const Career career = std::get<Career>(GetParam());
    const Platform platform = std::get<Platform>(GetParam());
    long long ticks = 0;
    Itinerary itinerary;
    forEachSeed(1, [&](int, Random& random) {
        // Declared before the harness so that the folder outlives the game that saves into it.
        const TempFolder saves;
        Harness harness({.saveDir = saves.path(),
                         .visibleSize = {640, pick(random, {960.0, 1138.0, 1400.0})},
                         .platform = platform},
                        tolerateNothing);
        startCareer(harness, career, random);

        Watchdog watchdog(harness);
        // The callback refers to the monkey being constructed, which works because the constructor
        // only stores it.
        Monkey monkey(harness, random, [&] {
            watchdog.check();
            if (monkey.ticks() % 30 == 0)
                itinerary.note(harness.game().scene());
        });
        while (monkey.ticks() < ticksPerGame) {
            monkey.play(random.integer(100, 6000));
            if (random.chance(0.25))
                monkey.restart();
            else if (harness.game().scene().name() != "battle" || random.chance(0.2))
                monkey.findWayHome();
        }
        // Whatever state the last round left must also have a way home.
        monkey.findWayHome();
        ticks += monkey.ticks();
    });
    itinerary.print();
    fmt::print("{} ticks\n", ticks);
}

std::string nameOf(const testing::TestParamInfo<Monkeys::ParamType>& info)
{
    const auto [career, platform] = info.param;
    // Indexed by the value of Career, so the names must keep the order of its enumerators; an
    // additional one without a name makes at() throw.
    constexpr std::array careers{"Fresh", "MidCampaign", "Maxed"};
    return fmt::format("{}On{}", careers.at(static_cast<std::size_t>(career)),
                       platform == Platform::android ? "Android" : "Desktop");
}

INSTANTIATE_TEST_SUITE_P(, Monkeys,
                         testing::Combine(testing::Values(Career::fresh, Career::midCampaign,
                                                          Career::maxed),
                                          testing::Values(Platform::desktop, Platform::android)),
                         nameOf);

TEST(MonkeyAndWatchdog, NoticePlantedDeadEnds)
{
    // Each fault is paired with a part of the message it must cause. "no way on" is from the
    // wording of Monkey::findWayHome.
    const std::pair<const char*, void (*)(Harness&)> faults[]{
        {"no way on",
         [](Harness& harness) {
             Game& game = harness.game();
             game.scene().add<Guide>(game).pointAt(Rect{0, 0, 5, 5});
         }},
        {"gIsGuiding is set", [](Harness& harness) { harness.game().app.gIsGuiding = true; }},
        {"content is hidden",
         [](Harness& harness) {
             // The node can be used without a check because findWayHome has just found the hub's
             // layer under this tag.
             harness.game().scene().childByTag(hub::contentTag)->setVisible(false);
         }},
        {"battle is held", [](Harness& harness) {
             harness.startLevel(1);
             harness.waitForScene("battle");
             harness.game().events.send(MainLayerEvent{MainLayerEvent::Type::pause});
         }}};

    Random random;
    const TempFolder saves;
    Harness harness({.saveDir = saves.path()}, tolerateNothing);
    startCareer(harness, Career::midCampaign, random);
    for (const auto& [complaint, plant] : faults) {
        // A fresh launch clears the fault planted before, and the new watchdog starts with no
        // memory of it.
        harness.restart();
        Watchdog watchdog(harness);
        Monkey monkey(harness, random, [&] { watchdog.check(); });
        // Getting home first shows that the game is sound, so the exception expected below comes
        // from the planted fault.
        monkey.findWayHome();
        plant(harness);
        EXPECT_THAT(
            [&] {
                // Time alone gives the watchdog its chance to throw from the callback; the short
                // search after it catches a fault that shows only when no tap leads home.
                monkey.wait(10 * ticksPerSecond);
                monkey.findWayHome(30);
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace orbilune
