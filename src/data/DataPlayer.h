#pragma once

#include "data/Table.h"
#include "data/WeaponSet.h"

#include <array>
#include <utility>

namespace orbilune {

/// The beam of a fire level.
struct LaserDef {
    std::string texture;
    double x = 0; ///< Where the beam's foot stands, from the unit that fires it.
    double y = 0;
    double scaleX = 1;
    double attack = 0;
    int quantity = 1; ///< Frames of its animation.
};

struct FireLevel : WeaponSet {
    double bulletQuantity = 0; ///< Hits per second, over which an item's attack is spread.
    std::optional<LaserDef> laser;
};

/// Fire levels 1 to 4, then the berserk level.
using FireLevels = std::array<FireLevel, 5>;

/// What a skill does, and what its parameters mean.
enum class SkillKind {
    sharp,         ///< A beam held on one target grows by parameter1 a step, up to parameter2.
    superBullet,   ///< With the chance parameter1 a bullet hits parameter2 times as hard.
    killMoreEnemy, ///< With the chance parameter1 a bullet survives a hit.
    protect,       ///< The fraction parameter1 is taken off every hit on the fighter.
    brave,         ///< With the chance parameter1 a hit raises the fire level.
};

struct SkillRow {
    std::string skillName;
    SkillKind kind = SkillKind::sharp; ///< Follows from the name.
    int skillLevel = 1;
    std::string description;
    double parameter1 = 0;
    std::optional<double> parameter2; ///< Present for `sharp` and `superBullet`.
};

/// What the fighter fires, by the family index of its equipment, and the skills.
class DataPlayer {
public:
    struct Tables {
        Table<FireLevels> body;
        Table<FireLevels> wingman;
        Table<FireLevels> weapons;
        Table<SkillRow> skill;
    };

    DataPlayer() = default;
    explicit DataPlayer(Tables tables) : tables_(std::move(tables)) {}

    std::optional<FireLevels> getBody(int index) const { return copyOfRow(tables_.body, index); }
    std::optional<FireLevels> getWingman(int index) const
    {
        return copyOfRow(tables_.wingman, index);
    }
    std::optional<FireLevels> getWeapons(int index) const
    {
        return copyOfRow(tables_.weapons, index);
    }
    std::optional<SkillRow> getSkill(int id) const { return copyOfRow(tables_.skill, id); }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
