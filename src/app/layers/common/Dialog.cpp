/*
 * Opens and closes a panel with a chosen motion and guards the buttons on it. All bindings end in
 * onSilentButton, which ignores taps once closing has begun; the closing ones call close() first
 * and then their action.
 */
#include "app/layers/common/Dialog.h"

#include "engine/scene/Actions.h"

#include <utility>

namespace orbilune {

using namespace engine;

namespace {

using Motion = Dialog::Motion;

constexpr double overshoot = 1.1;

// Opening starts at this scale and closing returns to it: `grow` runs from 0.2 to 1 and back,
// `snap` from 0 to 1 and back.
double closedScale(Motion motion)
{
    return motion == Motion::grow ? 0.2 : 0;
}

Seconds duration(Motion motion)
{
    return motion == Motion::grow ? 0.2s : 0.1s;
}

Action opening(Motion motion)
{
    if (motion == Motion::bounce)
        return sequence(scaleTo(0.15s, overshoot), scaleTo(0.1s, 1));
    return scaleTo(duration(motion), 1);
}

Action closing(Motion motion)
{
    if (motion == Motion::bounce)
        return sequence(scaleTo(0.1s, overshoot), scaleTo(0.15s, 0));
    return scaleTo(duration(motion), closedScale(motion));
}

} // namespace

// The panel is looked up in `layout`, which therefore has to be declared before `panel_` in the
// class.
Dialog::Dialog(Game& game, std::string_view layoutFile, std::string_view panelName, Motion motion)
    : Layer(game), layout(addLayout(layoutFile)), panel_(layout.get(panelName))
{
    if (motion == Motion::none)
        return;
    panel_.setScale(closedScale(motion));
    panel_.runAction(opening(motion));
}

void Dialog::onButton(std::string_view name, std::function<void()> action)
{
    // The sound is part of the guarded action, so a tap ignored during closing is silent as well.
    onSilentButton(name, [this, action = std::move(action)] {
        game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        action();
    });
}

void Dialog::onSilentButton(std::string_view name, std::function<void()> action)
{
    layout.get<Widget>(name).onTap([this, action = std::move(action)] {
        if (!isClosing_)
            action();
    });
}

void Dialog::closeOn(std::string_view name, Motion motion, std::function<void()> action)
{
    onButton(name, closingThen(motion, std::move(action)));
}

void Dialog::closeSilentlyOn(std::string_view name, std::function<void()> action)
{
    onSilentButton(name, closingThen(Motion::none, std::move(action)));
}

std::function<void()> Dialog::closingThen(Motion motion, std::function<void()> action)
{
    return [this, motion, action = std::move(action)] {
        // With an animated motion the action runs as the animation starts, not after the panel has
        // gone.
        close(motion);
        if (action)
            action();
    };
}

void Dialog::setText(std::string_view label, std::string_view text)
{
    layout.get<Label>(label).setText(text);
}

void Dialog::close(Motion motion, Seconds linger)
{
    // Only the first call acts, so a second cannot restart the animation or remove the dialog
    // again.
    if (std::exchange(isClosing_, true))
        return;
    if (motion == Motion::none) {
        removeFromParent();
        return;
    }
    // The opening may still be running, and would pull the scale against the closing.
    panel_.stopAllActions();
    panel_.runAction(
        sequence(closing(motion), delay(linger), call([this] { removeFromParent(); })));
}

} // namespace orbilune
