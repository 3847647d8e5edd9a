/*
 * Fills a list row by revealing and writing those named widgets of a shared layout that suit its
 * item. The private constructor loads the layout, places the picture cell and draws the stars; the
 * public ones delegate to it, wire the pop-up and choose a describe overload. Text goes through
 * write, which reveals a widget before filling it, so what a row does not need stays untouched.
 * The show methods add the right-end control later and, for buttons and boxes, return it for the
 * list to wire.
 */
#include "app/layers/common/ItemRow.h"

#include "app/Game.h"
#include "config/Fonts.h"
#include "config/ItemImages.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view rowLayout = "res/cui/newui/item_row.json";
constexpr double wordGap = 10;
constexpr double starPitch = 50;

/// The width that the buy button leaves to a prop's description.
constexpr double widthBesideButton = 228;

// Goes through world coordinates, so label and leader may have different parents. A leader 80 wide
// puts the label's left edge at x 90 in the leader's own space. The leader's text must already be
// set, since its width is read here.
void placeAfter(Node& label, const Node& leader)
{
    label.setAnchor(anchors::left);
    const Vec2 end = leader.toWorld({leader.size().width + wordGap, leader.size().height / 2});
    label.setPosition(label.parent()->toLocal(end));
}

PlayerEquipRow equipmentRow(Game& game, int id)
{
    return game.tables().dataProp.getPlayerEquip(id).value();
}

} // namespace

// layout_ is declared before cell_ and so is initialised first, which cell_ needs to find its
// holder.
ItemRow::ItemRow(Game& game, int itemCode)
    : layout_(addChild(game.layouts.load(rowLayout))),
      cell_(ItemCell::placeIn(layout_.get("picture"), game, itemCode))
{
    setSize(layout_.size());
    const int quality = itemLook(game.tables(), itemCode).quality;
    showQualityStars(layout_.get("stars"), game, quality, starPitch);
    layout_.get("sheen").setColor(EQUIMENT_QUARITY_COLOR[quality]);
}

ItemRow::ItemRow(Game& game, Node& host, const EquipmentItem& piece, const Wording& wording)
    : ItemRow(game, codeOfEquipment(piece.id))
{
    cell_.showInfoOnTap(host, piece);
    // The figure is passed as a number too, because info.attack is already formatted for the
    // pop-up and the row has a wording of its own.
    describe(equipmentInfo(game.tables(), piece),
             equipmentRow(game, piece.id).attackAt(piece.level), wording);
}

ItemRow::ItemRow(Game& game, Node& host, int itemCode, const Wording& wording)
    : ItemRow(game, itemCode)
{
    cell_.showInfoOnTap(host, ItemSource::shop);
    if (itemKind(itemCode) != ItemKind::equipment) {
        describe(propInfo(game.tables(), itemCode), wording);
        return;
    }
    const int id = equipmentIdOfCode(itemCode);
    describe(equipmentInfo(game.tables(), id, ItemSource::shop),
             equipmentRow(game, id).attackWhenBought(), wording);
}

template <class T>
T& ItemRow::reveal(std::string_view name)
{
    T& widget = layout_.get<T>(name);
    widget.setVisible(true);
    return widget;
}

Label& ItemRow::write(std::string_view label, std::string_view text)
{
    Label& written = reveal<Label>(label);
    written.setText(text);
    return written;
}

void ItemRow::describe(const EquipmentInfo& info, double attack, const Wording& wording)
{
    write("name", info.name);
    setType(info.type);
    reveal("equipment");
    write("level", info.level);
    write("stat", fill(info.isAttack ? wording.attack : ENGLISH::lifeAmount, attack));
    describeSkill(info, wording);
}

void ItemRow::describe(const PropInfo& info, const Wording& wording)
{
    write("name", info.name);
    setType(info.type);
    write("aboutCaption", wording.propCaption);
    write("about", info.describe);
}

void ItemRow::describeSkill(const EquipmentInfo& info, const Wording& wording)
{
    write("skillCaption", ENGLISH::skill);
    // Returns before the level is placed and the effect captioned, since there is no skill to fill
    // them from.
    if (!info.hasSkill()) {
        write("skill", ENGLISH::none).setColor(FONT_COLOR::NORMAL_RED);
        if (wording.namesMissingEffect)
            write("effect", ENGLISH::none);
        return;
    }
    const Label& name = write("skill", info.skillName);
    placeAfter(write("skillLevel", fill("Lv. %d", info.skillLevel)), name);
    write("effectCaption", ENGLISH::effect);
    // A list whose rows show skills must set both ends: at their default of 0 no bytes of the
    // description are asked for.
    write("effect", cutLines(info.describe, {wording.firstLineEnd, wording.secondLineEnd}));
}

void ItemRow::setType(std::string_view type)
{
    write("typeCaption", ENGLISH::type);
    write("type", type);
}

Button& ItemRow::showEquipButton()
{
    // reveal changes just the widget it names, so the caption and the button that holds it each
    // need their own call.
    write("equip/caption", ENGLISH::equip);
    return reveal<Button>("equip");
}

Button& ItemRow::showBuyButton(int price)
{
    reveal("offer");
    layout_.get<Label>("about").setWrapWidth(widthBesideButton);
    write("price", std::to_string(price));
    write("buy/caption", ENGLISH::buy);
    return layout_.get<Button>("buy");
}

CheckBox& ItemRow::showCheckBox(std::string_view note)
{
    write("note", note);
    return reveal<CheckBox>("check");
}

void ItemRow::showEquippedMark()
{
    reveal("equippedMark");
}

} // namespace orbilune
