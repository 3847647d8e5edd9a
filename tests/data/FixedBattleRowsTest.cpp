// The rows of the battle tables that are settled for good. The rest of the design may change
// freely; a failure here means that a change reached one of these.

#include "data/Shipped.h"

#include <gmock/gmock.h>

using namespace orbilune;
using namespace testing;
using std::nullopt;

namespace {

// For doubles that may carry a rounding error. A bare number inside FieldsAre is compared with ==.
auto about(double value)
{
    return DoubleNear(value, 1e-9);
}

EnemyRow enemy(int id)
{
    return shipped().dataEnemy.getEnemy(id).value();
}

// Matches a drop list entry by entry, so order and repeats count. The kinds are given as plain
// numbers to keep the long lists below readable.
auto dropChances(std::initializer_list<std::pair<int, double>> chances)
{
    std::vector<Matcher<LeaveEntry>> entries;
    for (const auto& [kind, chance] : chances)
        entries.push_back(FieldsAre(RewardKind{kind}, chance));
    return ElementsAreArray(entries);
}

using Pairs = std::vector<std::pair<int, double>>;

/// A list of rows that have two fields.
Pairs pairs(const auto& rows)
{
    // Turns rows of different types into one comparable form. The order of iteration is kept, and
    // whole-number values become doubles.
    Pairs list;
    for (const auto& [id, value] : rows)
        list.emplace_back(id, value);
    return list;
}

using Entries = std::vector<SpawnEntry>;

/// Two files of five, as every wave of a special block is.
Entries treasureRun(int first, int firstPosition, int second, int secondPosition)
{
    Entries entries;
    // Gives the times 60, 69, 78, 87 and 96. The second file follows at 108, 117, 126, 135 and
    // 144, so a run always has ten entries and there are 12 frames between the files.
    for (int time = 60; time <= 96; time += 9)
        entries.push_back({first, firstPosition, time});
    for (int time = 108; time <= 144; time += 9)
        entries.push_back({second, secondPosition, time});
    return entries;
}

TEST(FixedRows, RegionsAndSpawnPoints)
{
    const DataEnemy& data = shipped().dataEnemy;
    EXPECT_EQ(data.tables().region.size(), 68u);
    EXPECT_EQ(data.tables().position.size(), 24u);
    // These ids must have no row. The 68 rows counted above are as many as the ids 1 to 70 without
    // 19 and 20.
    for (int id : {0, 19, 20, 71})
        EXPECT_FALSE(data.getRegion(id)) << id;

    // In each of these rows the first corner has the smaller x and the larger y, so code that
    // takes y1 for the lower bound would get an empty range.
    const std::pair<int, RegionRow> regions[] = {
        {2, {160, 864, 480, 672}}, {12, {0, 480, 640, 288}},   {13, {0, 864, 320, 576}},
        {18, {0, 576, 640, 288}},  {30, {160, 768, 320, 672}}, {60, {480, 96, 640, 0}},
        {61, {0, 960, 320, 768}},  {70, {320, 192, 640, 0}}};
    for (const auto& [id, r] : regions)
        EXPECT_THAT(data.getRegion(id), Optional(FieldsAre(r.x1, about(r.y1), r.x2, about(r.y2))))
            << id;

    // The 24 points form three runs of eight. Ids 1 to 8 stand at x -200 with y from 285 to 915,
    // ids 9 to 16 at y 960 with x from 40 to 600, and ids 17 to 24 at x 840 with y going back from
    // 915 to 285. Points 1 and 24 therefore share a height, as do 8 and 17.
    for (int i = 0; i < 8; ++i) {
        EXPECT_THAT(data.getPosition(1 + i), Optional(FieldsAre(-200, 285 + 90 * i)));
        EXPECT_THAT(data.getPosition(9 + i), Optional(FieldsAre(40 + 80 * i, 960)));
        EXPECT_THAT(data.getPosition(17 + i), Optional(FieldsAre(840, 915 - 90 * i)));
    }
}

TEST(FixedRows, Enemies)
{
    using enum TraceShape;
    // IsEmpty fits a list of any element type, so one matcher serves the frames, drops, weapons
    // and lasers alike.
    const auto none = IsEmpty();
    // An offset that is left out must be 0 in the row; it is not ignored.
    const auto mount = [](int id, double x = 0, double y = 0) { return FieldsAre(id, x, y); };

    // Look, flip, bar, scale, hp; rate, initRate, initTime; trace, region; attack, fading; lists.
    EXPECT_THAT(enemy(18323),
                FieldsAre(FieldsAre("x1", none), true, 0, 0.45, 10, -10, 10, 300,
                          FieldsAre(straight, 0, 141, 0), nullopt, 300, false, none, none, none));
    // The wildcard stands for the drop list, which this test leaves free for this enemy.
    EXPECT_THAT(enemy(10205),
                FieldsAre(FieldsAre("x7", ElementsAre(FieldsAre("jet0000", 0, 90, 0))), false, 0,
                          0.6, 80, 1, 15, 600, FieldsAre(triangleApexUp, 10, 0, 0), 30, 80, true, _,
                          ElementsAre(mount(10109), mount(10110)), none));
    // Here rate and initRate are unset, which is not the same as 0: a row that holds 0 would not
    // match nullopt.
    EXPECT_THAT(enemy(49104), FieldsAre(FieldsAre("x24", none), false, 0, 0.45, 15, nullopt,
                                        nullopt, 180, FieldsAre(path, 0, 0, 4), 1, 450, false, _,
                                        ElementsAre(mount(80002)), none));
    // One kind may have several drop entries, each with its own chance. Kind 1 stands here four
    // times, with 0.5, 0.5, 0.5 and 1, and merging or sorting such entries breaks the match. Set
    // 12114 is mounted twice, mirrored at x 50 and -50.
    EXPECT_THAT(enemy(16404),
                FieldsAre(FieldsAre("x22", _), false, 1, 1.15, 800, 2.5, 5, 600,
                          FieldsAre(triangleApexUp, 100, 0, 0), 13, 800, false,
                          dropChances({{1, 0.5},
                                       {1, 0.5},
                                       {1, 0.5},
                                       {1, 1},
                                       {2, 0.3},
                                       {2, 0.3},
                                       {3, 0.1},
                                       {3, 0.3},
                                       {7, 0.1}}),
                          ElementsAre(mount(12113), mount(12114, 50, 30), mount(12114, -50, 30),
                                      mount(12115), mount(12116)),
                          none));
    EXPECT_THAT(
        enemy(80009),
        FieldsAre(
            FieldsAre("x3", _), true, 0, 0.8, 1, 12, 5, 30, FieldsAre(straight, 0, 220, 0), 12, 10,
            false,
            dropChances(
                {{1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 1}, {1, 0.5}, {2, 0.1}, {2, 0.1}, {3, 0.1}}),
            none, none));
}

TEST(FixedRows, EnemyWeaponSets)
{
    // The long fraction is compared exactly, so the table has to hold it with these very digits. A
    // freshly computed 1.0 / 15 is a different double.
    EXPECT_THAT(
        shipped().dataEnemy.getWeaponSet(91110).value().emitters,
        ElementsAre(FieldsAre(180, 0, 0, true, 60, 30, 3, 420, false, 30, true, 30, false, 0,
                              FieldsAre("zd17", nullopt, 1.1, 1.2, 250, 13, 5, 0.066666666666667, 0,
                                        -1, false, Eq(nullopt)),
                              FieldsAre(VolleyShape::line, 0, 1, 0, 0, 0, 0, false))));

    const WeaponSet sweep = shipped().dataEnemy.getWeaponSet(206005).value();
    // The loop below steps the iterator four times, so the test has to stop here if the list is
    // too short. Emitters after the fourth are not compared.
    ASSERT_GT(sweep.emitters.size(), 4u);
    auto gun = sweep.emitters.begin();
    // The first pair is spelled out because the type of the list is deduced from it. Just the
    // angle and the wait change from gun to gun; all other fields are the same four times.
    for (const auto& [angle, wait] : {std::pair{360, 660}, {350, 664}, {340, 669}, {330, 674}}) {
        EXPECT_THAT(*gun++,
                    FieldsAre(angle, 0, 0, false, wait, 38, 5, 780, true, 38, true, 30, false, 0,
                              FieldsAre("zd7", nullopt, 1.2, 1.2, 200, 10.12, -5, 0.252, 0, -1,
                                        false, Eq(nullopt)),
                              FieldsAre(VolleyShape::fan, 60, 2, 0.1, 0.1, 480, 0, false)));
    }
}

TEST(FixedRows, FirstLevel)
{
    // The bindings refer to a copy that lives until the end of the test, so nothing here depends
    // on the lifetime of what getLevel() returns.
    const auto [scene, waves] = shipped().dataLevel.getLevel(1).value();
    EXPECT_EQ(scene, 1);
    ASSERT_EQ(waves.size(), 6u);

    std::size_t entries = 0;
    for (const Wave& wave : waves) {
        // The last wave is told apart by its address, so the loop has to take the waves by
        // reference; a copy would never equal waves.back(). The last wave expects 1, the five
        // before it 0.48.
        EXPECT_THAT(wave, FieldsAre(&wave == &waves.back() ? 1 : 0.48, 1, _));
        entries += wave.entries.size();
    }
    // Waves 0, 2, 3 and 5 are checked in detail below and hold 4, 6, 5 and 1 entries. That leaves
    // 11 for waves 1 and 4, whose rows may otherwise change.
    EXPECT_EQ(entries, 27u);
    EXPECT_EQ(waves[0].entries,
              (Entries{{11002, 7, 60}, {11103, 18, 60}, {10502, 9, 120}, {10802, 16, 120}}));
    // Two files of three appear side by side at 60, 72 and 84. The entries are grouped by enemy,
    // so the time falls back to 60 at the fourth one.
    EXPECT_EQ(waves[2].entries, (Entries{{18311, 16, 60},
                                         {18311, 16, 72},
                                         {18311, 16, 84},
                                         {18321, 9, 60},
                                         {18321, 9, 72},
                                         {18321, 9, 84}}));
    // The first entry of this wave has the latest time, 150 against 60, so the entries of a wave
    // can't be taken as sorted by time.
    const auto atOnce = FieldsAre(_, _, 60);
    EXPECT_THAT(waves[3].entries,
                ElementsAre(FieldsAre(16101, _, 150), atOnce, atOnce, atOnce, atOnce));
    EXPECT_EQ(waves[5].entries, (Entries{{500002, 12, 60}}));
}

TEST(FixedRows, SecondLevel)
{
    const auto [scene, waves] = shipped().dataLevel.getLevel(2).value();
    EXPECT_EQ(scene, 1);
    ASSERT_EQ(waves.size(), 5u);
    // The same pattern as in the first level, with 0.56 and 1.1 in place of 0.48 and 1; the last
    // wave again has 1.
    for (const Wave& wave : waves)
        EXPECT_THAT(wave, FieldsAre(&wave == &waves.back() ? 1 : 0.56, 1.1, _));
    // Unlike the files of the first level, these six are all different enemies and share one time.
    // Their positions run 16, 15, 14 and 9, 10, 11, inwards from both sides.
    EXPECT_EQ(waves[2].entries, (Entries{{18311, 16, 60},
                                         {18312, 15, 60},
                                         {18313, 14, 60},
                                         {18321, 9, 60},
                                         {18322, 10, 60},
                                         {18323, 11, 60}}));
}

TEST(FixedRows, LevelInfos)
{
    // Returns the row by value, so each call gives a copy of its own and info(1).prop can be used
    // within the expression.
    const auto info = [](int id) { return shipped().dataLevel.getLevelInfo(id).value(); };
    EXPECT_THAT(info(1), FieldsAre("Level 1", _, 5, 1500, 30, 0, 1000, 4, "16761", nullopt, _));
    EXPECT_THAT(info(2), FieldsAre("Level 2", _, 5, 1650, 30, 0, 1000, 4, nullopt, nullopt, _));
    EXPECT_THAT(info(3), FieldsAre("Level 3", _, 5, 1800, 30, 0, 1000, 4, nullopt, nullopt, _));
    // Of these five levels this is the one with both optional texts set. Level 1 has just the
    // first of them.
    EXPECT_THAT(info(4),
                FieldsAre("Level 4", _, 20, 2000, 4, 0, 5000, 4, "Lv10.Scorpio", "x101", _));
    EXPECT_THAT(info(5), FieldsAre("Level 5", _, 5, 2458, 30, 0, 1000, 4, nullopt, nullopt, _));

    // Order and repeats are part of a prize list: 17 stands here three times, once with 1 and
    // twice with 0.5.
    EXPECT_EQ(pairs(info(1).prop), (Pairs{{4, 1}, {17, 1}, {17, 0.5}, {17, 0.5}, {16, 1}}));
    EXPECT_EQ(pairs(info(2).prop),
              (Pairs{{5, 1}, {17, 1}, {17, 0.6}, {16, 0.6}, {16, 0.6}, {16, 1}}));
    EXPECT_EQ(pairs(info(3).prop),
              (Pairs{{6, 1}, {17, 1}, {17, 0.7}, {16, 0.7}, {16, 0.7}, {16, 1}}));
    EXPECT_EQ(pairs(info(4).prop), (Pairs{{31, 0.15},
                                          {40, 0.15},
                                          {49, 0.15},
                                          {58, 0.15},
                                          {22, 1},
                                          {18, 1},
                                          {23, 1},
                                          {17, 0.7},
                                          {17, 0.7}}));
    EXPECT_EQ(pairs(info(5).prop), (Pairs{{17, 1}, {17, 1}, {17, 0.5}, {17, 0.5}, {18, 0.3}}));
    // Activity levels are kept in a table of their own, so the first of their ids must find
    // nothing here.
    EXPECT_FALSE(shipped().dataLevel.getLevelInfo(firstActivityLevel));
}

TEST(FixedRows, ActivityLevels)
{
    const ActivityLevelRow rows[] = {
        {1001, 30, 3000, 100, 0.8, {{31, 0.25}, {40, 0.25}, {49, 0.25}, {58, 0.25}}},
        {1002, 50, 8000, 100, 0.5, {{34, 0.15}, {43, 0.15}, {52, 0.15}, {61, 0.15}}},
        {1003, 100, 15000, 100, 0.25, {{37, 0.06}, {46, 0.06}, {55, 0.06}, {64, 0.06}}},
        {1004, 15, 3000, 100, 0.5, {{16, 1}, {17, 0.5}, {21, 0.5}, {26, 0.1}}},
        {1005, 30, 8000, 100, 0.5, {{18, 1}, {19, 0.5}, {22, 0.5}, {27, 0.1}}},
        {1006, 50, 15000, 100, 0.5, {{19, 1}, {20, 0.5}, {23, 0.5}, {28, 0.1}}},
        {1007, 15, 2800, 100, 0.8, {{7, 0.7}, {8, 0.7}, {9, 0.7}}},
        {1008, 30, 7000, 100, 0.7, {{10, 0.6}, {11, 0.6}, {12, 0.6}}},
        {1009, 50, 13000, 100, 0.6, {{13, 0.5}, {14, 0.5}, {15, 0.5}}},
    };
    for (const ActivityLevelRow& row : rows) {
        // The getter counts from 1, while the rows carry full ids: row 1001 is fetched as 1, row
        // 1009 as 9.
        const auto actual = shipped().dataLevel.getActivityLevel(row.levelID - 1000).value();
        EXPECT_THAT(actual, FieldsAre(row.levelID, row.engine, row.enemyPower, row.playerPower,
                                      row.showProbability, _));
        // The matcher above skips the rewards with a wildcard; they are compared here, in order.
        EXPECT_EQ(pairs(actual.reward), pairs(row.reward));
    }
    EXPECT_FALSE(shipped().dataLevel.getActivityLevel(10));
}

TEST(FixedRows, PickUpPlans)
{
    const DataLevel& data = shipped().dataLevel;
    // Plans are looked up by the full id, 1001 and up for activity levels, and not by the short
    // number that getActivityLevel() takes.
    const std::pair<int, std::array<int, 7>> plans[] = {
        {1, {60, 5, 3, 8, 4, 3, 4}},    {4, {85, 15, 1, 8, 2, 3, 4}},
        {11, {150, 20, 1, 7, 2, 2, 3}}, {21, {200, 20, 1, 6, 2, 2, 3}},
        {51, {175, 25, 1, 6, 2, 2, 3}}, {1001, {50, 5, 3, 8, 3, 3, 4}},
        {1004, {50, 5, 3, 8, 3, 3, 4}}, {1009, {300, 5, 3, 7, 2, 3, 3}}};
    for (const auto& [id, props] : plans)
        EXPECT_EQ(data.getLevelLeave(id).value().props, props) << id;

    // Both ends belong to the range.
    const auto from = [](int low, int high) { return AllOf(Ge(low), Le(high)); };
    // These bounds hold for the campaign alone. Activity level 1009, with 300 in first place,
    // would break the limit of 200.
    for (int id = 1; id <= mapLevelCount; ++id) {
        EXPECT_THAT(data.getLevelLeave(id).value().props,
                    ElementsAre(from(60, 200), from(5, 30), AnyOf(1, 3), from(6, 8), from(2, 4),
                                from(2, 3), from(3, 4)))
            << id;
    }

    // Each line gives min, max and the keys that share them.
    const std::tuple<int, int, std::vector<int>> batches[] = {
        {0, 0, {1}},
        {1, 1, {2, 3, 4, 5, 6, 7, 8}},
        {2, 4, {10}},
        {2, 5, {12, 14, 16, 20, 24, 28}},
        {3, 8, {32, 40, 48, 56, 64, 65, 80, 81}},
        {3, 12, {96, 97, 112, 113, 127, 128, 129}},
        {4, 17, {158, 160, 161}},
        {4, 22, {190, 192, 193, 222, 224, 225}},
        {5, 27, {256, 257, 258}},
        {6, 32, {316, 320, 321, 322, 380, 384, 385, 386, 444, 448, 449, 450}},
    };
    for (const auto& [min, max, keys] : batches) {
        // The first field of a row is one less than its key: key 10 expects 9, 2 and 4, and key 1
        // expects zeros throughout. Keys that are not listed, such as 9, 11 and 13, are not
        // checked.
        for (int key : keys)
            EXPECT_THAT(data.getLeaveChild(key), Optional(FieldsAre(key - 1, min, max)));
    }
}

TEST(FixedRows, SpecialBlocksAndReinforcements)
{
    const DataLevel& data = shipped().dataLevel;
    // Waves of a special block leave their first two fields unset, where the waves of a level have
    // numbers such as 0.48 and 1. The matcher keeps its own copy of the entries, so a temporary
    // list may be passed in.
    const auto wave = [](const Entries& entries) { return FieldsAre(nullopt, nullopt, entries); };
    // Both blocks contain this wave, as the first of block 1 and the second of block 2.
    const auto across = wave(treasureRun(80008, 7, 80012, 18));
    EXPECT_THAT(
        data.getSpecialWave(1).value(),
        FieldsAre(9, 0.1, 0.8, 0.6, ElementsAre(across, wave(treasureRun(80004, 15, 80004, 10)))));
    EXPECT_THAT(
        data.getSpecialWave(2).value(),
        FieldsAre(9, 0.1, 0.8, 0.6, ElementsAre(wave(treasureRun(80010, 16, 80006, 9)), across)));

    // Each line belongs to one id, counted from 1, and pairs a burst's number with its rate. The
    // lookup below therefore uses id - 1.
    const Pairs ratesByWave[] = {{{2, 3}, {5, 3}, {6, 4}},
                                 {{2, 3}, {5, 3}},
                                 {{2, 3}, {3, 3}, {5, 3}},
                                 {{2, 3}, {4, 3}, {7, 3}, {9, 4}},
                                 {{2, 4}, {4, 4}, {6, 4}, {8, 4}}};
    for (int id = 1; id <= 5; ++id) {
        Pairs rates;
        const RWaveRow bursts = data.getRWave(id).value();
        for (const auto& [number, burst] : bursts) {
            rates.emplace_back(number, burst.rate);
            // Whatever its number, a burst has exactly four choices with ids from 19101 to 19112,
            // and each of them has the value 3.
            EXPECT_THAT(burst.choices,
                        AllOf(SizeIs(4), Each(FieldsAre(AllOf(Ge(19101), Le(19112)), 3))));
        }
        EXPECT_EQ(rates, ratesByWave[id - 1]) << id;
    }
    // The 2 is the number of the burst, not an index: it is the first burst of id 1. Its choices
    // lie three ids apart.
    EXPECT_EQ(pairs(data.getRWave(1)->at(2).choices),
              (Pairs{{19101, 3}, {19104, 3}, {19107, 3}, {19110, 3}}));
}

TEST(FixedRows, Bosses)
{
    using enum RewardKind;
    const DataBoss& data = shipped().dataBoss;
    EXPECT_EQ(data.tables().rewardData.size(), 29u);
    EXPECT_EQ(data.dataRewardData(500002, R_STAR1), 30);
    EXPECT_EQ(data.dataRewardData(110002, R_STAR2), 16);
    EXPECT_EQ(data.dataRewardData(510102, R_STAR3), 30);
    // A lookup that has nothing to give is expected to answer 0 and not to fail. That goes for an
    // id, as here, and for a kind that is no star, as in the next line.
    EXPECT_EQ(data.dataRewardData(110001, R_STAR1), 0);
    EXPECT_EQ(data.dataRewardData(110002, R_WEAPON_UP1), 0);

    int model = 0;
    // The models are numbered from 1, hence the increment before the call. Model 1 needs two parts
    // in its first list and four in its second, and after model 5 there must be no more.
    for (const auto& [first, second] : {std::pair{2, 4}, {3, 5}, {4, 6}, {6, 8}, {4, 7}})
        EXPECT_THAT(data.getWData(++model).value(), ElementsAre(SizeIs(first), SizeIs(second)));
    EXPECT_FALSE(data.getWData(6));

    using Ids = std::map<int, int>;
    const BossWeaponParts parts = data.getWData(1).value();
    // The outer index goes with the last digit of the keys: parts[0] has keys ending in 1,
    // parts[1] below has keys ending in 2. The inner index counts from 0, so this is the second
    // part of the first list.
    EXPECT_THAT(parts[0][1],
                FieldsAre("w2", false, Ids{{100001, 811002}, {110001, 111002}, {110101, 111101}},
                          ElementsAre("w2"), IsEmpty()));
    EXPECT_THAT(parts[1][3],
                FieldsAre("w4", true, Ids{{100002, 821002}, {110002, 121002}, {110102, 121102}},
                          IsEmpty(), ElementsAre("sw4")));
}

TEST(FixedRows, StartingGuns)
{
    using enum VolleyShape;
    const DataPlayer& data = shipped().dataPlayer;
    // The speed is passed once but matched in two neighbouring fields, so a bullet whose two
    // values differ fails.
    const auto steadyShot = [](const std::string& texture, double scaleX, double scaleY,
                               double speed) {
        return FieldsAre(texture, nullopt, scaleX, scaleY, 50, speed, speed, 0, 0, -1, false,
                         Eq(nullopt));
    };

    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The fifth and last fire level follows rules of its own. Its body and wingman guns must
        // have no burst and no rest at all, where the other levels have 3 and 12.
        const bool berserk = i == 4;
        const auto burst = berserk ? nullopt : std::optional(3);
        const auto rest = berserk ? nullopt : std::optional(12);

        const FireLevel body = data.getBody(1).value()[i];
        const double size = i < 2 ? 1.35 : 1.2;
        // The texture follows the level, from jt1 to jt5.
        EXPECT_THAT(body.emitters,
                    ElementsAre(FieldsAre(
                        0, 0, 0, false, 0, 12, burst, rest, false, 12, false, 0, false, 5,
                        steadyShot("jt" + std::to_string(i + 1), size, size, berserk ? 40 : 35),
                        FieldsAre(row, 0, 1, 0, 0, 0, 0, false))));

        const FireLevel wingman = data.getWingman(1).value()[i];
        // The period has to stand in two fields of the emitter, so both must change together.
        const int period = berserk ? 6 : 7;
        // The fraction 13.636363636364 is compared exactly. A table that computed 150.0 / 11 would
        // miss it by a tiny amount.
        EXPECT_THAT(wingman.emitters,
                    ElementsAre(FieldsAre(0, 0, 0, false, 0, period, burst, rest, false, period,
                                          true, 0, false, berserk ? 20 : 13.636363636364,
                                          berserk ? steadyShot("zb201", 1.5, 1.25, 37.5)
                                                  : steadyShot("z201", 1.7, 1.35, 30),
                                          FieldsAre(fan, 0, 2, 10, 10, 8, 0, false))));

        const FireLevel weapon = data.getWeapons(1).value()[i];
        const auto launcher = [&](double angle) {
            // The later 60 / reload is a whole-number division without remainder: 60 gives 1 and
            // 30 gives 2.
            const int reload = berserk ? 30 : 60;
            return FieldsAre(
                angle, 0, -50, false, 0, reload, nullopt, nullopt, false, reload, false, 0, false,
                60 / reload,
                FieldsAre("ff1", 2, 1.5, 1.5, 50, 25.5, 3, 0.75, 0, -1, false, Eq(nullopt)),
                FieldsAre(line, 0, 1, 45, 0, 0, 0, false));
        };
        // The two launchers differ in nothing but their angle, and their order counts.
        EXPECT_THAT(weapon.emitters, ElementsAre(launcher(90), launcher(270)));

        // The numbers agree with the launchers above: two of them at 1 make 2, two at 2 make 4.
        EXPECT_EQ(weapon.bulletQuantity, berserk ? 4 : 2);
        // DesignRules wants a laser at every fire level for gear with a sharp skill, so none of
        // these three may carry one.
        EXPECT_FALSE(body.laser || wingman.laser || weapon.laser);
    }
}

} // namespace
