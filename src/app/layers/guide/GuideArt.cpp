/*
 * Builds the guide's nodes from its sprite sheet and bitmap font, and hands each one to the caller
 * to own.
 */
#include "app/layers/guide/GuideArt.h"

#include "config/Images.h"

namespace orbilune::guideArt {

using namespace engine;

std::unique_ptr<Node> newDimming(const Display& display)
{
    return display.newColorLayer(Display::COLOR_BLACK, 110);
}

std::unique_ptr<Node> newSliced(const Display& display, std::string_view frame, const Rect& middle)
{
    // The sheet is registered before the frame is looked up, so no caller has to load it
    // beforehand.
    display.addSpriteFramesWithFile(GAME_IMAGE::GUIDE_FILE, GAME_IMAGE::GUIDE_IMG);
    return std::make_unique<NineSlice>(display.newSpriteFrame(frame), middle);
}

std::unique_ptr<Node> newBubble(const Display& display)
{
    // Only the one-unit strip at 80 stretches in height, so the art above and below it keeps its
    // shape.
    return newSliced(display, "guide_gongyongtishixiao.png", {0, 80, 556, 1});
}

std::unique_ptr<Label> newText(const Display& display, std::string_view text)
{
    return display.newBitmapLabel(text, "res/guide/guidefont.fnt");
}

} // namespace orbilune::guideArt
