#pragma once

#include "data/ItemIds.h"
#include "data/Table.h"
#include "data/WeaponSet.h"

#include <utility>

namespace orbilune {

/// A rectangle to patrol: left x1, top y1, right x2, bottom y2.
struct RegionRow {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

/// A spawn point.
struct PositionRow {
    double x = 0;
    double y = 0;
};

/// An exhaust jet, placed from the body's centre in the body's own units.
struct JetDef {
    std::string texture;
    double x = 0;
    double y = 0;
    double angle = 0;
};

/// Frame names, without their ".png".
struct EnemyTexture {
    std::string texture;
    std::vector<JetDef> jets;
};

enum class TraceShape { rectangle = 1, triangleApexUp, triangleApexDown, bounce, straight, path };

struct Trace {
    TraceShape shape = TraceShape::straight;
    double distance = 0; ///< How far a patrol keeps from its region's edges.
    double angle = 0;    ///< The heading of a straight flight.
    int type = 0;        ///< The number of a path.

    bool staysInRegion() const { return shape <= TraceShape::bounce; }
};

/// Where the guns of the weapon set `id` sit on an enemy.
struct WeaponMount {
    int id = 0;
    double x = 0;
    double y = 0;
};

/// One chance of a pick-up at an enemy's death.
struct LeaveEntry {
    RewardKind rewardID = RewardKind::R_STAR1;
    double rewardProbability = 0;
};

struct EnemyLaserDef {
    std::string texture;
    int quantity = 1; ///< Frames of the beam's animation.
    double scaleX = 1;
    double attack = 0;
    double x = 0;
    double y = 0;
    int firstShootTime = 0; ///< Frames before the first warning.
    int shootFrequence = 0; ///< Frames from the end of a beam to the next warning.
    int delay = 0;          ///< Frames that a beam lasts.
};

/// One enemy, or one phase of a boss.
struct EnemyRow {
    EnemyTexture texture;
    bool isFlippedY = false;
    int hpBar = 0;
    double scale = 1;
    double hp = 0;
    std::optional<double> rate; ///< Cruising speed; only a path follower goes without.
    std::optional<double> initRate;
    std::optional<int> initTime; ///< Frames from `initRate` to `rate`, or of the whole path.
    Trace trace;
    std::optional<int> regionID; ///< Present whenever the trace stays in a region.
    double attack = 0;           ///< The damage of a collision.
    bool isDisappear = false;    ///< Its bullets fade when it dies.
    std::vector<LeaveEntry> leave;
    std::vector<WeaponMount> weapon;
    std::vector<EnemyLaserDef> laser;
};

/// What the enemies are, what they fire, where they appear and where they patrol.
class DataEnemy {
public:
    struct Tables {
        Table<EnemyRow> enemy;
        Table<WeaponSet> weaponSet;
        Table<RegionRow> region;
        Table<PositionRow> position;
    };

    DataEnemy() = default;
    explicit DataEnemy(Tables tables) : tables_(std::move(tables)) {}

    std::optional<EnemyRow> getEnemy(int id) const { return copyOfRow(tables_.enemy, id); }
    std::optional<WeaponSet> getWeaponSet(int id) const { return copyOfRow(tables_.weaponSet, id); }
    std::optional<RegionRow> getRegion(int id) const { return copyOfRow(tables_.region, id); }
    std::optional<PositionRow> getPosition(int id) const { return copyOfRow(tables_.position, id); }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
