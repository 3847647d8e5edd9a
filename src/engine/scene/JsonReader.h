#pragma once

// For the files that parse layouts and armatures. It is heavy: keep it out of headers.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace engine {

/// Throws when the text is not JSON, or is nested beyond reason.
nlohmann::json parseJson(const std::string& text);

/// Reads the fields of one JSON object. Whatever is wrong throws, naming the field.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& object);

    bool has(const std::string& key) const { return object_.contains(key); }

    std::optional<double> number(const std::string& key);
    std::optional<std::string> text(const std::string& key);
    std::string requiredText(const std::string& key);
    bool flag(const std::string& key);
    std::optional<Color> color(const std::string& key);

    /// Two numbers, or one that stands for both.
    std::optional<Vec2> pair(const std::string& key);

    /// Both are empty when the field is absent.
    const nlohmann::json& list(const std::string& key);
    const nlohmann::json& object(const std::string& key);

    /// The value that goes with the field's text.
    template <class Value>
    std::optional<Value> choice(const std::string& key,
                                std::initializer_list<std::pair<std::string_view, Value>> options)
    {
        const std::optional<std::string> chosen = text(key);
        if (!chosen)
            return std::nullopt;
        for (const auto& [name, value] : options) {
            if (name == *chosen)
                return value;
        }
        refuse(key, "cannot be \"" + *chosen + "\"");
    }

    /// Throws when there is a field that nothing has asked for, which is how misspellings show.
    void finish() const;

    [[noreturn]] void refuse(const std::string& key, const std::string& problem) const;

private:
    const nlohmann::json* field(const std::string& key, bool (nlohmann::json::*hasType)() const,
                                const char* type);
    double checkedNumber(const std::string& key, const nlohmann::json& value) const;

    const nlohmann::json& object_;
    std::set<std::string> asked_;
};

} // namespace engine
