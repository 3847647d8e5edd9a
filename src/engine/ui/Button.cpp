/*
 * Chooses a button's frame from its state and adjusts the draw state for greying and sinking
 * before the image is drawn.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr double pressedScale = 0.96;

} // namespace

Button::Button(FramePtr frame, Looks looks) : ImageView(std::move(frame)), looks_(std::move(looks))
{
    setTouchable(true);
}

const FramePtr& Button::look() const
{
    // Disabled beats selected, and selected beats pressed. A look that is absent falls through to
    // the next.
    if (!isEnabled() && looks_.disabled)
        return looks_.disabled;
    if (selected_ && looks_.selected)
        return looks_.selected;
    return isPressed() && looks_.pressed ? looks_.pressed : frame();
}

void Button::drawContents(DrawList& list, const DrawState& state) const
{
    DrawState shown = state;
    // Grey that is already set in the state stays set.
    shown.grey |= !isEnabled() && !looks_.disabled;
    if (isPressed()) {
        shown.transform =
            state.transform * Transform::placed(size().center(), {0, 1}, Vec2(pressedScale))
                                  .shifted(-size().center());
    }
    ImageView::drawContents(list, shown);
}

void Button::drawSelf(DrawList& list, const DrawState& state) const
{
    drawFrame(list, state, look());
}

void CheckBox::tapped()
{
    // The change comes first, so that whatever Button::tapped sets off sees the new state.
    setSelected(!isSelected());
    Button::tapped();
}

} // namespace engine
