/*
 * Puts a short notice on a plate over the running scene. The plate belongs to the scene, not to
 * the screen that asked for it, and takes itself away, so callers keep nothing.
 */
#include "app/layers/common/Toast.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view plateImage = "res/cui/newui/gongyongtishixiao.png";
constexpr Rect plateMiddle{5, 0, 147, 146};
constexpr Size plateSize{400, 90};
constexpr int fontSize = 30;
constexpr double textMargin = 16;
constexpr int overEverything = 10000000;

} // namespace

void Toast::show(Game& game, std::string_view text, Seconds stay)
{
    auto plate = std::make_unique<NineSlice>(game.assets.frames.image(plateImage), plateMiddle);
    plate->setSize(plateSize);
    plate->setPosition(game.display.center());

    Label& line = plate->addChild(game.display.newLabel(text, fontSize));
    // 400 less a margin of 16 on both sides leaves 368 for the text.
    line.setMaxWidth(plateSize.width - 2 * textMargin);
    line.setPosition(plateSize.center());

    plate->runAction(
        sequence(delay(stay), together(moveBy(1s, {0, 60}), fadeOut(1s)), removeSelf()));
    game.scene().addChild(std::move(plate), overEverything);
}

} // namespace orbilune
