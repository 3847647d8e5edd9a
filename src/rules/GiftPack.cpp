#include "rules/GiftPack.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

namespace orbilune {

namespace {

EquipmentItem giftedPiece(const DataTables& tables, int id)
{
    const PlayerEquipRow row = tables.dataProp.getPlayerEquip(id).value();
    return {.id = id, .level = row.buyLevel, .attack = row.attackWhenBought(), .isFlush = false};
}

} // namespace

void grantGiftPack(DataUser& user)
{
    for (const auto [itemCode, count] : giftPack) {
        if (itemCode == bombCode)
            user.increaseBoomNum(count);
        else if (itemCode == shieldCode)
            user.increaseProtectNum(count);
        else
            user.addEquipment(giftedPiece(user.tables(), equipmentIdOfCode(itemCode)));
    }
    user.flushJson();
}

} // namespace orbilune
