#pragma once

#include "profile/Items.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace orbilune {

/// A place in a saved JSON document, where anything or nothing may stand. Reading never fails: an
/// absent value leaves its target as it is, so does one of the wrong type, and a number is brought
/// into its range. The last two are noted as repairs.
class SavedValue {
public:
    SavedValue(const nlohmann::json& document, std::vector<std::string>& repairs);

    bool isPresent() const { return value_ != nullptr; }
    bool isFlag() const;

    /// This value if it is an object, else an absent one. An empty array passes for an empty
    /// object.
    SavedValue object() const;
    SavedValue operator[](const std::string& key) const;
    std::vector<std::string> keys() const;

    /// The first `limit` elements of an array. An empty object passes for an empty array.
    std::vector<SavedValue> elements(std::size_t limit) const;

    void read(bool& target) const;
    void read(std::string& target) const;
    void read(double& target, double low, double high) const;
    void read(int& target, int low, int high) const;
    void read(std::optional<int>& target, int low, int high) const;

    /// The value if it is a whole number that fits an int. An id is never rounded into another.
    std::optional<int> exactInt() const;

    /// The members of an object other than the `known` ones.
    ExtraKeys extras(std::initializer_list<std::string_view> known) const;

    void noteRepair(std::string_view what) const;

private:
    SavedValue child(const nlohmann::json* value, const std::string& name) const;
    bool expect(bool hasRightType, std::string_view type) const;

    const nlohmann::json* value_;
    std::string path_;
    std::vector<std::string>* repairs_;
};

} // namespace orbilune
