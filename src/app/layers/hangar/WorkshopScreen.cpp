/*
 * Holds the chosen piece and the common tools of the workshop screens: the picker, prices, buttons
 * and light effects. piece_ starts as the worn one and is replaced by a pick, or by followDepot
 * when it has gone. On updates, followDepot compares the depot's size with depotItems_ and calls
 * refresh when it differs. A subclass must call announceWork after its own changes, so that these
 * are not taken for changes from elsewhere.
 */
#include "app/layers/hangar/WorkshopScreen.h"

#include "app/layers/hangar/SelectEquimentLayer.h"
#include "config/Images.h"
#include "engine/scene/Actions.h"
#include "rules/Payment.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int pickerZ = 10000;
constexpr int lightZ = 5;
constexpr int hintZ = 10;
constexpr Color disabledTint{100, 100, 100};
constexpr Color disabledCaption{150, 150, 150};

// Names in the animation cache.
constexpr const char* flareName = "Animation1";
constexpr const char* absorbName = "Animation2";

// Plays an animation over the parent's children as an added light, after the wait, and removes it
// when done, so callers need not keep track of it.
void playLight(Node& parent, Vec2 position, const AnimationPtr& animation, int times, Seconds wait)
{
    // It has no frame, and so is unseen, until its animation starts.
    Sprite& light = parent.addChild(Display::newSprite(FramePtr{}, position), lightZ);
    light.setAdditive(true);
    light.runAction(sequence(delay(wait), repeat(animate(animation), times), removeSelf()));
}

} // namespace

WorkshopScreen::WorkshopScreen(Game& game, std::string_view layoutFile, Slot slot)
    : HangarScreen(game, layoutFile),
      slot_(slot),
      piece_(game.dataUser().getWorn(slot)),
      depotItems_(countDepotItems())
{
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::CON_EFFECT_FILE,
                                          GAME_IMAGE::CON_EFFECT_IMAGE);
    // The frames loaded above are used here, so the sheet has to come first.
    flare_ = game_.display.cachedAnimation(flareName, "CE_000{}.png", 9, 1.0s / 9);
    absorb_ = game_.display.cachedAnimation(absorbName, "CEC_000{}.png", 10, 0.1s);
    onBack([this] { game_.app.enterPlaneScene(slot_); });
    setUpdate([this] { followDepot(); });
}

std::size_t WorkshopScreen::countDepotItems() const
{
    const Depot& depot = game_.dataUser().getDepot();
    return depot.equipment.size() + depot.resource.size() + depot.material.size();
}

/// The top bar opens the depot and the shop over this screen, so items come and go under it, the
/// chosen piece among them.
void WorkshopScreen::followDepot()
{
    // This runs on each update, so it compares a count and leaves the costlier refresh for when
    // the total has changed.
    if (depotItems_ == countDepotItems())
        return;
    depotItems_ = countDepotItems();
    // A piece that has left the depot leaves piece_ empty. The worn one takes its place before
    // refresh, which may dereference it.
    if (!piece_)
        piece_ = game_.dataUser().getWorn(slot_);
    refresh();
}

void WorkshopScreen::offerPickerOn(Widget& picture)
{
    pulse(picture.addChild(
        game_.display.newSprite("#dianjitihuan.png", {picture.size().width / 2, 2}), hintZ));

    // A pick replaces the piece on the bench and redraws; it does not change what is worn. The
    // function is copied into the press handler below, because this local is gone by the time of
    // the press.
    const auto take = [this](const LiveEquipment& picked) {
        piece_ = picked;
        refresh();
    };
    onPress(picture, [this, take] {
        open(std::make_unique<SelectEquimentLayer>(game_, slot_, take), pickerZ);
    });
}

void WorkshopScreen::showPrices(double usual, double oneKey)
{
    // Both amounts pass through diamondsCharged, so the labels show its result and not the raw
    // price.
    layout_.get<Label>("price/amount").setNumber(diamondsCharged(usual));
    layout_.get<Label>("oneKeyPrice/amount").setNumber(diamondsCharged(oneKey));
}

void WorkshopScreen::offerWork(bool isOffered)
{
    // A default colour takes the grey off again. When work is off, captions get a lighter grey
    // than their button, (150, 150, 150) against (100, 100, 100).
    const Color tint = isOffered ? Color{} : disabledTint;
    for (const char* name : {"confirm", "oneKey"}) {
        Widget& button = layout_.get<Widget>(name);
        button.setEnabled(isOffered);
        button.setColor(tint);
        for (Node* caption : button.children())
            caption->setColor(isOffered ? tint : disabledCaption);
    }
}

void WorkshopScreen::playFlare(Node& picture, Seconds wait)
{
    playLight(picture, picture.size().center(), flare_, 2, wait);
}

void WorkshopScreen::playAbsorb(Node& parent, Vec2 position, int times, Seconds wait)
{
    playLight(parent, position, absorb_, times, wait);
}

void WorkshopScreen::announceWork()
{
    // Recording the new count keeps the next followDepot from refreshing a second time for this
    // work.
    depotItems_ = countDepotItems();
    game_.events.send(RefreshTopBar{});
}

void WorkshopScreen::onExit()
{
    // Undoes the constructor's loading. The cached animations are erased by name as well, so that
    // a later screen builds them from freshly loaded frames.
    HangarScreen::onExit();
    game_.display.removeSpriteFramesWithFile(GAME_IMAGE::CON_EFFECT_FILE);
    game_.assets.textures.remove(GAME_IMAGE::CON_EFFECT_IMAGE);
    for (const char* name : {flareName, absorbName})
        game_.assets.animations.erase(name);
}

} // namespace orbilune
