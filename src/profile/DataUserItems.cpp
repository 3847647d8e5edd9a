// The operations of DataUser on the worn pieces, the depot and the collection book.

#include "data/DataTables.h"
#include "profile/DataUser.h"

#include <algorithm>
#include <functional>

namespace orbilune {

namespace {

// Points at a whole map entry, so a list can hand on both the uuid that keys an item and the item
// itself. It holds only as long as that entry stays in the map.
template <class Item>
using Stored = const typename ItemMap<Item>::value_type*;

/// The items, by the quality of their rows. Equal qualities go by id, so that like items stand
/// together.
template <class Item, class Row>
std::vector<Stored<Item>> bestFirst(const ItemMap<Item>& items, const Table<Row>& rows,
                                    const std::function<bool(int id)>& isWanted = {})
{
    struct Entry {
        int quality;
        int id;
        Stored<Item> item;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const auto& stored : items) {
        // An item whose id has no row in the table is left out of the list, yet it stays in the
        // depot and `getPropCount` still counts it. With no `isWanted`, each item that has a row
        // is taken.
        const int id = stored.second.id;
        const auto row = rows.find(id);
        if (row != rows.end() && (!isWanted || isWanted(id)))
            entries.push_back({row->second.quality, id, &stored});
    }
    // Negating the quality puts the highest first while ids still ascend. Pieces of (quality, id)
    // (1, 2), (3, 7) and (3, 5) get the keys (-1, 2), (-3, 7) and (-3, 5), and come out as ids 5,
    // 7, 2. Items with the same id keep the map's order.
    std::ranges::stable_sort(
        entries, {}, [](const Entry& entry) { return std::pair(-entry.quality, entry.id); });

    std::vector<Stored<Item>> list;
    list.reserve(entries.size());
    for (const Entry& entry : entries)
        list.push_back(entry.item);
    return list;
}

// Takes the map as mutable because the handles reach back into it by uuid; the entries in the list
// serve only for their keys.
template <class Item>
std::vector<Live<Item>> handlesTo(ItemMap<Item>& items, const std::vector<Stored<Item>>& list)
{
    std::vector<Live<Item>> handles;
    handles.reserve(list.size());
    for (const Stored<Item> stored : list)
        handles.emplace_back(items, stored->first);
    return handles;
}

// `Item` has to be named at the call, since it cannot be deduced through the nested type behind
// `Stored`.
template <class Item>
std::vector<const Item*> itemsOf(const std::vector<Stored<Item>>& list)
{
    std::vector<const Item*> items;
    items.reserve(list.size());
    for (const Stored<Item> stored : list)
        items.push_back(&stored->second);
    return items;
}

} // namespace

/// Notes the uuids in use, and gives one to each worn piece that has none.
void DataUser::settleUuids()
{
    // Every uuid already in the profile is noted before a new one is drawn, so that a worn piece
    // cannot be given one that a depot item holds.
    const auto note = [this](const auto& items) {
        for (const auto& [uuid, item] : items)
            usedUuids_.insert(uuid);
    };
    note(user_data.depot.equipment);
    note(user_data.depot.resource);
    note(user_data.depot.material);
    for (const Slot slot : allSlots)
        usedUuids_.insert(user_data.prop[slot].uuid);

    for (const Slot slot : allSlots) {
        if (std::string& uuid = user_data.prop[slot].uuid; uuid.empty())
            uuid = newUuid();
    }
}

std::string DataUser::newUuid()
{
    std::string uuid = uuidSource_.uuid();
    // The insertion is both the test and the reservation: it fails for a uuid already noted, and
    // otherwise notes it at once, so two calls in a row cannot return the same one.
    while (!usedUuids_.insert(uuid).second)
        uuid = uuidSource_.uuid();
    return uuid;
}

// The worn record's other fields stay as they were, the depot is not touched and nothing is saved,
// so the caller writes the profile afterwards.
void DataUser::setWorn(Slot slot, const EquipmentItem& piece)
{
    EquipmentItem& worn = user_data.prop[slot];
    worn.uuid = piece.uuid;
    worn.id = piece.id;
    worn.level = piece.level;
    worn.experience = piece.experience;
}

int DataUser::getMaxLevel() const
{
    // The floor is 1, even if every piece has a lower level.
    int highest = 1;
    for (const Slot slot : allSlots)
        highest = std::max(highest, user_data.prop[slot].level);
    for (const auto& [uuid, piece] : user_data.depot.equipment)
        highest = std::max(highest, piece.level);
    return highest;
}

int DataUser::getPropCount() const
{
    return static_cast<int>(user_data.depot.equipment.size() + user_data.depot.resource.size());
}

std::vector<const EquipmentItem*> DataUser::depotEquipmentInOrder() const
{
    return itemsOf<EquipmentItem>(
        bestFirst(user_data.depot.equipment, tables_.dataProp.tables().playerEquip));
}

std::vector<const DepotItem*> DataUser::depotResourcesInOrder() const
{
    return itemsOf<DepotItem>(bestFirst(user_data.depot.resource, tables_.dataProp.tables().prop));
}

std::vector<LiveEquipment> DataUser::getDepotEquiment()
{
    return handlesTo(user_data.depot.equipment,
                     bestFirst(user_data.depot.equipment, tables_.dataProp.tables().playerEquip));
}

std::vector<LiveDepotItem> DataUser::getDepotResource()
{
    return handlesTo(user_data.depot.resource,
                     bestFirst(user_data.depot.resource, tables_.dataProp.tables().prop));
}

std::vector<LiveDepotItem> DataUser::getDepotMaterial()
{
    return handlesTo(user_data.depot.material,
                     bestFirst(user_data.depot.material, tables_.dataProp.tables().prop));
}

std::vector<LiveEquipment> DataUser::getAll(Slot slot, bool withEquipped)
{
    std::vector<LiveEquipment> pieces =
        handlesTo(user_data.depot.equipment,
                  bestFirst(user_data.depot.equipment, tables_.dataProp.tables().playerEquip,
                            [slot](int id) { return slotOf(id) == slot; }));
    // The worn piece goes in after the sorting, so it leads whatever its quality.
    if (withEquipped)
        pieces.insert(pieces.begin(), getWorn(slot));
    return pieces;
}

void DataUser::addEquipment(EquipmentItem piece)
{
    if (piece.id == 0)
        return;

    // Both are read before the piece is moved away. Whether `isFlush` is set decides, not its
    // value: whoever adds such pieces writes the profile once they are all in.
    const int id = piece.id;
    const bool isOfABatch = piece.isFlush.has_value();
    putInDepot(std::move(piece));
    markOwned(id);
    if (!isOfABatch)
        writePlayerData2File();
}

void DataUser::addResource(int id)
{
    if (id == 0)
        return;
    gift_addResource(id);
    writePlayerData2File();
}

void DataUser::addMaterial(int id)
{
    if (id == 0)
        return;
    gift_addMaterial(id);
    writePlayerData2File();
}

void DataUser::gift_addEquipment(EquipmentItem piece)
{
    // An id without a row throws here, before the depot has changed.
    const PlayerEquipRow row = tables_.dataProp.getPlayerEquip(piece.id).value();
    piece.level = row.minLevel;
    piece.attack = row.initAttack;
    putInDepot(std::move(piece));
}

void DataUser::gift_addResource(int id)
{
    putInDepot(user_data.depot.resource, id);
}

void DataUser::gift_addMaterial(int id)
{
    putInDepot(user_data.depot.material, id);
}

void DataUser::gift_updateEquimnet(const std::string& oldUuid, EquipmentItem piece)
{
    sellEquipment(oldUuid);
    // The uuid is noted, as those from `newUuid` are, so it will not be drawn later. If it was
    // noted already, `insert` gives the existing entry. Unlike `putInDepot`, this keeps the
    // piece's experience and tag.
    const std::string& uuid = *usedUuids_.insert(piece.uuid).first;
    user_data.depot.equipment[uuid] = std::move(piece);
}

void DataUser::putInDepot(EquipmentItem piece)
{
    // Whatever uuid the piece came with is replaced, so adding the same piece twice makes two
    // entries. The map's key and the item's own uuid must stay equal.
    piece.uuid = newUuid();
    piece.experience = 0;
    piece.tag = EquipmentTag::inDepot;
    user_data.depot.equipment[piece.uuid] = piece;
}

void DataUser::putInDepot(ItemMap<DepotItem>& items, int id)
{
    const std::string uuid = newUuid();
    items[uuid] = {.uuid = uuid, .id = id};
}

void DataUser::setIllustration(int id, CollectionState state)
{
    // Ids count from 1, so id 5 is entry 4. The state is set before the callback runs, so a
    // listener that reads the book finds the reward open.
    user_data.illustrations.at(id - 1) = state;
    if (state == CollectionState::rewardOpen && onCollectionRewardOpened)
        onCollectionRewardOpened();
}

void DataUser::markOwned(int id)
{
    // Another piece of a known id changes nothing, so a reward opens once and the callback is not
    // repeated.
    if (getIllustration(id) == CollectionState::neverOwned)
        setIllustration(id, CollectionState::rewardOpen);
}

} // namespace orbilune
