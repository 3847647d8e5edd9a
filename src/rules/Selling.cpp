/*
 * Prices a set of depot items from the data tables and trades them for diamonds.
 */
#include "rules/Selling.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

namespace orbilune {

int saleValue(const DataUser& dataUser, const Sale& sale)
{
    const Depot& depot = dataUser.getDepot();
    const DataProp::Tables& rows = dataUser.tables().dataProp.tables();
    int value = 0;
    for (const std::string& uuid : sale) {
        // Equipment and resources are kept apart in the depot, and the uuid alone does not tell
        // which it names, so both are searched.
        if (depot.equipment.contains(uuid))
            value += rows.playerEquip.at(depot.equipment.at(uuid).id).sell;
        else if (depot.resource.contains(uuid))
            value += rows.prop.at(depot.resource.at(uuid).id).sell;
    }
    return value;
}

void sell(DataUser& dataUser, const Sale& sale)
{
    // The value must be worked out before the items go, because it is looked up through the
    // depot's own entries.
    dataUser.increaseDiamond(saleValue(dataUser, sale));
    for (const std::string& uuid : sale) {
        dataUser.sellEquipment(uuid);
        dataUser.sellResource(uuid);
    }
    dataUser.writePlayerData2File();
}

} // namespace orbilune
