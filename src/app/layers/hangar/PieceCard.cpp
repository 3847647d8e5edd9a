#include "app/layers/hangar/PieceCard.h"

#include "app/Game.h"
#include "app/layers/common/ItemCell.h"
#include "config/English.h"
#include "config/Fonts.h"
#include "config/ItemImages.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

std::string slotName(Slot slot)
{
    constexpr NumberedTable<const char*, allSlots.size()> names{
        {"body", "armor", "wingman", "weapon"}};
    return names[static_cast<int>(slot)];
}

void showPieceCard(Game& game, Layout& layout, const std::string& card, const EquipmentItem& piece)
{
    const auto label = [&](const char* name) -> Label& {
        return layout.get<Label>(card + "/" + name);
    };
    const EquipmentInfo info = equipmentInfo(game.tables(), piece);

    ItemCell::placeIn(layout.get(card + "/picture"), game, codeOfEquipment(piece.id));
    showQualityStars(layout.get(card + "/stars"), game, info.look.quality);
    label("name").setText(info.name);
    label("name").setColor(EQUIMENT_QUARITY_COLOR[info.look.quality]);
    label("level").setText(info.level);
    label("statCaption").setText(info.isAttack ? ENGLISH::attack : ENGLISH::life);
    label("stat").setText(info.attack);
    if (layout.findByName(card + "/family"))
        label("family").setText(info.type);

    const bool hasSkill = info.skillId != 0;
    label("skill").setText(hasSkill ? fmt::format("{} Lv. {}", info.skillName, info.skillLevel)
                                    : ENGLISH::none.str());
    label("skill").setColor(hasSkill ? FONT_COLOR::NORMAL_WHITE : FONT_COLOR::NORMAL_RED);
    std::string effect = info.describe;
    std::erase(effect, '\n');
    label("effect").setText(effect);
    if (Node* caption = layout.findByName(card + "/effectCaption"))
        caption->setVisible(hasSkill);
}

} // namespace orbilune
