#pragma once

// How an item is pictured and described, the same on every screen.

#include "data/ItemIds.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace orbilune {

class Game;
struct DataTables;
struct EquipmentItem;

/// The frames that picture an item.
struct ItemLook {
    int quality = 1;
    std::string_view imgBase; ///< The frame of its quality.
    std::string_view imgShow;
    std::string_view shadow; ///< Empty for an item that has none.
};

struct EquipmentInfo {
    std::string name;
    ItemLook look;
    std::string_view type;
    std::string level;
    bool isAttack = true; ///< An armor's figure is life.
    std::string attack;
    int skillId = 0; ///< 0 for none; the next three are then unset.
    std::string describe;
    std::string skillName;
    int skillLevel = 0;
    std::string dropDes; ///< The piece's own description.

    bool hasSkill() const { return skillId != 0; }
};

struct PropInfo {
    std::string name;
    ItemLook look;
    std::string_view type;
    std::string describe;
};

/// Where the player meets equipment that is not a stored piece, which decides the level at which it
/// is described.
enum class ItemSource {
    drop,       ///< "Lv1/40": briefings, activity rewards and the win screen.
    gift,       ///< "Lv20/40"
    shop,       ///< "Lv. 20/40"
    collection, ///< "Lv. 40/40"
};

// Each id and code must name an item.

const std::string& itemName(const DataTables& tables, int itemCode);
ItemLook itemLook(const DataTables& tables, int itemCode);
EquipmentInfo equipmentInfo(const DataTables& tables, int equipmentId, ItemSource source);
/// At the piece's own level.
EquipmentInfo equipmentInfo(const DataTables& tables, const EquipmentItem& piece);
PropInfo propInfo(const DataTables& tables, int itemCode);

/// The family's caption, such as "Fighters".
std::string_view familyCaption(Slot slot);

/// Such as "Sharp Lv. 2", or "None".
std::string skillLine(const EquipmentInfo& info);

/// Open the item's pop-up above everything else on `host`, which covers the screen.
void showItemInfo(Game& game, engine::Node& host, int itemCode,
                  ItemSource source = ItemSource::drop);
void showItemInfo(Game& game, engine::Node& host, const EquipmentItem& piece);

/// One line for each of `lineEnds`, which count bytes from the start of the text; what lies past
/// the last is dropped. No character is split.
std::string cutLines(std::string_view text, std::initializer_list<std::size_t> lineEnds);

} // namespace orbilune
