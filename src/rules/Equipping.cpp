/*
 * Swaps the contents of a depot piece and the worn piece of its slot, while fields such as uuid
 * and tag stay with their record.
 */
#include "rules/Equipping.h"

#include "profile/DataUser.h"

namespace orbilune {

void equip(DataUser& dataUser, const LiveEquipment& piece)
{
    EquipmentItem& stored = *piece;
    // The slot comes from the stored id, so it must be found before the swap.
    EquipmentItem& worn = *dataUser.getWorn(slotOf(stored.id));
    std::swap(stored.id, worn.id);
    std::swap(stored.level, worn.level);
    std::swap(stored.experience, worn.experience);
    std::swap(stored.attack, worn.attack);
    dataUser.writePlayerData2File();
}

} // namespace orbilune
