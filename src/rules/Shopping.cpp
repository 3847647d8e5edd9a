/*
 * Lists what the shop offers and hands over one unit of a chosen good. The item code alone decides
 * which part of the profile receives it, and no balance is checked or changed here.
 */
#include "rules/Shopping.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

namespace orbilune {

EquipmentItem boughtPiece(const DataProp& dataProp, int id)
{
    // An id without a row makes `value` throw, so callers pass ids that the table holds.
    const PlayerEquipRow row = dataProp.getPlayerEquip(id).value();
    return {.id = id, .level = row.buyLevel, .attack = row.attackWhenBought()};
}

std::vector<ShopRow> goodsOnSale(const DataProp& dataProp)
{
    std::vector<ShopRow> goods;
    // Rows are asked for from 1 upwards until one is missing: with rows 1, 2 and 4, the last is
    // never reached.
    for (int index = 1; const auto good = dataProp.getShop(index); ++index) {
        if (itemKind(good->goodsID) != ItemKind::none)
            goods.push_back(*good);
    }
    return goods;
}

void grantGood(DataUser& dataUser, int itemCode)
{
    constexpr bool save = true;
    switch (itemKind(itemCode)) {
    case ItemKind::material:
        dataUser.addMaterial(itemCode);
        break;
    case ItemKind::resource:
        dataUser.addResource(itemCode);
        break;
    case ItemKind::equipment:
        dataUser.addEquipment(boughtPiece(dataUser.tables().dataProp, equipmentIdOfCode(itemCode)));
        break;
    case ItemKind::bomb:
        dataUser.increaseBoomNum(1, save);
        break;
    case ItemKind::shield:
        dataUser.increaseProtectNum(1, save);
        break;
    // Such a code gives nothing, and the caller is not told.
    case ItemKind::none:
        break;
    }
}

} // namespace orbilune
