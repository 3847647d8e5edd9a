/*
 * Turns the rows of a family list into a one-time choice. A tap on a row marks it, starts the
 * delayed removal and passes the piece to the handler given at construction; isClosing_ keeps
 * further taps out.
 */
#include "app/layers/hangar/SelectEquimentLayer.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr ItemRow::Wording wording{.firstLineEnd = 30, .secondLineEnd = 60};

/// Long enough to see the check mark.
constexpr Seconds closingTime = 0.25s;

} // namespace

SelectEquimentLayer::SelectEquimentLayer(Game& game, Slot slot, Handler handler)
    : FamilyList(game, slot, wording), handler_(std::move(handler))
{
    // Refusing an empty handler here reports the mistake at the opener instead of at the first
    // tap.
    if (!handler_)
        throw std::invalid_argument("SelectEquimnetLayer.new(handler) handler is nil");
}

void SelectEquimentLayer::furnish(ItemRow& row, const LiveEquipment& piece)
{
    CheckBox& mark =
        row.showCheckBox(piece->tag == EquipmentTag::worn ? ENGLISH::equipped.text : "");
    // The box is a mere sign: the row takes the tap.
    mark.setTouchable(false);
    row.onTap([this, &mark, piece] {
        if (isClosing_)
            return;
        game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        mark.setSelected(true);
        close();
        handler_(piece);
    });
}

void SelectEquimentLayer::close()
{
    // Set at once, because the rows remain on screen until the timer removes the layer.
    isClosing_ = true;
    after(closingTime, [this] { removeFromParent(); });
}

} // namespace orbilune
