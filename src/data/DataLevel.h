#pragma once

#include "data/ItemIds.h"
#include "data/Table.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace orbilune {

struct SpawnEntry {
    int enemyID = 0;
    int positionID = 0;
    int time = 0; ///< Frames after the start of its wave.

    bool operator==(const SpawnEntry&) const = default;
};

/// The waves of a special block carry neither factor.
struct Wave {
    std::optional<double> hpFactor;
    std::optional<double> bulletAttackFactor;
    std::vector<SpawnEntry> entries; ///< Not sorted by time.
};

struct LevelRow {
    int sceneID = 1;
    std::vector<Wave> waves;
};

/// One chance of an item when a map level is won.
struct LevelDropEntry {
    int propID = 0; ///< An item code.
    double propProbability = 0;
};

/// The briefing and the awards of a map level.
struct LevelInfoRow {
    std::string name;
    std::string information;
    int engine = 0; ///< The energy that a win costs.
    int enemyPower = 0;
    int timeLimit = 0; ///< Wins allowed a day.
    int condition = 0; ///< Stars needed to open the level.
    int reward = 0;
    int leaveLimit = 0; ///< The most drops that a win grants.
    std::optional<std::string> bossInfo;
    std::optional<std::string> bossTexture; ///< Present when the level has the boss briefing.
    std::vector<LevelDropEntry> prop;
};

/// A level's plan of scripted pick-ups.
struct LevelLeaveRow {
    std::array<int, allRewardKinds.size()> props{};

    /// The key of the LeaveChildRow that plans the pick-ups of `kind`.
    int prop(RewardKind kind) const { return props.at(static_cast<std::size_t>(kind) - 1); }
};

/// `num` pick-ups, dropped in batches of `min` to `max`.
struct LeaveChildRow {
    int num = 0;
    int min = 0;
    int max = 0;
};

struct SpecialWaveRow {
    std::optional<int> time; ///< Frames between the enemies of one file.
    double probability = 0;
    double probability1 = 0;
    double probability2 = 0; ///< The chance that the block is put into a battle.
    std::vector<Wave> wave;
};

struct ReinforcementChoice {
    int enemy = 0;
    int num = 0;
};

struct ReinforcementBurst {
    double rate = 0; ///< Seconds between bursts.
    std::vector<ReinforcementChoice> choices;
};

/// Bursts by the number of the wave, counted from 1 after a special block has been inserted.
using RWaveRow = std::map<int, ReinforcementBurst>;

struct ActivityRewardEntry {
    int rewardID = 0; ///< An item code.
    double probability = 0;
};

struct ActivityLevelRow {
    int levelID = 0;
    int engine = 0;
    int enemyPower = 0;
    int playerPower = 0;
    double showProbability = 0;
    std::vector<ActivityRewardEntry> reward;
};

/// The levels. Ids are level ids, except where a getter says otherwise.
class DataLevel {
public:
    struct Tables {
        Table<LevelRow> level;
        Table<LevelInfoRow> levelInfo;
        Table<LevelLeaveRow> levelLeave;
        Table<LeaveChildRow> leaveChild;
        Table<SpecialWaveRow> specialWave;
        Table<RWaveRow> rWave;
        Table<ActivityLevelRow> activityLevel;
    };

    DataLevel() = default;
    explicit DataLevel(Tables tables) : tables_(std::move(tables)) {}

    std::optional<LevelRow> getLevel(int id) const { return copyOfRow(tables_.level, id); }
    std::optional<LevelInfoRow> getLevelInfo(int id) const
    {
        return copyOfRow(tables_.levelInfo, id);
    }
    std::optional<LevelLeaveRow> getLevelLeave(int id) const
    {
        return copyOfRow(tables_.levelLeave, id);
    }

    /// `key` is a value of a LevelLeaveRow.
    std::optional<LeaveChildRow> getLeaveChild(int key) const
    {
        return copyOfRow(tables_.leaveChild, key);
    }

    std::optional<SpecialWaveRow> getSpecialWave(int id) const
    {
        return copyOfRow(tables_.specialWave, id);
    }
    std::optional<RWaveRow> getRWave(int id) const { return copyOfRow(tables_.rWave, id); }

    /// `row` is (panel - 1) x 3 + difficulty.
    std::optional<ActivityLevelRow> getActivityLevel(int row) const
    {
        return copyOfRow(tables_.activityLevel, row);
    }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
