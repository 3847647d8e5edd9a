/*
 * Puts a commit record into a profile's JSON text and gets it back out. withCommit splices the
 * record in as text, without parsing the profile, and readCommit parses only as much as it needs
 * and passes the record to decodeCommit. A missing record and a damaged one are told apart, so
 * that the caller reports only the second.
 */
#include "profile/SaveCommit.h"

#include "profile/UserData.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace orbilune {

using nlohmann::json;

namespace {

constexpr std::string_view recordKey = "commit";

std::optional<engine::KeyValueStore::Value> storedValue(const json& value)
{
    using Limits = std::numeric_limits<int>;
    // Integers outside the range of int and fractions such as 1.5 give nothing, which makes
    // decodeCommit reject the record.
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer() && value >= Limits::min() && value <= Limits::max())
        return value.get<int>();
    return std::nullopt;
}

std::optional<SaveCommit> decodeCommit(const json& record)
{
    const auto generation = record.is_object() ? record.find("generation") : record.end();
    const auto store = record.is_object() ? record.find("store") : record.end();
    // The tests against end come first because the iterators may not be dereferenced otherwise.
    if (generation == record.end() || !generation->is_number_integer() || *generation < 1 ||
        *generation > maxCount || store == record.end() || !store->is_object())
        return std::nullopt;

    SaveCommit commit{.generation = generation->get<int>()};
    for (const auto& [key, value] : store->items()) {
        const auto entry = storedValue(value);
        // One unusable entry rejects the whole record, so a store is not restored in part.
        if (!entry)
            return std::nullopt;
        commit.store.emplace(key, *entry);
    }
    return commit;
}

} // namespace

std::string withCommit(std::string_view profileText, const SaveCommit& commit)
{
    json store = json::object();
    for (const auto& [key, value] : commit.store)
        store[key] = std::visit([](auto held) { return json(held); }, value);
    const json record = {{"generation", commit.generation}, {"store", std::move(store)}};

    // The profile's text is one JSON object; the record becomes its first member.
    std::string text = "{\"" + std::string(recordKey) + "\":" + record.dump();
    // Drops the profile's opening brace, as the new text has its own. What is left of an empty
    // object is just the closing brace, and a comma before that would be invalid JSON.
    const std::string_view fields = profileText.substr(1);
    if (fields != "}")
        text += ',';
    text += fields;
    return text;
}

CommitReading readCommit(std::string_view text)
{
    // Only the record is kept as the text is read: a large depot is not built a second time.
    const auto onlyTheRecord = [](int depth, json::parse_event_t event, const json& parsed) {
        // Refusing a key at depth 1 discards its value too. Deeper keys pass, so the record's own
        // contents survive.
        return depth != 1 || event != json::parse_event_t::key || parsed == recordKey;
    };
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so yields an empty reading.
    const json document = json::parse(text, onlyTheRecord, false);
    if (!document.is_object() || !document.contains(recordKey))
        return {};

    std::optional<SaveCommit> commit = decodeCommit(document[recordKey]);
    return {.commit = commit, .isDamaged = !commit};
}

} // namespace orbilune
