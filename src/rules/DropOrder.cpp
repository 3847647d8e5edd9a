/*
 * Orders item codes by the quality found in the item tables, and picks the drops that a briefing
 * announces.
 */
#include "rules/DropOrder.h"

#include "data/DataLevel.h"
#include "data/DataProp.h"

namespace orbilune {
namespace {

int qualityOf(int itemCode, const DataProp& dataProp)
{
    // Equipment is looked up by id in a table of its own. A code without a row makes value()
    // throw.
    if (itemKind(itemCode) == ItemKind::equipment)
        return dataProp.getPlayerEquip(equipmentIdOfCode(itemCode)).value().quality;
    return dataProp.getProp(itemCode).value().quality;
}

} // namespace

void orderByQuality(std::vector<int>& itemCodes, const DataProp& dataProp)
{
    // Written out, because a library's sort leaves the order of equals to the platform.
    for (auto place = itemCodes.begin(); place != itemCodes.end(); ++place) {
        for (auto later = place + 1; later != itemCodes.end(); ++later) {
            // Equal qualities are not swapped with each other, yet may still change places: A and
            // B of quality 1 before C of quality 2 end as C, B, A.
            if (qualityOf(*place, dataProp) < qualityOf(*later, dataProp))
                std::iter_swap(place, later);
        }
    }
}

std::vector<int> announcedDrops(const LevelInfoRow& level, const DataProp& dataProp)
{
    std::vector<int> itemCodes;
    for (const LevelDropEntry& drop : level.prop) {
        // A repeated code takes up no place. The choice follows the order of the table, so a
        // better drop further down stays out.
        if (itemCodes.size() < announcedDropCount &&
            std::ranges::count(itemCodes, drop.propID) == 0)
            itemCodes.push_back(drop.propID);
    }
    orderByQuality(itemCodes, dataProp);
    return itemCodes;
}

} // namespace orbilune
