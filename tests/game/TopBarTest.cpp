/*
 * Checks the hub's top bar: energy that grows by a point every 300 s, its refill, the badges, the
 * daily reset, the lights of the task tip and the alarm for full energy. The tests write to the
 * profile and the clock directly, then rebuild the hub or send RefreshTopBar so that the bar takes
 * the new values up. The stored start of the energy run ties the energy tests together: a payment
 * moves it on by whole runs, so the expected energy, countdown and alarm all follow from the time
 * since that start.
 */
#include "app/layers/hub/TopLayer.h"
#include "config/English.h"
#include "engine/scene/Label.h"
#include "game/TestGame.h"
#include "support/ProfileRecord.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

namespace {

// The profile is changed by a difference, so going from 50 to 40 passes -10.
void setEnergy(TestGame& player, int energy)
{
    player.profile().increaseEnergy(energy - player.profile().getEnergy());
}

// The clock runs on for the 1.5 s waited here, so callers work out elapsed time from the clock and
// not from their own waits.
void rebuildHub(TestGame& player)
{
    player.game().app.enterIndexScene();
    player.wait(1.5s);
}

/// Starts a run of energy now, and answers its start.
DateTime startRun(TestGame& player)
{
    player.profile().setEnergyUpdate(player.game().clock.localTime());
    return player.profile().getEnergyUpdate();
}

/// Lets the time pass until the clock reads `second`.
void waitTill(TestGame& player, std::int64_t second)
{
    // A failed ASSERT leaves just this helper; the calling test goes on.
    player.wait(Seconds(static_cast<double>(second - player.clock.now())));
    ASSERT_EQ(player.clock.now(), second);
}

/// What the countdown shows `elapsed` seconds into a run.
std::string countdownAfter(std::int64_t elapsed)
{
    // The remainder lies in 0 to 299, so `left` lies in 1 to 300: a new run shows 5:00 and 0:00
    // never appears. For 650 s, 650 % 300 is 50, which leaves 250 s, or 4:10.
    const std::int64_t left = 300 - elapsed % 300;
    return fmt::format("{}:{:02}", left / 60, left % 60);
}

/// Launches the game again `later`, from what a kill at this moment would leave behind.
void killAndRelaunch(TestGame& player, std::chrono::seconds later)
{
    namespace fs = std::filesystem;
    // The copy is taken before close(), and the folder is emptied and refilled after it, so
    // whatever closing writes is lost, as in a kill. The clock jumps while no game runs, which
    // makes the gap time spent away.
    const testing_support::TempFolder left;
    fs::copy(player.saveDir(), left.path(), fs::copy_options::recursive);
    player.close();
    fs::remove_all(player.saveDir());
    fs::copy(left.path(), player.saveDir(), fs::copy_options::recursive);
    player.clock.jump(later);
    player.restart();
    player.enterHub();
}

/// Empty while the badge is hidden.
std::string badgeOf(TestGame& player, const std::string& button)
{
    const Node* label = player.game().scene().findByName("topBar/" + button + "/Label_27");
    return label->isShown() ? dynamic_cast<const Label&>(*label).text() : "";
}

} // namespace

TEST(TopBar, PaysOnePointForEachWholeRunHoweverOftenItIsRebuilt)
{
    const auto openGiftAndGoBack = [](TestGame& player) {
        player.press("gift");
        player.back();
        player.wait(1.5s);
    };
    // `between` places each rebuild relative to a point. With 297 s, a round takes about 298.5 s,
    // so rebuilds fall shortly before 300 and 600 s, and three rounds end near 895 s with two
    // points paid. With 300 s they fall just after a point, and three are paid.
    const struct {
        const char* what;
        std::function<void(TestGame&)> round;
        std::chrono::seconds between;
        int rounds;
    } cases[]{
        {"rebuilt often", rebuildHub, 0s, 20},
        {"the gift pack and the back key", openGiftAndGoBack, 0s, 20},
        {"rebuilt just before each point", rebuildHub, 297s, 3},
        {"rebuilt just after each point", rebuildHub, 300s, 3},
        {"left standing", [](TestGame& player) { player.wait(1.5s); }, 1000s, 2},
    };
    for (const auto& [what, round, between, rounds] : cases) {
        HubGame player(onAndroid);
        setEnergy(player, 50);
        const DateTime runStart = startRun(player);
        for (int done = 0; done < rounds; ++done) {
            player.wait(between);
            round(player);
        }
        // For 2003 s this expects 6 points, a countdown of 1:37 and a saved start moved on by 1800
        // s. The 203 s left over must stay in the run under way.
        const auto elapsed = player.clock.now() - toSeconds(runStart);
        EXPECT_EQ(player.profile().getEnergy(), 50 + elapsed / 300) << what << " for " << elapsed;
        EXPECT_TRUE(player.shows(countdownAfter(elapsed))) << what << " for " << elapsed;
        // Read from the saved files: if the energy were saved without its moved start, a relaunch
        // would pay the same points again.
        EXPECT_EQ(toSeconds(player.savedProfile().energyUpdate),
                  toSeconds(runStart) + elapsed / 300 * 300)
            << what;
    }
}

TEST(TopBar, AKillOrAClockSetBackPaysNothingTwice)
{
    HubGame player;
    setEnergy(player, 50);
    DateTime runStart = startRun(player);
    player.wait(650s);
    EXPECT_EQ(player.profile().getEnergy(), 52);

    // A kill 650 s into the run loses nothing: the run that was under way goes on.
    killAndRelaunch(player, 50s);
    EXPECT_EQ(player.profile().getEnergy(), 52);
    // The original start still serves here, since the stored one has moved by whole runs and the
    // countdown depends on the remainder of 300 alone.
    EXPECT_TRUE(player.shows(countdownAfter(player.clock.now() - toSeconds(runStart))));
    // One second short of the third point; the 1.5 s below carry the clock across it.
    waitTill(player, toSeconds(runStart) + 899);
    EXPECT_EQ(player.profile().getEnergy(), 52);
    player.wait(1.5s);
    EXPECT_EQ(player.profile().getEnergy(), 53);

    // Set back, the clock pays nothing for the time it lost, and a new run starts.
    player.clock.jump(-1h);
    rebuildHub(player);
    runStart = player.profile().getEnergyUpdate();
    EXPECT_EQ(player.profile().getEnergy(), 53);
    // The start read back must be the moment of the rebuild. The 2 s allow for the 1.5 s that
    // rebuildHub waits.
    EXPECT_LE(player.clock.now() - toSeconds(runStart), 2);
    waitTill(player, toSeconds(runStart) + 299);
    EXPECT_EQ(player.profile().getEnergy(), 53);
    player.wait(1.5s);
    EXPECT_EQ(player.profile().getEnergy(), 54);
}

TEST(TopBar, CatchesUpOnAnyGapAndEnergy)
{
    // 3725 s hold 12 whole runs, so 50 becomes 62; the 20 minutes across a month's end hold 4. The
    // default DateTime stands for a run never started and fills the energy up. The start two
    // thousand million years back makes some 2e14 points, far more than an int holds, so the sum
    // has to be limited before it is narrowed.
    const struct {
        const char* what;
        int energy;
        DateTime runStart, now;
        int energyAfter;
    } cases[]{
        {"3725 s away", 50, {2026, 3, 14, 8, 57, 55}, {2026, 3, 14, 10, 0, 0}, 62},
        {"over the end of a short month", 0, {2026, 2, 28, 23, 50, 0}, {2026, 3, 1, 0, 10, 0}, 4},
        {"over the end of a long month", 0, {2026, 1, 31, 23, 50, 0}, {2026, 2, 1, 0, 10, 0}, 4},
        {"a first run", 0, {}, {2026, 3, 14, 10, 0, 0}, maxEnergy},
        {"full", maxEnergy, {2026, 3, 14, 9, 0, 0}, {2026, 3, 14, 10, 0, 0}, maxEnergy},
        {"ten years, as far below 0 as energy goes",
         minEnergy,
         {2016, 3, 14, 10, 0, 0},
         {2026, 3, 14, 10, 0, 0},
         maxEnergy},
        {"for ever, as far below 0 as energy goes",
         minEnergy,
         {-2'000'000'000, 1, 1, 0, 0, 0},
         {2026, 3, 14, 10, 0, 0},
         maxEnergy},
        {"set back beyond any calendar",
         50,
         {2'000'000'000, 12, 31, 23, 59, 59},
         {2026, 3, 14, 10, 0, 0},
         50},
    };
    for (const auto& [what, energy, runStart, now, energyAfter] : cases) {
        HubGame player;
        setEnergy(player, energy);
        // The old bar goes before the clock and the start change, so it can't pay for the gap. No
        // time passes between adding the new bar and the check: it must catch up as it is put in
        // place.
        player.game().scene().removeChildByTag(hub::topBarTag);
        player.clock.set(now);
        player.profile().setEnergyUpdate(runStart);
        player.game().scene().addChild(std::make_unique<TopLayer>(player.game()), hub::topBarZ,
                                       hub::topBarTag);
        EXPECT_EQ(player.profile().getEnergy(), energyAfter) << what;
    }
}

TEST(TopBar, OnlyALaterDayResetsAttemptsAndDailyTasks)
{
    HubGame player;
    DataUser& profile = player.profile();
    profile.insertLevel(1, {.star = 2, .time = 3});
    const TaskRecord played{2, 101, 201, 1, 2, 3, 4, 2000, {1, true, true}, {2, true}, {3, true}};
    profile.getTask() = played;

    // The same day and then a day earlier: neither may touch the record, so a clock set back can't
    // win a second set of daily tasks.
    for (const int day : {14, 13}) {
        player.clock.set({2026, 3, day, 23, 0, 0});
        rebuildHub(player);
        EXPECT_EQ(profile.getTask(), played) << day;
    }

    // The first second of the next day is enough. Of the task record, task1 and the isFinish3 flag
    // of task51 outlive the reset; of the level record, the stars stay and `time` returns to its
    // default.
    player.clock.set({2026, 3, 15, 0, 0, 0});
    rebuildHub(player);
    EXPECT_EQ(profile.getTask(), (TaskRecord{.task1 = 2, .task51 = {.isFinish3 = true}}));
    EXPECT_EQ(profile.getLevelRecord(1), (LevelRecord{.star = 2}));
    EXPECT_EQ(profile.getDaily(), (Date{2026, 3, 15}));
}

TEST(TopBar, RefillsEnergyOnlyWhenSomeIsMissing)
{
    HubGame player;
    player.press("Button_1");
    EXPECT_TRUE(player.shows(ENGLISH::energyIsFull));

    setEnergy(player, 99);
    // Contains compares whole texts, so "77" matches once the refill has been paid for, but not
    // while the bar still shows 20077.
    player.profile().increaseDiamond(20077 - player.profile().getDiamond());
    player.press("Button_1");
    // The bar has a Button_3 of its own; press takes the last match, which is the one in the
    // dialog just opened.
    player.press("Button_3");
    EXPECT_TRUE(player.shows("100/100"));
    EXPECT_THAT(player.look().texts, testing::Contains("77"));
}

TEST(TopBar, BadgesCountWhatCanBeClaimed)
{
    HubGame player;
    DataUser& profile = player.profile();
    // Clears the collection first, so that the two items marked below are the whole count.
    recordOf(profile).illustrations.fill(CollectionState::neverOwned);
    profile.markOwned(2);
    profile.markOwned(3);
    EXPECT_EQ(badgeOf(player, "Button_6"), "2");

    profile.getTask().task3 = 211;
    profile.getTask().task41 = profile.getTask().task45 = 5;
    // Writing to the record tells the bar nothing; without this event it would still show the old
    // badge. Further down, opening and closing the tasks must refresh it without help from the
    // test.
    player.game().events.send(RefreshTopBar{});
    const Node& tip = *player.game().scene().findByName("topBar/tip");
    EXPECT_EQ(badgeOf(player, "Button_3"), "2");
    EXPECT_TRUE(tip.isShown());

    profile.getTask().task41 = profile.getTask().task45 = dailyRewardTaken;
    player.press("Tasks");
    player.press("closeTasks");
    EXPECT_EQ(badgeOf(player, "Button_3"), "");
    EXPECT_FALSE(tip.isShown());
}

TEST(TopBar, TheTaskTipRunsRoundASquareAsWideAsItsButtonAndTwinklesWithinThatWidth)
{
    HubGame player;
    Node& button = *player.game().scene().findByName("topBar/Button_3");
    Node& diamonds = *player.game().scene().findByName("topBar/Image_16");
    const Node& spark = *button.findByName("tip");
    const double side = button.size().width;
    ASSERT_NE(side, button.size().height) << "a square button would hide the fault";

    // Remembers the children present now and returns a function that lists the positions of
    // sprites added since. It has to be called before the event that starts the effects, or their
    // first sprites would count as old ones.
    const auto newSprites = [](Node& area) {
        std::set<const Node*> seen;
        for (const Node* child : area.children())
            seen.insert(child);
        return [&area, seen] {
            std::vector<Vec2> found;
            for (const Node* child : area.children()) {
                if (!seen.contains(child) && dynamic_cast<const Sprite*>(child))
                    found.push_back(child->position());
            }
            return found;
        };
    };
    const auto onButton = newSprites(button);
    const auto onDiamonds = newSprites(diamonds);

    player.profile().getTask().task41 = 5;
    player.game().events.send(RefreshTopBar{});
    std::vector<Vec2> track;
    std::set<std::pair<double, double>> lights;
    std::set<std::pair<double, double>> stars;
    // The first 120 ticks cover one lap, four sides of 30 steps each, which is why a step below
    // measures side / 30. The far longer run after it gathers enough scattered places for the
    // range checks.
    for (int tick = 0; tick < 20 * 120; ++tick) {
        player.wait(1);
        if (tick < 120)
            track.push_back(spark.position());
        for (const Vec2 place : onButton())
            lights.emplace(place.x, place.y);
        for (const Vec2 place : onDiamonds())
            stars.emplace(place.x, place.y);
    }

    for (const Vec2 corner : {Vec2{0, 0}, Vec2{side, 0}, Vec2{side, side}, Vec2{0, side}})
        EXPECT_THAT(track, testing::Contains(corner)) << corner.x << ", " << corner.y;
    for (std::size_t i = 1; i < track.size(); ++i)
        EXPECT_NEAR(length(track[i] - track[i - 1]), side / 30, 1e-9) << "step " << i;

    // Both coordinates must lie in the range taken from the width. As the area is wider than it is
    // high, some y must also pass `beyond`, its height; a y drawn from the height would stay below
    // that.
    const auto expectWithin = [](const auto& places, double low, double high, double beyond) {
        ASSERT_FALSE(places.empty());
        double highestY = 0;
        for (const auto& [x, y] : places) {
            EXPECT_TRUE(x >= low && x <= high && y >= low && y <= high) << x << ", " << y;
            highestY = std::max(highestY, y);
        }
        EXPECT_GT(highestY, beyond) << "the height is drawn from the width as well";
    };
    expectWithin(lights, 5, side - 5, button.size().height);
    expectWithin(stars, 20, diamonds.size().width - 20, diamonds.size().height);
}

TEST(TopBar, AsksForANotificationUnlessItIsLeftForABattle)
{
    HubGame player(onAndroid);
    rebuildHub(player);
    setEnergy(player, 40);
    // Tells the present bar that a battle is loading, so it leaves without an alarm although 60
    // points are missing. The bar built next has not heard the event and asks again when the game
    // closes.
    player.game().events.send(TopLayerEvent{TopLayerEvent::Data::loadingLayer});
    rebuildHub(player);
    EXPECT_THAT(player.host.alarms, ElementsAre());

    const DateTime runStart = startRun(player);
    player.wait(100s);
    player.close();
    const auto elapsed = player.clock.now() - toSeconds(runStart);
    // From 40 to 100 takes 60 points: 59 whole runs and the rest of the present one. After 100 s
    // that is 17700 + 200 = 17900 s.
    EXPECT_THAT(player.host.alarms, ElementsAre(59 * 300 + 300 - elapsed));
}

TEST(TopBar, TheNotificationComesWhenTheLastPointDoes)
{
    // Whole runs already due count as paid: at 0 energy and 3725 s, 12 points are due and 125 s of
    // the next run have passed, so 87 runs and 175 s remain. At 99 and 300 s the last point is
    // due, and no alarm is left to ask for.
    const struct {
        int energy;
        std::chrono::seconds intoRun;
        std::vector<int> alarms;
    } cases[]{{40, 0s, {60 * 300}},
              {40, 100s, {59 * 300 + 200}},
              {99, 250s, {50}},
              {99, 300s, {}},
              {maxEnergy, 100s, {}},
              {0, 3725s, {87 * 300 + 175}},
              {minEnergy, 0s, {(maxEnergy - minEnergy) * 300}}};
    for (const auto& [energy, intoRun, alarms] : cases) {
        HubGame player(onAndroid);
        setEnergy(player, energy);
        player.profile().setEnergyUpdate(toDateTime(player.clock.now() - intoRun.count()));
        // Drops earlier requests, so the list holds what the removal of the bar adds. No tick
        // passes after the start is set, hence the bar has had no chance to pay the due points
        // first.
        player.host.alarms.clear();
        player.game().scene().removeChildByTag(hub::topBarTag);
        EXPECT_EQ(player.host.alarms, alarms) << energy << " at " << intoRun.count() << " s";
    }
}
