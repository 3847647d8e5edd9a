/*
 * Raises the level of the piece on the stand, either with checked fodder or with one key for
 * diamonds. Checking a tile leads to showPreview, which displays the outcome without changing the
 * piece. Both buttons end in commit, which applies a preview, refills the grid and lets the gauge
 * climb; when that is done, showPiece displays the real state. What is shown and what is paid for
 * come from the same LevelCurve calculations.
 */
#include "app/layers/hangar/ConsolidateLayer.h"

#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "app/layers/hangar/HangarSteps.h"
#include "app/layers/hangar/PieceCard.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Fonts.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "config/Texts.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace orbilune {

using namespace engine;
using Reading = ExperienceGauge::Reading;

ConsolidateLayer::ConsolidateLayer(Game& game, Slot slot)
    : WorkshopScreen(game, GAME_UI::N_CONSOLIDATE_UI, slot),
      grid_(game, layout_.get<ListView>("fodder"), [this] { showPreview(); }),
      gauge_(add<ExperienceGauge>(layout_.get<ProgressBar>("experience"),
                                  layout_.get<Label>("piece/level"))),
      guide_(add<Guide>(game))
{
    offerPickerOn(layout_.get<Widget>("stand"));
    onPress(layout_.get<Widget>("oneKey"), [this] { strengthenByOneKey(); });
    onPress(layout_.get<Widget>("confirm"), [this] {
        strengthenWithFodder();
        // dismiss answers true only if a guide was up, so an ordinary press leaves the
        // walkthrough's progress alone.
        if (guide_.dismiss())
            game_.finishStep(GAME_KEY::CONSOLIDATE_PROGRESS);
    });
    setUpMaximumNotice();
    refresh();

    if (isStrengthenStepDue(game_, slot)) {
        guide_.pointAt(layout_.get("fodder"), {},
                       GuideTip{GuideTip::Side::top, 130, GAME_GUIDE_TEXT::TEXT_16});
    }
}

// Made anew on each call, so it fits the piece that is on the stand at that moment.
LevelCurve ConsolidateLayer::curve() const
{
    return {game_.tables().dataProp, piece_->id};
}

bool ConsolidateLayer::isAtMaximum() const
{
    return curve().isAtMaximum(piece_->level, piece_->experience);
}

StrengthenPreview ConsolidateLayer::previewOf(std::span<const Fodder> fodder) const
{
    // Feeding nothing would fill up a piece of the highest level, and lock every tile.
    if (fodder.empty())
        return {piece_->level, piece_->experience};
    // Counts from the piece's present level and experience, so the preview already includes what
    // it has gained before.
    return curve().preview(piece_->level, piece_->experience, experienceOf(fodder));
}

void ConsolidateLayer::setUpMaximumNotice()
{
    Label& headline = layout_.get<Label>("maximumNotice/headline");
    headline.setText(ENGLISH::maxLevelReached);
    headline.runAction(forever(sequence(fadeOut(1.5s), fadeIn(1.5s))));
    layout_.get<Label>("maximumNotice/advice").setText(ENGLISH::advanceToGoHigher);
}

void ConsolidateLayer::refresh()
{
    grid_.show(fodderFor(game_.dataUser(), *piece_));
    showPiece();
}

// Shows the piece as it stands, with nothing fed. At the maximum the notice takes the place of the
// fodder, and no further work is offered.
void ConsolidateLayer::showPiece()
{
    show(previewOf({}), Reading::actual);
    layout_.get("maximumNotice").setVisible(isAtMaximum());
    layout_.get("fodder").setVisible(!isAtMaximum());
    offerWork(!isAtMaximum());
}

void ConsolidateLayer::showPreview()
{
    const std::vector<Fodder> fodder = grid_.checked();
    const StrengthenPreview preview = previewOf(fodder);
    show(preview, Reading::preview);

    // More fodder would be wasted once the checked tiles reach the highest level, so the grid is
    // locked. The same call unlocks it when a later preview falls short.
    const bool isEnough = !fodder.empty() && preview.level >= curve().maxLevel();
    grid_.setLocked(isEnough);
    if (isEnough)
        Toast::show(game_, ENGLISH::alreadyMaxLevel);
    // The first change of the selection moves the guide from the fodder to the confirm button.
    // pointAt replaces the earlier pointer.
    if (guide_.isGuiding())
        guide_.pointAt(layout_.get("confirm"));
}

void ConsolidateLayer::show(const StrengthenPreview& state, Reading reading)
{
    const LevelCurve levels = curve();
    // The level and experience are written into a copy, so a preview never alters the player's
    // piece.
    EquipmentItem shown = *piece_;
    shown.level = state.level;
    shown.experience = state.experience;

    showCard(shown);
    gauge_.show(levels, shown, reading);
    layout_.get<Label>("toMaximum")
        .setText(fill("%d", levels.experienceToMaximum(state.level, state.experience)));
    // The first price follows the state shown. The second is for one key and does not depend on
    // the checked fodder.
    showPrices(state.cost, levels.oneKeyPreview().cost);
}

void ConsolidateLayer::showCard(const EquipmentItem& piece)
{
    const PieceCard card(game_, layout_, "piece", piece);
    const EquipmentInfo& info = card.info();
    card.cell().hideShadow();
    card.write("family", info.type);
    card.writeSkill(skillLine(info), cutLines(info.describe, {20, 40}));
    // The line is red if the piece has no skill.
    layout_.get("piece/skill")
        .setColor(info.hasSkill() ? FONT_COLOR::NORMAL_WHITE : FONT_COLOR::NORMAL_RED);
}

void ConsolidateLayer::strengthenWithFodder()
{
    const std::vector<Fodder> fodder = grid_.checked();
    const StrengthenPreview preview = previewOf(fodder);
    // Both refusals come before any effect or event, so a press that cannot go through changes
    // nothing.
    if (fodder.empty()) {
        Toast::show(game_, ENGLISH::chooseResources);
        return;
    }
    if (!covers(game_.dataUser().getDiamond(), preview.cost)) {
        Toast::show(game_, ENGLISH::notEnoughDiamonds);
        return;
    }

    // The places of the checked tiles are needed now, since commit fills the grid anew. They are
    // converted to the effect node's own coordinates.
    Node& effects = layout_.get("effects");
    for (const Vec2 place : grid_.checkedPlaces())
        playAbsorb(effects, effects.toLocal(place), 1);
    game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_UPGRADE);
    commit(preview, fodder, Payment::charged);
}

void ConsolidateLayer::strengthenByOneKey()
{
    // Worked out once and copied into the dialog's callback, so the strengthening applied later is
    // the one whose price was shown. That path commits with the payment waived, while the direct
    // one is charged in commit.
    const StrengthenPreview preview = curve().oneKeyPreview();
    if (!covers(game_.dataUser().getDiamond(), preview.cost)) {
        open(PubDialog::newQHXZBZDialog(game_, ENGLISH::strengthenNow,
                                        PubDialog::inPriceUnits(preview.cost),
                                        diamondsCharged(preview.cost),
                                        [this, preview] { commit(preview, {}, Payment::waived); }));
        return;
    }
    game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_ONCE_UPGRADE);
    commit(preview, {}, Payment::charged);
}

// Does not check the price itself, so callers must have dealt with it. The fodder is empty for one
// key.
void ConsolidateLayer::commit(const StrengthenPreview& preview, std::span<const Fodder> fodder,
                              Payment payment)
{
    // strengthen changes the piece in place, and the gauge needs the old state to climb from.
    const EquipmentItem before = *piece_;
    strengthen(game_.dataUser(), *piece_, preview, fodder, payment);
    announceWork();

    game_.audio.playEffect(GAME_SOUND::CONSOLIDATE_EFFECT);
    playFlare(layout_.get("stand"));
    // The card and the maximum notice wait for the end of the climb, when showPiece brings them up
    // to date.
    gauge_.climb(curve(), before, *piece_, [this] { showPiece(); });
    // Built again from the player's data, so that fodder just used up is no longer offered.
    grid_.show(fodderFor(game_.dataUser(), *piece_));
    // The preview is spent: while the bar climbs, nothing is checked and nothing is owed.
    showPrices(0, curve().oneKeyPreview().cost);

    // The bar takes a while to get there, and a piece at its maximum must not be paid for again.
    grid_.setLocked(isAtMaximum());
    offerWork(!isAtMaximum());
}

} // namespace orbilune
