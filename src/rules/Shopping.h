#pragma once

#include "data/DataProp.h"

namespace orbilune {

class DataUser;
struct EquipmentItem;

/// A new piece, at the level at which it is sold.
EquipmentItem boughtPiece(const DataProp& dataProp, int id);

/// The shop's goods in their order, up to the first gap in the table. A row that names no item is
/// left out.
std::vector<ShopRow> goodsOnSale(const DataProp& dataProp);

/// Gives the player one of a good, equipment at the level at which it is sold, and writes the
/// profile. The caller takes the price.
void grantGood(DataUser& dataUser, int itemCode);

} // namespace orbilune
