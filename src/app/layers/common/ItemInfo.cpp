/*
 * Turns an item code or an owned piece into the frames, captions and figures that cells, rows and
 * pop-ups show. Codes split first into equipment, read from its own table by id, and the rest,
 * read from the prop table by code. For equipment, the equipmentInfo overloads choose a level and
 * its attack, and describeAt formats both and adds the skill. showItemInfo makes the same split to
 * open the matching pop-up.
 */
#include "app/layers/common/ItemInfo.h"

#include "app/layers/common/PubDialog.h"
#include "config/English.h"
#include "config/ItemImages.h"
#include "config/Texts.h"
#include "engine/core/Utf8.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int popUpZ = 1000;
constexpr std::string_view spacedLevel = "Lv. %d/%d";
constexpr std::string_view tightLevel = "Lv%d/%d";

// The look keeps views, so picture and shadow must come from literals or lasting tables, not from
// a temporary string.
ItemLook lookOf(int quality, std::string_view picture, std::string_view shadow = {})
{
    return {quality, N_EQUIMENT_QUARITY_IMG[quality], picture, shadow};
}

ItemLook equipmentLook(int id, int quality)
{
    const int index = familyIndex(id);
    switch (slotOf(id)) {
    case Slot::body:
        return lookOf(quality, EQUIMENT_PLANE_IMG[index], EQUIMENT_PLANE_SHADOW_IMG[index]);
    case Slot::armor:
        return lookOf(quality, EQUIMENT_ARMOR_IMG[index], EQUIMENT_ARMOR_SHADOW_IMG[index]);
    case Slot::wingman:
        return lookOf(quality, EQUIMENT_WINGMAN_IMG[index], EQUIMENT_WINGMAN_SHADOW_IMG[index]);
    case Slot::weapon:
        break;
    }
    // Weapons are handled after the switch so that every path returns. Only art model 1 gets a
    // shadow; for the others the name is empty and addItemLook draws none.
    return lookOf(quality, EQUIMENT_WEAPON_IMG[index],
                  artModel(id) == 1 ? EQUIMENT_WEAPON_SHADOW_IMG[index] : "");
}

ItemLook propLook(int itemCode, const PropRow& row)
{
    switch (itemKind(itemCode)) {
    case ItemKind::bomb:
        return lookOf(row.quality, "anniu.png");
    case ItemKind::shield:
        return lookOf(row.quality, "hudunanniu_1.png");
    case ItemKind::material:
        // row.type indexes different tables for materials and for the remaining kinds, so a type
        // number alone does not tell the picture.
        return lookOf(row.quality, PROPS_RESOUCE_IMG[row.type], PROPS_RESOUCE_SHADOW_IMG[row.type]);
    default:
        return lookOf(row.quality, PROPS_MATERIAL_IMG[row.type],
                      PROPS_MATERIAL_SHADOW_IMG[row.type]);
    }
}

std::string_view propCaption(int itemCode)
{
    switch (itemKind(itemCode)) {
    case ItemKind::bomb:
        return ENGLISH::bombs;
    case ItemKind::shield:
        return ENGLISH::shields;
    case ItemKind::material:
        return GAME_TEXT::CAILIAO;
    default:
        return GAME_TEXT::ZIYUAN;
    }
}

const PlayerEquipRow& equipmentRow(const DataTables& tables, int id)
{
    return tables.dataProp.tables().playerEquip.at(id);
}

EquipmentInfo describeAt(const DataTables& tables, int id, std::string_view levelText, int level,
                         double attack)
{
    const PlayerEquipRow& row = equipmentRow(tables, id);
    // Armor is the one slot whose figure is not a rate: 120 reads 120 for armor and 120/s for the
    // others.
    const bool isAttack = slotOf(id) != Slot::armor;
    EquipmentInfo info{
        .name = row.name,
        .look = equipmentLook(id, row.quality),
        .type = familyCaption(slotOf(id)),
        .level = fill(levelText, level, row.maxLevel),
        .isAttack = isAttack,
        .attack = fill(isAttack ? "%d/s" : "%d", attack),
        .skillId = row.skillId,
        .dropDes = row.describe,
    };
    // A skillId without a row leaves these three at their empty defaults, though hasSkill(), which
    // goes by the id alone, still says yes.
    if (const std::optional<SkillRow> skill = tables.dataPlayer.getSkill(row.skillId)) {
        info.describe = skill->description;
        info.skillName = skill->skillName;
        info.skillLevel = skill->skillLevel;
    }
    return info;
}

} // namespace

const std::string& itemName(const DataTables& tables, int itemCode)
{
    if (itemKind(itemCode) == ItemKind::equipment)
        return equipmentRow(tables, equipmentIdOfCode(itemCode)).name;
    return tables.dataProp.tables().prop.at(itemCode).name;
}

ItemLook itemLook(const DataTables& tables, int itemCode)
{
    if (itemKind(itemCode) != ItemKind::equipment)
        return propLook(itemCode, tables.dataProp.tables().prop.at(itemCode));
    const int id = equipmentIdOfCode(itemCode);
    return equipmentLook(id, equipmentRow(tables, id).quality);
}

// With levels from 1 to 40 and a buying level of 20, a drop reads Lv1/40, a gift Lv20/40, a shop
// item Lv. 20/40 and the collection Lv. 40/40. Gift and shop share level and attack and differ
// only in spacing.
EquipmentInfo equipmentInfo(const DataTables& tables, int equipmentId, ItemSource source)
{
    const PlayerEquipRow& row = equipmentRow(tables, equipmentId);
    switch (source) {
    case ItemSource::drop:
        return describeAt(tables, equipmentId, tightLevel, row.minLevel, row.initAttack);
    case ItemSource::gift:
        return describeAt(tables, equipmentId, tightLevel, row.buyLevel, row.attackWhenBought());
    case ItemSource::shop:
        return describeAt(tables, equipmentId, spacedLevel, row.buyLevel, row.attackWhenBought());
    case ItemSource::collection:
        break;
    }
    return describeAt(tables, equipmentId, spacedLevel, row.maxLevel, row.attackAt(row.maxLevel));
}

EquipmentInfo equipmentInfo(const DataTables& tables, const EquipmentItem& piece)
{
    return describeAt(tables, piece.id, spacedLevel, piece.level,
                      equipmentRow(tables, piece.id).attackAt(piece.level));
}

// Reads the prop table alone, so the code must not be one of equipment.
PropInfo propInfo(const DataTables& tables, int itemCode)
{
    const PropRow& row = tables.dataProp.tables().prop.at(itemCode);
    return {row.name, propLook(itemCode, row), propCaption(itemCode), row.describe};
}

std::string_view familyCaption(Slot slot)
{
    using namespace GAME_TEXT;
    // The captions must stand in the order of Slot's numeric values, which index them.
    constexpr NumberedTable<std::string_view, allSlots.size()> bySlot{{JITI, HUJIA, FUJI, FASHEQI}};
    return bySlot[static_cast<int>(slot)];
}

std::string skillLine(const EquipmentInfo& info)
{
    return info.hasSkill() ? info.skillName + fill(" Lv. %d", info.skillLevel)
                           : ENGLISH::none.str();
}

void showItemInfo(Game& game, Node& host, int itemCode, ItemSource source)
{
    const DataTables& tables = game.tables();
    // The source counts for equipment only; a prop is described the same wherever it is met.
    host.addChild(itemKind(itemCode) == ItemKind::equipment
                      ? PubDialog::newShowInfoDialog(
                            game, equipmentInfo(tables, equipmentIdOfCode(itemCode), source))
                      : PubDialog::newShowRMInfoDialog(game, propInfo(tables, itemCode)),
                  popUpZ);
}

void showItemInfo(Game& game, Node& host, const EquipmentItem& piece)
{
    host.addChild(PubDialog::newShowInfoDialog(game, equipmentInfo(game.tables(), piece)), popUpZ);
}

// Each end is also where the next line begins, so the ends must not descend. A begin above 0 marks
// a line after the first: {30, 60} gives bytes 0 to 30, a newline, then 30 to 60. Ends of 0 add no
// newline.
std::string cutLines(std::string_view text, std::initializer_list<std::size_t> lineEnds)
{
    std::string lines;
    std::size_t begin = 0;
    for (const std::size_t end : lineEnds) {
        if (begin > 0)
            lines += '\n';
        lines += cutBytes(text, begin, end);
        begin = end;
    }
    return lines;
}

} // namespace orbilune
