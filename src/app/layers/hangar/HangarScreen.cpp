/*
 * Gives hangar screens their layout, back handling and overlays. Overlays are added to the scene
 * but tracked here by handle, so that onExit() can remove them with the screen.
 */
#include "app/layers/hangar/HangarScreen.h"

#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

HangarScreen::HangarScreen(Game& game, std::string_view layoutFile)
    : Layer(game), layout_(addLayout(layoutFile))
{
    game_.app.gIsGuiding = false;
}

void HangarScreen::open(std::unique_ptr<Node> overlay, int z)
{
    // Handles of overlays that have since gone are dropped first, which keeps the list from
    // growing with each opening.
    std::erase_if(overlays_, [](const Handle<Node>& opened) { return !opened; });
    overlays_.emplace_back(game_.scene().addChild(std::move(overlay), z));
}

void HangarScreen::onBack(const std::function<void()>& leave)
{
    onPress(layout_.get<Widget>("back"), leave);
    onAndroidBack([this, leave] {
        // The flag is read at each key press, so the key works again once guiding ends.
        if (!game_.app.gIsGuiding)
            leave();
    });
}

void HangarScreen::pulse(Node& hint)
{
    hint.runAction(forever(sequence(scaleTo(0.6s, 1.1), scaleTo(0.6s, 1))));
}

void HangarScreen::onExit()
{
    for (const Handle<Node>& overlay : overlays_)
        overlay.remove();
}

} // namespace orbilune
