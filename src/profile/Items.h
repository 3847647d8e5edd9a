#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace orbilune {

/// Keys of a stored item that the game does not know, each with the JSON text of its value.
using ExtraKeys = std::map<std::string, std::string>;

enum class EquipmentTag { inDepot, worn };

struct EquipmentItem {
    std::string uuid;
    int id = 0;
    int level = 1;
    double experience = 0; ///< Gathered within the level.
    double attack = 0;     ///< A copy that goes stale: work the attack out from the level.
    EquipmentTag tag = EquipmentTag::inDepot;
    std::optional<bool> isFlush; ///< Present, whatever its value, on an item added in a batch.
    ExtraKeys extras;

    bool operator==(const EquipmentItem&) const = default;
};

/// A resource or a material.
struct DepotItem {
    std::string uuid;
    int id = 0;
    ExtraKeys extras;

    bool operator==(const DepotItem&) const = default;
};

/// Items under their uuids.
template <class Item>
using ItemMap = std::map<std::string, Item>;

/// A handle to one of the profile's own items: a change made through it changes the profile. It is
/// false once the item has been sold, and using it then throws.
template <class Item>
class Live {
public:
    Live() = default;
    explicit Live(Item& worn) : worn_(&worn) {}
    Live(ItemMap<Item>& depot, std::string uuid) : depot_(&depot), uuid_(std::move(uuid)) {}

    /// Null when the item is gone. Keep the handle, not this pointer.
    Item* get() const
    {
        if (!depot_)
            return worn_;
        const auto found = depot_->find(uuid_);
        return found == depot_->end() ? nullptr : &found->second;
    }

    explicit operator bool() const { return get() != nullptr; }
    Item* operator->() const { return &**this; }

    Item& operator*() const
    {
        if (Item* item = get())
            return *item;
        throw std::logic_error("The item '" + uuid_ + "' is not in the profile");
    }

    bool operator==(const Live&) const = default;

private:
    Item* worn_ = nullptr;
    ItemMap<Item>* depot_ = nullptr;
    std::string uuid_;
};

} // namespace orbilune
