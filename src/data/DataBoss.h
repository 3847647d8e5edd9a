#pragma once

#include "data/ItemIds.h"
#include "data/Table.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace orbilune {

struct BossWeaponPart {
    std::string name;
    bool isLock = false;
    std::map<int, int> id; ///< The part's id by the id of the boss that carries it.
    std::vector<std::string> hits;
    std::vector<std::string> changes;
};

/// The weapon parts of a boss model's first and second phase.
using BossWeaponParts = std::array<std::vector<BossWeaponPart>, 2>;

/// How many of each of the `starKinds` a boss leaves.
using BossStars = std::array<int, starKinds.size()>;

class DataBoss {
public:
    struct Tables {
        Table<BossStars> rewardData;
        Table<BossWeaponParts> wData;
    };

    DataBoss() = default;
    explicit DataBoss(Tables tables) : tables_(std::move(tables)) {}

    /// The stars of `kind` left by the boss that has `bossId` at its final death. It is 0 for any
    /// other id, and for a kind that is not a star.
    int dataRewardData(int bossId, RewardKind kind) const;

    std::optional<BossWeaponParts> getWData(int model) const
    {
        return copyOfRow(tables_.wData, model);
    }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
