/*
 * Reads the levels, their waves, drops and briefings, and the activity levels, and checks them
 * against the enemies and bosses already loaded. SpawnReader handles the rows that name enemies;
 * free functions handle the others. The level table is read first, since the level information and
 * activity rows are checked against it. Once the tables are filled, requireEveryLevel makes sure
 * that no expected id is missing.
 */
#include "data/reading/Readers.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace orbilune {

namespace {

constexpr int sceneCount = 7;
constexpr std::size_t mostActivityRewards = 4;

/// The N of a key "waveN".
std::optional<int> waveNumber(std::string_view key)
{
    constexpr std::string_view stem = "wave";
    if (!key.starts_with(stem))
        return std::nullopt;

    int number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + stem.size(), end, number);
    // Digits must follow the stem and run to the end of the key: "wave12" gives 12, while "wave"
    // and "wave2b" give nothing.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// Reads the rows that put enemies into a battle.
class SpawnReader {
public:
    SpawnReader(const DataEnemy& enemies, const DataBoss& bosses)
        : enemies_(enemies.tables()), bosses_(bosses.tables())
    {}

    LevelRow level(const Record& row) const
    {
        LevelRow level{row.integer("sceneID", 1, sceneCount), waves(row)};
        // hasBoss takes the last wave without a test of its own, so a level with no waves must not
        // get past this point.
        if (level.waves.empty())
            row.fail("has no waves");
        return level;
    }

    SpecialWaveRow specialWave(const Record& row) const
    {
        // Only probability2 must be present and within 0 to 1; the other two count as 0 when left
        // out. The waves sit in a field of their own here, whereas a level row is itself the list
        // of waves.
        return {.time = row.optionalInteger("time"),
                .probability = row.optionalNumber("probability").value_or(0),
                .probability1 = row.optionalNumber("probability1").value_or(0),
                .probability2 = probability(row, "probability2"),
                .wave = waves(row.record("wave"))};
    }

    RWaveRow rWave(const Record& row) const
    {
        RWaveRow bursts;
        // The keys carry the wave numbers, so the raw entries are walked instead of a list. A key
        // that is not a string gives no number and fails like a badly named one.
        for (const ScriptEntry& entry : row.table().entries()) {
            const auto* key = std::get_if<std::string>(&entry.key);
            const auto number = key ? waveNumber(*key) : std::nullopt;
            if (!number)
                row.fail(entry.key, "is not named after a wave, as wave2 is");
            bursts[*number] = burst(row.record(*key));
        }
        return bursts;
    }

private:
    std::vector<Wave> waves(const Record& list) const
    {
        // A wave is a record and a list at once: the two optional factors are named fields, and
        // its list items are the spawn entries.
        return readList(list, [this](const Record& wave) {
            return Wave{wave.optionalNumber("hpFactor"), wave.optionalNumber("bulletAttackFactor"),
                        readList(wave, [this](const Record& row) { return spawnEntry(row); })};
        });
    }

    SpawnEntry spawnEntry(const Record& row) const
    {
        // An entry spawns on the frame that equals its time; with any other time its wave would
        // never end.
        return {.enemyID = enemyId(row, "enemyID"),
                .positionID = reference(row, "positionID", enemies_.position, "position"),
                .time = row.integer("time", 0)};
    }

    ReinforcementBurst burst(const Record& row) const
    {
        ReinforcementBurst burst{.rate = positiveNumber(row, "rate")};
        for (const Record& choice : row.list()) {
            // The field names count along with the position in the list: the first choice has
            // enemy1 and num1, the second enemy2 and num2. The number is taken before the push,
            // hence the added 1.
            const std::string number = std::to_string(burst.choices.size() + 1);
            burst.choices.push_back(
                {enemyId(choice, "enemy" + number), choice.integer("num" + number, 0)});
        }
        if (burst.choices.empty())
            row.fail("offers no enemies");
        return burst;
    }

    int enemyId(const Record& row, const std::string& field) const
    {
        const int id = reference(row, field, enemies_.enemy, "enemy");
        // Ordinary enemies need no more than a row in enemy. Bosses also need their later phase
        // and their reward.
        if (!isBossId(id))
            return id;

        // The second phase of a boss is the enemy row after its first. With two phases, id n needs
        // row n + 1 in both enemy and rewardData; with one phase, the reward must be under n
        // itself.
        const int lastPhase = id + (hasTwoPhases(id) ? 1 : 0);
        if (!enemies_.enemy.contains(lastPhase))
            row.fail(field, fmt::format("is {}, whose second phase is no row of enemy", id));
        if (!bosses_.rewardData.contains(lastPhase))
            row.fail(field, fmt::format("is {}, but {} is no row of rewardData", id, lastPhase));
        return id;
    }

    // Both tables are borrowed from the objects given to the constructor, which must outlive this
    // reader.
    const DataEnemy::Tables& enemies_;
    const DataBoss::Tables& bosses_;
};

/// The loading screen and the boss briefing take the first entry of the last wave for the boss.
bool hasBoss(const LevelRow& level)
{
    // Needs at least one wave, which SpawnReader::level ensures. A last wave without entries
    // counts as having no boss.
    const auto& entries = level.waves.back().entries;
    return !entries.empty() && isBossId(entries.front().enemyID);
}

std::optional<std::string> readBossInfo(const Record& row)
{
    // Looked up in the raw table because the field may be a number or a text, and the type has to
    // be known before it is read. A number is turned into text, so callers see one type.
    const ScriptValue* info = row.table().find("bossInfo");
    if (!info)
        return std::nullopt;
    return std::holds_alternative<double>(*info) ? numberText(row.number("bossInfo"))
                                                 : row.text("bossInfo");
}

LevelDropEntry readDrop(const Record& row)
{
    return {itemCode(row, "propID"), probability(row, "propProbability")};
}

LevelInfoRow readLevelInfo(int id, const Record& row, const Table<LevelRow>& levels)
{
    LevelInfoRow info{.name = row.text("name"),
                      .information = row.text("information"),
                      .engine = row.integer("engine", 0),
                      .enemyPower = row.integer("enemyPower", 0),
                      .timeLimit = row.integer("timeLimit", 0),
                      .condition = row.integer("condition", 0),
                      .reward = row.integer("reward"),
                      .leaveLimit = row.integer("leaveLimit", 0),
                      .bossInfo = readBossInfo(row),
                      .prop = readList(row.record("prop"), readDrop)};
    if (row.has("bossTexture")) {
        info.bossTexture = row.text("bossTexture");
        // The contains test comes first, so that at() is never asked for an id without a level
        // row. An information row for such an id is fine as long as it has no bossTexture.
        if (!levels.contains(id) || !hasBoss(levels.at(id)))
            row.fail("bossTexture", "is present, but the level does not end with a boss");
    }
    return info;
}

LeaveChildRow readLeaveChild(const Record& row)
{
    // Empty batches would never use up the pick-ups.
    const int num = row.integer("num", 0);
    // With num 0 the smallest batch may be 0; with num 5 it must be at least 1. The minimum then
    // becomes the lower bound of max, so the range cannot be inverted.
    const int min = row.integer("min", num > 0 ? 1 : 0);
    return {num, min, row.integer("max", min)};
}

LevelLeaveRow readLevelLeave(const Record& row, const Table<LeaveChildRow>& children)
{
    LevelLeaveRow plan;
    // The fields count from 1 and the array from 0: prop_1 goes to index 0. Each must name a row
    // of leaveChild.
    for (std::size_t i = 0; i < plan.props.size(); ++i)
        plan.props[i] = reference(row, fmt::format("prop_{}", i + 1), children, "leaveChild");
    return plan;
}

ActivityLevelRow readActivityLevel(const Record& row, const Table<LevelRow>& levels)
{
    const auto readReward = [](const Record& reward) {
        return ActivityRewardEntry{itemCode(reward, "rewardID"),
                                   probability(reward, "probability")};
    };
    ActivityLevelRow activity{.levelID = reference(row, "levelID", levels, "level"),
                              .engine = row.integer("engine", 0),
                              .enemyPower = row.integer("enemyPower", 0),
                              .playerPower = row.integer("playerPower"),
                              .showProbability = probability(row, "showProbability"),
                              .reward = readList(row.record("reward"), readReward)};
    // Four rewards pass and a fifth fails.
    if (activity.reward.size() > mostActivityRewards)
        row.fail("reward", "has more entries than the activity panel can show");
    return activity;
}

void requireEveryLevel(const ModuleFile& file, const DataLevel::Tables& tables)
{
    // Levels come in two id ranges, map levels from 1 and activity levels from firstActivityLevel,
    // and both need a level and a levelLeave row.
    for (const auto& [first, count] :
         {std::pair{1, mapLevelCount}, {firstActivityLevel, activityLevelCount}}) {
        file.requireRows("level", tables.level, first, count);
        file.requireRows("levelLeave", tables.levelLeave, first, count);
    }
    // Information is required for map levels only. The rows of activityLevel are numbered from 1
    // and point to their level through levelID, so they do not use the ids of the second range.
    file.requireRows("levelInfo", tables.levelInfo, 1, mapLevelCount);
    file.requireRows("activityLevel", tables.activityLevel, 1, activityLevelCount);
}

} // namespace

DataLevel readDataLevel(ModuleFile file, const DataEnemy& enemies, const DataBoss& bosses)
{
    const SpawnReader spawns(enemies, bosses);

    DataLevel::Tables tables;
    tables.level = file.readRows("level", [&](int id, const Record& row) {
        LevelRow level = spawns.level(row);
        // A level that is meant to end with a boss must have it as the first entry of its last
        // wave; a boss further down that wave does not count.
        if (endsWithBoss(id) && !hasBoss(level))
            row.fail("does not open its last wave with a boss");
        return level;
    });
    tables.levelInfo = file.readRows("levelInfo", [&](int id, const Record& row) {
        return readLevelInfo(id, row, tables.level);
    });
    // Read before levelLeave, whose rows refer to it.
    tables.leaveChild = file.readRows("leaveChild", readLeaveChild);
    tables.levelLeave = file.readRows(
        "levelLeave", [&](const Record& row) { return readLevelLeave(row, tables.leaveChild); });
    tables.specialWave =
        file.readRows("specialWave", [&](const Record& row) { return spawns.specialWave(row); });
    tables.rWave = file.readRows("rWave", [&](const Record& row) { return spawns.rWave(row); });
    tables.activityLevel = file.readRows(
        "activityLevel", [&](const Record& row) { return readActivityLevel(row, tables.level); });

    requireEveryLevel(file, tables);
    return DataLevel(std::move(tables));
}

} // namespace orbilune
