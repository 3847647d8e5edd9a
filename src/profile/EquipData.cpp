/*
 * Joins an equipment item with its table row and skill into one self-contained EquipData.
 */
#include "profile/EquipData.h"

#include "data/DataTables.h"

namespace orbilune {

EquipData equipDataOf(const EquipmentItem& item, const DataTables& tables)
{
    const PlayerEquipRow row = tables.dataProp.getPlayerEquip(item.id).value();
    // Both attack figures are worked out by the row, one at the item's level and one at the top
    // level; item.attack is not consulted.
    return {
        .uuid = item.uuid,
        .id = item.id,
        .level = item.level,
        .experience = item.experience,
        .attack = row.attackAt(item.level),
        .maxLevel = row.maxLevel,
        .minLevel = row.minLevel,
        .maxAttack = row.attackAt(row.maxLevel),
        .quality = row.quality,
        .describe = row.describe,
        .name = row.name,
        .type = row.type,
        .skill = tables.dataPlayer.getSkill(row.skillId),
    };
}

} // namespace orbilune
