/*
 * Parses JSON text and reads an object field by field, checking types and ranges. The typed
 * getters go through `field`, which answers null for an absent field, throws by way of `refuse`
 * for a wrong type, and notes the key in `asked_`. `finish` holds the object's keys against those
 * notes, so call it last. The reader keeps only a reference, so the object must outlive it.
 */
#include "engine/scene/JsonReader.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr int deepestNesting = 64;
constexpr double largestNumber = 1e6;

} // namespace

json parseJson(const std::string& text)
{
    // The callback runs while the text is being parsed, so deep nesting is refused before the
    // whole tree is built. Answering true keeps the value.
    return json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > deepestNesting)
            throw std::runtime_error("nested too deeply");
        return true;
    });
}

JsonReader::JsonReader(const json& object) : object_(object)
{
    if (!object.is_object())
        throw std::runtime_error(std::string("found ") + object.type_name() + " for an object");
}

void JsonReader::refuse(const std::string& key, const std::string& problem) const
{
    const auto name = object_.find("name");
    const std::string owner = name == object_.end() ? "" : " of " + name->dump();
    // For an object named "door" whose "x" is a text, `number` gives: "x" of "door" must be a
    // number.
    throw std::runtime_error("\"" + key + "\"" + owner + " " + problem);
}

const json* JsonReader::field(const std::string& key, bool (json::*hasType)() const,
                              const char* type)
{
    const auto found = object_.find(key);
    if (found == object_.end())
        return nullptr;
    if (!((*found).*hasType)())
        refuse(key, std::string("must be ") + type);
    // Only a read through here counts as asking; `has` alone does not.
    asked_.insert(key);
    return &*found;
}

double JsonReader::checkedNumber(const std::string& key, const json& value) const
{
    // The type is tested here as well, because `pair` passes in list elements that `field` has not
    // seen. The limit holds for both signs.
    if (!value.is_number() || std::abs(value.get<double>()) > largestNumber)
        refuse(key, "must hold numbers of at most a million");
    return value.get<double>();
}

std::optional<double> JsonReader::number(const std::string& key)
{
    const json* value = field(key, &json::is_number, "a number");
    return value ? std::optional(checkedNumber(key, *value)) : std::nullopt;
}

std::optional<std::string> JsonReader::text(const std::string& key)
{
    const json* value = field(key, &json::is_string, "a text");
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::string JsonReader::requiredText(const std::string& key)
{
    if (!has(key))
        refuse(key, "is missing");
    // The field is present by now, and a wrong type throws inside `text`, so there is a value to
    // take.
    return *text(key);
}

bool JsonReader::flag(const std::string& key)
{
    const json* value = field(key, &json::is_boolean, "true or false");
    return value && value->get<bool>();
}

std::optional<Color> JsonReader::color(const std::string& key)
{
    const std::optional<std::string> value = text(key);
    return value ? std::optional(parseColor(*value)) : std::nullopt;
}

std::optional<Vec2> JsonReader::pair(const std::string& key)
{
    if (!has(key))
        return std::nullopt;
    // The constant `[]` must not be given a missing key, hence the `has` above.
    if (object_[key].is_number())
        return Vec2(*number(key));

    const json& values = list(key);
    if (values.size() != 2)
        refuse(key, "must be two numbers");
    return Vec2{checkedNumber(key, values[0]), checkedNumber(key, values[1])};
}

const json& JsonReader::list(const std::string& key)
{
    // Static, so that the reference handed out for an absent field stays valid.
    static const json empty = json::array();
    const json* value = field(key, &json::is_array, "a list");
    return value ? *value : empty;
}

const json& JsonReader::object(const std::string& key)
{
    static const json empty = json::object();
    const json* value = field(key, &json::is_object, "an object");
    return value ? *value : empty;
}

void JsonReader::finish() const
{
    for (const auto& [key, value] : object_.items()) {
        if (!asked_.contains(key))
            refuse(key, "is not a field of this kind of object");
    }
}

} // namespace engine
