#pragma once

#include "data/DataPlayer.h"
#include "profile/Items.h"

namespace orbilune {

struct DataTables;

/// A piece of equipment together with what the tables say of it. It is a copy: changing it changes
/// nothing in the profile.
struct EquipData {
    std::string uuid;
    int id = 0;
    int level = 1;
    double experience = 0;
    double attack = 0; ///< At its level; for an armor, the fighter's life.
    int maxLevel = 1;
    int minLevel = 1;
    double maxAttack = 0;
    int quality = 1;
    std::string describe;
    std::string name;
    int type = 1;
    std::optional<SkillRow> skill;
};

/// The item's id must have a row.
EquipData equipDataOf(const EquipmentItem& item, const DataTables& tables);

} // namespace orbilune
