/*
 * Lays the gift pack's contents out in a dialog, hands them over when they are taken, and
 * decorates the buttons that lead to it. The panel fills numbered cells from giftPack and wires
 * two closing buttons; taking the pack grants it, calls onDone and then raises a counter in the
 * key-value store. Closing without taking reaches onDone only when the kind is not none.
 */
#include "app/layers/common/GiftLayer.h"

#include "app/layers/common/Dialog.h"
#include "app/layers/common/ItemCell.h"
#include "app/layers/common/Toast.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "rules/GiftPack.h"

namespace orbilune::GiftLayer {

using namespace engine;

namespace {

class GiftPanel final : public Dialog {
public:
    GiftPanel(Game& game, std::function<void()> onDone, Kind kind)
        : Dialog(game, GAME_UI::N_GIFT_UI, "giftPanel", Motion::none), onDone_(std::move(onDone))
    {
        // Numbering starts at 1, so the layout needs a holder cell1, cell2 and so on for each
        // entry of giftPack. A count of 5 reads X5.
        for (int number = 1; const auto [itemCode, count] : giftPack) {
            ItemCell& cell =
                ItemCell::placeIn(layout.get(fill("cell%d", number++)), game, itemCode);
            cell.setCount(fill("X%d", count));
            cell.showInfoOnTap(*this, ItemSource::gift);
        }
        closeOn("closeGift", Motion::none, kind == Kind::none ? nullptr : onDone_);
        closeOn("takeGift", Motion::none, [this] { take(); });
        onAndroidBack([this] { game_.app.enterIndexScene(); });
    }

private:
    void take()
    {
        Toast::show(game_, ENGLISH::giftClaimed, 1s);
        grantGiftPack(game_.dataUser());
        if (onDone_)
            onDone_();

        KeyValueStore& store = game_.store;
        // Capping before adding keeps the stored count at maxCount + 1 or below.
        const int taken = std::min(store.getInt(GAME_KEY::BUY_GIFT_TIME), maxCount);
        store.setInt(GAME_KEY::BUY_GIFT_TIME, taken + 1);
        store.flush();
    }

    std::function<void()> onDone_;
};

} // namespace

std::unique_ptr<Node> createGiftLayer(Game& game, std::function<void()> onDone, Kind kind)
{
    return std::make_unique<GiftPanel>(game, std::move(onDone), kind);
}

void addShimmer(Game& game, Node& button)
{
    const Display& display = game.display;
    display.addSpriteFramesWithFile(GAME_IMAGE::GIFT_ANIMATE_FILE, GAME_IMAGE::GIFT_ANIMATE_IMG);
    Sprite& shimmer = button.add<Sprite>();
    shimmer.setPosition(button.size().center());
    shimmer.setScale(2);
    // 25 frames of 0.08 s make a loop of 2 s. They are looked up by name, so their sheet has to be
    // loaded first.
    shimmer.loop(display.newAnimation("gift_animate ({}).png", 25, 0.08s));
}

} // namespace orbilune::GiftLayer
