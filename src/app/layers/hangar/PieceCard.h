#pragma once

#include "data/ItemIds.h"

#include <string>

namespace engine {
class Layout;
}

namespace orbilune {

class Game;
struct EquipmentItem;

/// What the hangar's layouts call a slot's tile or tab.
std::string slotName(Slot slot);

/// Describes a piece in the widgets under `card`: "picture", "name", "stars", "level",
/// "statCaption", "stat", "skill" and "effect", and "family" and "effectCaption" if it has them.
void showPieceCard(Game& game, engine::Layout& layout, const std::string& card,
                   const EquipmentItem& piece);

} // namespace orbilune
