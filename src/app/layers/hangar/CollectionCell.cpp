/*
 * Fills one cell of the collection book and pays its reward on request. The look of the button,
 * lock and shine is derived in showState from the state stored in the player's data. claim changes
 * that state first, then calls showState again and tells the rest of the screen through events.
 */
#include "app/layers/hangar/CollectionCell.h"

#include "app/Game.h"
#include "app/layers/common/ItemCell.h"
#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "rules/Collecting.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Color closedLabelColor{223, 246, 255};
constexpr double closedOpacity = 150;
constexpr Seconds toastTime = 1.2s;
// A very high z, so that the info dialog covers the book it is opened from.
constexpr int aboveTheBook = 1000000;

} // namespace

CollectionCell::CollectionCell(Game& game, int equipmentId, double height)
    : Node({width, height}),
      game_(game),
      id_(equipmentId),
      layout_(addChild(game.layouts.load(GAME_UI::N_TUJIAN_ITEM_UI))),
      claimButton_(layout_.get<Widget>("claim"))
{
    layout_.setSize(size());
    ItemCell::placeIn(layout_.get("picture"), game, codeOfEquipment(id_)).onTap([this] {
        openInfo();
    });
    layout_.get<Label>("amount").setText(fill("x %d", collectionReward(game.tables(), id_)));
    // The button was looked up as "claim" before this renaming, and that name no longer finds it.
    // For id 7 it becomes "claim7".
    claimButton_.setName(fill("claim%d", id_));
    claimButton_.onTap([this] { claim(); });

    if (height >= tallHeight)
        showDetails();
    showState();
}

void CollectionCell::showDetails()
{
    // value() throws if the table has no such piece, so a tall cell needs an id that is in it.
    const PlayerEquipRow row = game_.tables().dataProp.getPlayerEquip(id_).value();
    layout_.get("details").setVisible(true);
    layout_.get<Label>("name").setText(row.name);

    Node& stars = layout_.get("stars");
    const double side = stars.size().height;
    // The strip is one square per star, so quality 4 at a height of 30 makes it 120 wide.
    stars.setSize({side * row.quality, side});
    showQualityStars(stars, game_, row.quality);
}

void CollectionCell::showState()
{
    const CollectionState state = game_.dataUser().getIllustration(id_);
    const bool isOpen = state == CollectionState::rewardOpen;
    layout_.get("piece").setGrey(state == CollectionState::neverOwned);
    layout_.get("lock").setVisible(state == CollectionState::neverOwned);
    layout_.get("shine").setVisible(isOpen);
    claimButton_.setEnabled(isOpen);
    // An open button keeps the look it was loaded with. The closed look below is only put on here
    // and never taken off.
    if (isOpen)
        return;

    claimButton_.setGrey(true);
    claimButton_.setOpacity(closedOpacity);
    Label& label = layout_.get<Label>("claimText");
    label.setColor(closedLabelColor);
    // A piece that was never owned keeps the caption from the layout, greyed and recoloured.
    if (state == CollectionState::rewardTaken)
        label.setText(ENGLISH::claimed);
}

void CollectionCell::openInfo()
{
    game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
    const EquipmentInfo info = equipmentInfo(game_.tables(), id_, ItemSource::collection);
    game_.scene().addChild(PubDialog::newShowInfoDialog(game_, info), aboveTheBook);
}

void CollectionCell::claim()
{
    game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
    const std::optional<int> reward = claimCollectionReward(game_.dataUser(), id_);
    // Without a reward nothing was claimed, so the cell stays as it is and no event goes out.
    if (!reward)
        return;

    // Has to come after the claim, because it reads the state that the claim has changed.
    showState();
    Toast::show(
        game_, ENGLISH::collectionClaimed.str() + std::to_string(*reward) + ENGLISH::diamonds.str(),
        toastTime);
    game_.events.send(RefreshDiamond{});
    game_.events.send(RefreshIllNum{});
}

} // namespace orbilune
