/*
 * Goes through the gift pack and adds each entry to the player's bombs, shields or equipment, with
 * one flush after the last.
 */
#include "rules/GiftPack.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"
#include "rules/Shopping.h"

namespace orbilune {

namespace {

EquipmentItem giftedPiece(const DataTables& tables, int id)
{
    EquipmentItem piece = boughtPiece(tables.dataProp, id);
    // Overrides whatever boughtPiece has set for a purchase.
    piece.isFlush = false;
    return piece;
}

} // namespace

void grantGiftPack(DataUser& user)
{
    for (const auto [itemCode, count] : giftPack) {
        // An entry that is neither bombs nor shields must be equipment, since its code is turned
        // into an equipment id.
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
