// What makes the levels a campaign, as far as the tables can show it.

#include "data/Shipped.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

using namespace orbilune;
using namespace testing;

namespace {

const DataLevel::Tables& levels()
{
    return shipped().dataLevel.tables();
}

/// The enemies of a level's own waves, but for its boss.
std::vector<EnemyRow> enemiesOf(const LevelRow& level)
{
    // An enemy that is spawned several times appears as often in the list. An id that the enemy
    // table lacks throws at `value()`.
    std::vector<EnemyRow> rows;
    for (const Wave& wave : level.waves) {
        for (const SpawnEntry& entry : wave.entries) {
            if (!isBossId(entry.enemyID))
                rows.push_back(shipped().dataEnemy.getEnemy(entry.enemyID).value());
        }
    }
    return rows;
}

/// A body's nose-up twin is the same craft.
std::string bodyOf(const EnemyRow& row)
{
    // Cuts the name at its first "up" and keeps all of a name without one, as `substr` takes
    // `npos` for the rest of the string.
    return row.texture.texture.substr(0, row.texture.texture.find("up"));
}

// True when the level lists the item among its drops at least once. A level that isn't in the
// table throws.
bool drops(int level, int item)
{
    return std::ranges::count(levels().levelInfo.at(level).prop, item, &LevelDropEntry::propID) > 0;
}

// Gathers what the levels really use, not what the tables merely define: weapon sets are collected
// from enemies that are spawned, and only those sets are searched for volleys and bullet
// behaviours. A shape that no level uses any more makes a count fall short.
TEST(Campaign, UsesEveryWayToFlyAndToFire)
{
    std::set<TraceShape> traces;
    std::set<int> paths;
    // Collected as ids first, so that a set carried by many enemies is searched once.
    std::set<int> weaponSets;
    bool hasBeams = false;
    for (const auto& [id, level] : levels().level) {
        for (const EnemyRow& row : enemiesOf(level)) {
            traces.insert(row.trace.shape);
            if (row.trace.shape == TraceShape::path)
                paths.insert(row.trace.type);
            for (const WeaponMount& mount : row.weapon)
                weaponSets.insert(mount.id);
            hasBeams |= !row.laser.empty();
        }
    }
    EXPECT_THAT(traces, SizeIs(6));
    EXPECT_THAT(paths, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(hasBeams);

    std::set<VolleyShape> volleys;
    std::set<std::string> behaviours;
    for (int id : weaponSets) {
        for (const Emitter& gun : shipped().dataEnemy.tables().weaponSet.at(id).emitters) {
            volleys.insert(gun.bulletQueue.shape);
            if (gun.bulletType.isSeek)
                behaviours.insert("homing");
            if (gun.bulletType.bulletTrace)
                behaviours.insert("wobbling");
            if (gun.bulletType.delay > 0)
                behaviours.insert("delayed");
            // All three are needed: a single bullet, or a delay of zero, doesn't count as
            // dispersing.
            if (gun.isDisperse && gun.disperseDelay > 0 && gun.bulletQueue.quantity > 1)
                behaviours.insert("dispersing");
        }
    }
    EXPECT_THAT(volleys, SizeIs(5));
    // The set sorts its strings, so the expected ones stand in alphabetical order.
    EXPECT_THAT(behaviours, ElementsAre("delayed", "dispersing", "homing", "wobbling"));
}

TEST(Campaign, HomingBulletsEndWithAnOwnerThatStaysToBeShot)
{
    for (const auto& [id, level] : levels().level) {
        for (const EnemyRow& row : enemiesOf(level)) {
            for (const WeaponMount& mount : row.weapon) {
                for (const Emitter& gun :
                     shipped().dataEnemy.tables().weaponSet.at(mount.id).emitters) {
                    // Reads as "if homing, then": other guns pass at once, while the owner of a
                    // homing one must both have `isDisappear` set and keep to its region.
                    EXPECT_TRUE(!gun.bulletType.isSeek ||
                                (row.isDisappear && row.trace.staysInRegion()))
                        << "level " << id;
                }
            }
        }
    }
}

TEST(Campaign, EachLevelHasItsOwnLineUpAndBriefing)
{
    // The same enemy has other ids in a later level, so a wave is known by what is seen of it.
    using Sighting = std::tuple<std::string, TraceShape, int>;
    // A multiset ignores the order of entries within a wave but keeps their number, so two craft
    // of a kind differ from one.
    std::set<std::multiset<Sighting>> seen;
    for (const auto& [id, level] : levels().level) {
        SCOPED_TRACE(id);
        int ownWaves = 0;
        for (const Wave& wave : level.waves) {
            std::multiset<Sighting> sight;
            for (const SpawnEntry& entry : wave.entries) {
                const EnemyRow& row = shipped().dataEnemy.tables().enemy.at(entry.enemyID);
                sight.emplace(bodyOf(row), row.trace.shape, entry.positionID);
            }
            const bool isBossWave = isBossId(wave.entries.at(0).enemyID);
            // Boss waves are neither counted nor remembered. Any other wave counts if it is new
            // among all waves visited so far, so one that is repeated, even within its own level,
            // counts only the first time.
            ownWaves += !isBossWave && seen.insert(sight).second;
        }
        EXPECT_GE(ownWaves, 5);
        EXPECT_TRUE(levels().specialWave.contains(id));
        EXPECT_TRUE(levels().rWave.contains(id));
    }

    std::set<std::string> briefings;
    // `insert` reports false for a text that is already there, so two levels with the same
    // briefing fail at the second.
    for (const auto& [id, info] : levels().levelInfo)
        EXPECT_TRUE(briefings.insert(info.information).second) << id;
}

TEST(Campaign, EverySceneBringsNewEnemiesAndThePowerOnlyRises)
{
    std::set<std::string> bodies;
    std::set<int> scenesWithNews;
    int power = 0;
    for (const auto& [id, info] : levels().levelInfo) {
        const LevelRow& level = levels().level.at(id);
        for (const EnemyRow& row : enemiesOf(level)) {
            // A body counts for the scene in which it is first met; a scene that only reuses
            // earlier bodies is missing from the set and fails the list below.
            if (bodies.insert(bodyOf(row)).second)
                scenesWithNews.insert(level.sceneID);
        }
        // Strictly more than the level before: equal power fails as well. Starting from 0, the
        // first level must have some.
        EXPECT_GT(info.enemyPower, power) << id;
        power = info.enemyPower;
    }
    EXPECT_THAT(bodies, SizeIs(Ge(20)));
    EXPECT_THAT(scenesWithNews, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(Campaign, EveryAdvanceMaterialDropsWhereItsDescriptionSays)
{
    std::set<int> materials;
    for (const auto& [id, advance] : shipped().dataProp.tables().equimentUp)
        std::ranges::copy(advance.materials(), std::inserter(materials, materials.end()));

    const std::regex number("[0-9]+");
    for (int material : materials) {
        // A copy with a name of its own, because the iterators below point into the string for as
        // long as the loop runs.
        const std::string text = shipped().dataProp.getProp(material).value().describe;
        int sources = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
            // Numbers above the last map level are passed over. Any other is taken for a level
            // that must drop the material, so a text naming 3 and 12 gives two checks and two
            // sources.
            if (const int level = std::stoi(it->str()); level <= mapLevelCount) {
                EXPECT_TRUE(drops(level, material)) << material << " in level " << level;
                ++sources;
            }
        }
        // A description without any level number would pass the loop unchecked, so it is caught
        // here.
        EXPECT_GT(sources, 0) << material;
    }
}

} // namespace
