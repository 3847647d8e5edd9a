/*
 * Shows a piece beside the result of advancing it and carries the advance out. Everything on
 * screen derives from plan, which is worked out anew from the player's data and piece_ at each
 * use. A press goes to tryAdvance, which acts on the plan's status: it advances, explains what is
 * lacking or offers a dialog. advance then changes the data, announces the work, starts the
 * effects and refreshes the screen.
 */
#include "app/layers/hangar/UpgradeLayer.h"

#include "app/layers/common/ItemCell.h"
#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "app/layers/hangar/PieceCard.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

// Taken from the plan's own array type, so the loops here follow its size. The layout must hold a
// numbered widget for each entry.
constexpr std::size_t requirementCount = std::tuple_size_v<decltype(AdvancePlan::requirements)>;

std::string requirementName(std::size_t index)
{
    // Indexes count from 0 and widget names from 1: index 0 is "requirement1".
    return "requirement" + std::to_string(index + 1);
}

/// Why neither kind of advance is on offer, if that is so.
std::optional<std::string_view> obstacleText(AdvanceStatus status)
{
    if (status == AdvanceStatus::topQuality)
        return ENGLISH::topQualityReached.text;
    if (status == AdvanceStatus::levelTooLow)
        return ENGLISH::advanceNeedsMaxLevel.text;
    // Missing materials or diamonds are no obstacle here: the buttons stay on, and tryAdvance
    // answers the press.
    return std::nullopt;
}

} // namespace

UpgradeLayer::UpgradeLayer(Game& game, Slot slot)
    : WorkshopScreen(game, GAME_UI::N_UPGRADE_UI, slot)
{
    fitStands();
    offerPickerOn(layout_.get<Widget>("current/stand"));
    for (std::size_t index = 0; index < requirementCount; ++index)
        setUpRequirement(index);
    onPress(layout_.get<Widget>("confirm"), [this] { tryAdvance(AdvanceKind::normal); });
    onPress(layout_.get<Widget>("oneKey"), [this] { tryAdvance(AdvanceKind::oneKey); });
    // The first drawing is made here and not in the WorkshopScreen constructor, where the override
    // could not yet be called.
    refresh();
}

AdvancePlan UpgradeLayer::plan(AdvanceKind kind) const
{
    return planAdvance(game_.dataUser(), *piece_, kind);
}

/// The chambers grow with the screen, and the pieces with them until they fill the glass.
void UpgradeLayer::fitStands()
{
    constexpr double snugChamberHeight = 220;
    constexpr double largestScale = 1.5;
    for (const std::string side : {"current", "next"}) {
        const double height = layout_.get(side + "/chamber").size().height;
        // A chamber 275 high gives 275 / 220 = 1.25. One of 440 would give 2 and is held to 1.5,
        // and one of 110 would give 0.5 and is held to 1.
        layout_.get(side + "/stand")
            .setScale(std::clamp(height / snugChamberHeight, 1.0, largestScale));
    }
}

void UpgradeLayer::setUpRequirement(std::size_t index)
{
    const std::string name = requirementName(index);
    // Blinks without end, even while hidden; showRequirement just switches its visibility.
    layout_.get(name + "/missing").runAction(forever(sequence(fadeOut(1s), fadeIn(1s))));
    // The handler keeps the index and not the item, because the item needed changes with the
    // chosen piece and after each advance.
    layout_.get<Widget>(name).onTap([this, index] {
        const int code = plan(AdvanceKind::normal).requirements[index].itemCode;
        // Where the requirement is equipment, the info shown is that of the chosen piece itself;
        // for other kinds it is looked up by item code.
        if (itemKind(code) == ItemKind::equipment)
            showItemInfo(game_, *this, *piece_);
        else
            showItemInfo(game_, *this, code);
    });
}

void UpgradeLayer::refresh()
{
    // The normal plan supplies the result, the requirements and the status. The one-key plan is
    // needed just for its price.
    const AdvancePlan normal = plan(AdvanceKind::normal);
    showSide("current", *piece_, {25, 50, 75});
    showSide("next", normal.result, {20, 40, 60});
    for (std::size_t index = 0; index < requirementCount; ++index)
        showRequirement(index, normal.requirements[index]);

    // One obstacle switches three things together: its text appears, the prices go and both
    // buttons are turned off.
    const std::optional<std::string_view> obstacle = obstacleText(normal.status);
    layout_.get<Label>("status").setText(obstacle.value_or(" "));
    layout_.get("statusStrip").setVisible(obstacle.has_value());
    layout_.get("prices").setVisible(!obstacle);
    offerWork(!obstacle);
    showPrices(normal.price, plan(AdvanceKind::oneKey).price);
}

void UpgradeLayer::showSide(const std::string& side, const EquipmentItem& piece,
                            std::initializer_list<std::size_t> lineEnds)
{
    const PieceCard card(game_, layout_, side, piece);
    const EquipmentInfo& info = card.info();
    card.cell().hideShadow();
    const int maxLevel = game_.tables().dataProp.getPlayerEquip(piece.id).value().maxLevel;
    card.write("level", fill("%d/%d", piece.level, maxLevel));
    // Here the caption carries the skill's name. It is written before writeSkill, which hides it
    // when the piece has no skill.
    card.write("skillCaption", info.skillName);
    card.writeSkill(info.hasSkill() ? fill("Lv. %d", info.skillLevel) : ENGLISH::none.str(),
                    cutLines(info.describe, lineEnds));
}

void UpgradeLayer::showRequirement(std::size_t index, const Requirement& needed)
{
    const std::string name = requirementName(index);
    ItemCell& cell = ItemCell::placeIn(layout_.get(name + "/picture"), game_, needed.itemCode);
    // An empty heldUuid means that the player does not hold the item: it is drawn as a silhouette
    // with the blinking mark.
    if (!needed.heldUuid)
        cell.showAsSilhouette();
    layout_.get(name + "/missing").setVisible(!needed.heldUuid);
    layout_.get<Label>(name + "/name").setText(itemName(game_.tables(), needed.itemCode));
}

void UpgradeLayer::tryAdvance(AdvanceKind kind)
{
    // The plan is made at the press, so it reflects what the player holds now and not what the
    // last refresh saw.
    const AdvancePlan offer = plan(kind);
    if (offer.status == AdvanceStatus::ready) {
        // The event is sent for an advance that is ready at the press; one paid through the dialog
        // below does not pass here.
        game_.app.analyticsEvent(kind == AdvanceKind::normal
                                     ? ANALYTICS_EVENT_ID::EVENT_ADVANCED
                                     : ANALYTICS_EVENT_ID::EVENT_ONCE_ADVANCED);
        advance(kind, Payment::charged);
    } else if (offer.status == AdvanceStatus::materialsMissing) {
        Toast::show(game_, ENGLISH::notEnoughMaterials);
    } else if (offer.status == AdvanceStatus::diamondsShort && kind == AdvanceKind::normal) {
        // Too few diamonds for a normal advance end in a message. For a one-key advance the dialog
        // is opened, and its callback advances with the payment waived, so that advancePiece is
        // not told to charge as well.
        Toast::show(game_, ENGLISH::notEnoughDiamonds);
    } else if (offer.status == AdvanceStatus::diamondsShort) {
        open(PubDialog::newXZBZDialog(game_, ENGLISH::advanceNow,
                                      PubDialog::inPriceUnits(offer.price), offer.price,
                                      [this, kind] { advance(kind, Payment::waived); }));
    }
}

void UpgradeLayer::advance(AdvanceKind kind, Payment payment)
{
    // The plan is worked out again, since the dialog's callback may run long after the press. The
    // argument is evaluated before advancePiece changes the piece.
    advancePiece(game_.dataUser(), *piece_, plan(kind), payment);
    announceWork();
    game_.audio.playEffect(GAME_SOUND::UPGRADE_EFFECT);
    playAdvanceEffect();
    refresh();
}

void UpgradeLayer::playAdvanceEffect()
{
    Node& current = layout_.get("current/stand");
    playFlare(current);
    // The arrow below travels for 0.4 s, so this flare, delayed by 0.5 s, starts just after it has
    // arrived.
    playFlare(layout_.get("next/stand"), 0.5s);

    // The stand lies deeper in the layout, so its centre is converted to this screen's
    // coordinates, where the arrow is added. The arrow runs from 50 to 350 right of that centre.
    const Vec2 start = toLocal(current.worldBox().center()) + Vec2{50, 0};
    Sprite& arrow = addChild(game_.display.newSprite("#CE_arrow.png", start));
    arrow.setAdditive(true);
    arrow.runAction(sequence(moveBy(0.4s, {300, 0}), removeSelf()));

    for (std::size_t index = 0; index < requirementCount; ++index) {
        Node& place = layout_.get(requirementName(index));
        // The lights start one after another: at 0.15 s for the first requirement, 0.3 s for the
        // second, and so on.
        playAbsorb(place, place.size().center(), 2, 0.15s * (index + 1));
    }
}

} // namespace orbilune
