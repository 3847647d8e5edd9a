/*
 * Turns saved JSON text into a UserData and notes the repairs it makes on the way. decodeProfile
 * parses the text, copies the parser's flaws into the repairs, then hands the document to
 * readProfile, which passes each section to its own reader. The readers write into a UserData that
 * already holds its defaults, so a field that is absent or of the wrong type generally keeps what
 * was there. The depot has to be read before the worn gear, because worn uuids are checked against
 * it.
 */
#include "data/DataTables.h"
#include "engine/platform/SavedJson.h"
#include "profile/ProfileJson.h"
#include "profile/SavedValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <set>

namespace orbilune {

namespace {

void readCount(const SavedValue& saved, int& count)
{
    saved.read(count, 0, maxCount);
}

// The date's type is left open so that readDateTime can share this code: both types have year,
// month and day.
void readDate(const SavedValue& saved, auto& date)
{
    // Any year that a clock can show: the calendar's arithmetic is in 64 bits.
    saved["year"].read(date.year, 0, std::numeric_limits<int>::max());
    // Zero passes for the month and the day as it does for the year, so an all-zero date is
    // accepted without a repair.
    saved["month"].read(date.month, 0, 12);
    saved["day"].read(date.day, 0, 31);
}

void readDateTime(const SavedValue& saved, engine::DateTime& time)
{
    readDate(saved, time);
    saved["hour"].read(time.hour, 0, 23);
    saved["min"].read(time.min, 0, 59);
    saved["sec"].read(time.sec, 0, 60); // A leap second.
}

/// A record's place is its level, so a broken one becomes an empty one and the rest stay put.
void readLevels(const SavedValue& saved, std::vector<LevelRecord>& levels)
{
    for (const SavedValue& element : saved.elements(mapLevelCount)) {
        // When the element is no object, this notes it and yields an absent value; the reads below
        // then find nothing and the new record keeps its defaults.
        const SavedValue record = element.object();
        LevelRecord& level = levels.emplace_back();
        record["star"].read(level.star, 0, maxStars);
        readCount(record["time"], level.time);
        record["total"].read(level.total, 0, maxCount);
        record["state"].read(level.state, -maxCount, maxCount);
    }
}

void readWins(const SavedValue& saved, WinCounter& wins)
{
    readCount(saved["num"], wins.num);
    saved["isFinish1"].read(wins.isFinish1);
    saved["isFinish3"].read(wins.isFinish3);
}

void readTasks(const SavedValue& saved, TaskRecord& task, const DataTask::Tables& tables)
{
    // The default that the task starts with is the low end of its range, and the high end lies as
    // many steps on as the chain has rows. With a default of 101 and 3 rows, 101 to 104 are
    // accepted.
    const auto readChain = [](const SavedValue& value, int& current, const Table<TaskRow>& chain) {
        const int first = current;
        value.read(current, first, first + static_cast<int>(chain.size()));
    };
    readChain(saved["task1"], task.task1, tables.task1);
    readChain(saved["task2"], task.task2, tables.task2);
    readChain(saved["task3"], task.task3, tables.task3);
    readCount(saved["task41"], task.task41);
    readCount(saved["task42"], task.task42);
    readCount(saved["task43"], task.task43);
    readCount(saved["task44"], task.task44);
    readCount(saved["task45"], task.task45);
    readWins(saved["task51"].object(), task.task51);
    readWins(saved["task52"].object(), task.task52);
    readWins(saved["task53"].object(), task.task53);
}

void readCollection(const SavedValue& saved, Collection& collection)
{
    auto state = collection.begin();
    // The list is cut to the collection's size, so the iterator cannot run past the end. A shorter
    // list leaves the remaining states at their defaults.
    for (const SavedValue& element : saved.elements(collection.size())) {
        // The current state goes in as the default, so an entry that is no number leaves it
        // unchanged.
        auto number = static_cast<int>(*state);
        element.read(number, 0, static_cast<int>(CollectionState::rewardTaken));
        *state++ = static_cast<CollectionState>(number);
    }
}

/// Reads the rest of a piece whose id and tag are settled.
void readPiece(const SavedValue& saved, EquipmentItem& piece, const DataProp& dataProp)
{
    // The id must have a row. Both callers test it with isEquipmentId before they come here.
    const PlayerEquipRow row = dataProp.getPlayerEquip(piece.id).value();
    // The lowest level of this piece replaces the general default of 1, which may lie outside the
    // row's range. The level has to be settled before the experience, whose limit is looked up by
    // it.
    piece.level = row.minLevel;
    saved["level"].read(piece.level, row.minLevel, row.maxLevel);

    // Advancing carries experience over to another quality, so any quality's full bar is possible.
    const int fullBar = std::ranges::max(dataProp.getUpgrade(piece.level).value().experiences);
    saved["experience"].read(piece.experience, 0, fullBar);
    saved["attack"].read(piece.attack, 0, maxCount);

    // A range of one value forces the stored tag to agree with the place the piece was found in.
    // For a piece in the depot, whose tag is 0, a stored 1 is reported and becomes 0.
    auto tag = static_cast<int>(piece.tag);
    saved["tag"].read(tag, tag, tag);

    // The flag isFlush is left out of the known keys on purpose. If it is a real flag, it moves
    // from the extras to its field below; if it is anything else, it stays among the extras and is
    // written back as it was.
    piece.extras = saved.extras({"uuid", "id", "level", "experience", "attack", "tag"});
    if (const SavedValue isFlush = saved["isFlush"]; isFlush.isFlag()) {
        isFlush.read(piece.isFlush.emplace());
        piece.extras.erase("isFlush");
    }
}

/// Fills a map of the depot with the entries whose ids `belong` there.
template <class Item>
void readItems(const SavedValue& saved, ItemMap<Item>& items, auto belongs, auto readRest)
{
    for (const std::string& uuid : saved.keys()) {
        const SavedValue entry = saved[uuid];
        // An entry that is no object has no id either, so it is dropped by the second test below.
        // An empty optional does not equal 0, so a missing id is not mistaken for the silent case.
        const std::optional<int> id = entry["id"].exactInt();
        if (id == 0) // Stands for no item, and is no damage.
            continue;
        if (!id || !belongs(*id)) {
            entry.noteRepair("is no item of this kind, and is dropped");
            continue;
        }

        // The whole item is replaced, so everything but the uuid and id starts from its default,
        // including the inDepot tag that readPiece relies on.
        Item& item = items[uuid] = {.uuid = uuid, .id = *id};
        readRest(entry, item);

        // Starting from the key means that a missing uuid counts as a match and is not reported.
        // The item keeps the key in either case, so the map's key and the item's uuid agree.
        std::string ownUuid = uuid;
        entry["uuid"].read(ownUuid);
        if (ownUuid != uuid)
            entry["uuid"].noteRepair("is set to the entry's key");
    }
}

void readDepot(const SavedValue& saved, Depot& depot, const DataProp& dataProp)
{
    // Builds a test for one kind of item. The kind is captured by value because the returned test
    // outlives the call that made it.
    const auto is = [](ItemKind kind) { return [kind](int id) { return itemKind(id) == kind; }; };
    const auto readProp = [](const SavedValue& entry, DepotItem& item) {
        item.extras = entry.extras({"uuid", "id"});
    };
    const auto readEquipment = [&](const SavedValue& entry, EquipmentItem& piece) {
        readPiece(entry, piece, dataProp);
    };
    readItems(saved["equipment"].object(), depot.equipment, isEquipmentId, readEquipment);
    readItems(saved["resource"].object(), depot.resource, is(ItemKind::resource), readProp);
    readItems(saved["material"].object(), depot.material, is(ItemKind::material), readProp);
}

void readWornPiece(const SavedValue& saved, EquipmentItem& piece, const DataProp& dataProp)
{
    // A missing id means the gear already in the slot. One that is present but not a whole number
    // becomes 0, the id that stands for no item.
    const int id = saved["id"].isPresent() ? saved["id"].exactInt().value_or(0) : piece.id;
    // The check comes before anything is written, so a rejected piece leaves the starting gear
    // complete rather than mixed with saved fields.
    if (!isEquipmentId(id) || slotOf(id) != slotOf(piece.id)) {
        saved.noteRepair("does not fit its slot, and gives way to the starting gear");
        return;
    }
    piece.id = id;
    saved["uuid"].read(piece.uuid);
    readPiece(saved, piece, dataProp);
}

void readWorn(const SavedValue& saved, UserData& data, const DataProp& dataProp)
{
    std::set<std::string> wornUuids;
    // Keeps uuids unique across the depot and the four slots. The slots are read in turn, so if
    // body and weapon share a uuid, body keeps it and weapon's is cleared. Empty uuids are not
    // compared, so several pieces may lack one.
    const auto read = [&](const SavedValue& slot, EquipmentItem& piece) {
        readWornPiece(slot.object(), piece, dataProp);
        if (piece.uuid.empty())
            return;
        if (data.depot.equipment.contains(piece.uuid) || !wornUuids.insert(piece.uuid).second) {
            slot["uuid"].noteRepair("is another piece's, and is drawn anew");
            piece.uuid.clear();
        }
    };
    read(saved["body"], data.prop.body);
    read(saved["armor"], data.prop.armor);
    read(saved["wingman"], data.prop.wingman);
    read(saved["weapon"], data.prop.weapon);
}

void readProfile(const SavedValue& saved, UserData& data, const DataTables& tables)
{
    readCount(saved["boomNum"], data.boomNum);
    readCount(saved["protectNum"], data.protectNum);
    readCount(saved["depotCapacity"], data.depotCapacity);
    saved["diamond"].read(data.diamond, 0, maxDiamonds);
    saved["energy"].read(data.energy, minEnergy, maxEnergy);
    saved["isFirstPass"].read(data.isFirstPass);
    readLevels(saved["levels"], data.levels);
    readDate(saved["daily"].object(), data.daily);
    readDateTime(saved["energyUpdate"].object(), data.energyUpdate);
    readTasks(saved["task"].object(), data.task, tables.dataTask.tables());
    // Must stay ahead of readWorn, which looks up each worn uuid in the finished depot.
    readDepot(saved["depot"].object(), data.depot, tables.dataProp);
    readWorn(saved["prop"].object(), data, tables.dataProp);
    readCollection(saved["illustrations"], data.illustrations);
}

} // namespace

std::optional<DecodedProfile> decodeProfile(std::string_view text, const DataTables& tables)
{
    nlohmann::json document;
    std::vector<engine::SavedJsonFlaw> flaws;
    if (!engine::readSavedJson(text, document, flaws) || !document.is_object())
        return std::nullopt;

    DecodedProfile profile;
    // The text's own flaws come first in the list, ahead of the repairs to single values. Their
    // places are joined with dots, the same form that SavedValue gives its paths.
    for (const engine::SavedJsonFlaw& flaw : flaws)
        profile.repairs.push_back(
            flaw.place.empty() ? "The text " + flaw.what
                               : fmt::format("{} {}", fmt::join(flaw.place, "."), flaw.what));
    readProfile(SavedValue(document, profile.repairs), profile.data, tables);
    return profile;
}

} // namespace orbilune
