/*
 * Gives screens their layouts, button taps with a sound, and a back key on Android.
 */
#include "app/Layer.h"

namespace orbilune {

using namespace engine;

Layout& Layer::addLayout(std::string_view file, int z)
{
    return addChild(game_.layouts.load(file), z);
}

void Layer::onPress(Widget& widget, std::function<void()> action) const
{
    // Captures the audio service and the action, not the layer itself.
    widget.onTap([&audio = game_.audio, action = std::move(action)] {
        audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        action();
    });
}

void Layer::onAndroidBack(std::function<void()> action)
{
    if (game_.platform == Platform::android)
        onBackKey(std::move(action));
}

} // namespace orbilune
