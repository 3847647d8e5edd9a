/*
 * Builds the JSON text of a UserData through a set of encode overloads, one for each kind of part,
 * which encodeProfile assembles into a single object. The field names and nesting mirror what the
 * readers in decodeProfile look up, so a change here needs its counterpart there. Optional fields
 * are written only when they hold a value, and unknown keys kept from an earlier load are put back
 * into their items.
 */
#include "profile/ProfileJson.h"

#include <nlohmann/json.hpp>

namespace orbilune {

using nlohmann::json;

namespace {

json encode(const ExtraKeys& extras)
{
    // Starting from an explicit object makes an empty map come out as an empty object; a default
    // json would be null.
    json object = json::object();
    for (const auto& [key, text] : extras)
        object[key] = json::parse(text);
    return object;
}

json encode(const DepotItem& item)
{
    // The extras go in first, so that update lets the known fields win if a key occurs in both.
    json object = encode(item.extras);
    object.update({{"uuid", item.uuid}, {"id", item.id}});
    return object;
}

json encode(const EquipmentItem& item)
{
    json object = encode(item.extras);
    object.update({{"uuid", item.uuid},
                   {"id", item.id},
                   {"level", item.level},
                   {"experience", item.experience},
                   {"attack", item.attack},
                   {"tag", item.tag}});
    // Tests presence, not the flag itself: a stored false is written as false, and an item without
    // the flag gets no key.
    if (item.isFlush)
        object["isFlush"] = *item.isFlush;
    return object;
}

template <class Item>
json encode(const ItemMap<Item>& items)
{
    json object = json::object();
    // Overload resolution picks the encoder by item type, so equipment gets its level and
    // experience while resources and materials get only uuid, id and extras.
    for (const auto& [uuid, item] : items)
        object[uuid] = encode(item);
    return object;
}

json encode(const Depot& depot)
{
    return {{"equipment", encode(depot.equipment)},
            {"resource", encode(depot.resource)},
            {"material", encode(depot.material)}};
}

json encode(const WornItems& worn)
{
    return {{"body", encode(worn.body)},
            {"armor", encode(worn.armor)},
            {"wingman", encode(worn.wingman)},
            {"weapon", encode(worn.weapon)}};
}

json encode(const std::vector<LevelRecord>& levels)
{
    json list = json::array();
    for (const LevelRecord& level : levels) {
        json object = {{"star", level.star}, {"time", level.time}};
        // A total of 0 is still written, because the test asks whether there is a value. An absent
        // one stays absent after a round trip.
        if (level.total)
            object["total"] = *level.total;
        if (level.state)
            object["state"] = *level.state;
        list.push_back(std::move(object));
    }
    return list;
}

json encode(const Date& date)
{
    return {{"year", date.year}, {"month", date.month}, {"day", date.day}};
}

json encode(const engine::DateTime& time)
{
    // The date fields sit beside the time fields in one flat object, as readDateTime expects.
    return {{"year", time.year}, {"month", time.month}, {"day", time.day},
            {"hour", time.hour}, {"min", time.min},     {"sec", time.sec}};
}

json encode(const WinCounter& wins)
{
    return {{"num", wins.num}, {"isFinish1", wins.isFinish1}, {"isFinish3", wins.isFinish3}};
}

json encode(const TaskRecord& task)
{
    return {
        {"task1", task.task1},           {"task2", task.task2},
        {"task3", task.task3},           {"task41", task.task41},
        {"task42", task.task42},         {"task43", task.task43},
        {"task44", task.task44},         {"task45", task.task45},
        {"task51", encode(task.task51)}, {"task52", encode(task.task52)},
        {"task53", encode(task.task53)},
    };
}

} // namespace

std::string encodeProfile(const UserData& data)
{
    const json object = {
        {"boomNum", data.boomNum},
        {"depotCapacity", data.depotCapacity},
        {"diamond", data.diamond},
        {"energy", data.energy},
        {"isFirstPass", data.isFirstPass},
        {"protectNum", data.protectNum},
        {"levels", encode(data.levels)},
        {"daily", encode(data.daily)},
        {"energyUpdate", encode(data.energyUpdate)},
        {"task", encode(data.task)},
        {"prop", encode(data.prop)},
        {"depot", encode(data.depot)},
        {"illustrations", data.illustrations},
    };
    // With no indent the text is compact and starts directly with its opening brace, which
    // withCommit depends on. Equal profiles give equal texts, so ProfileFile can compare them as
    // strings.
    return object.dump();
}

} // namespace orbilune
