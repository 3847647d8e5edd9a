/*
 * Plays a boss's warning from actions that the constructor sets up in full, so nothing has to be
 * called afterwards. The rows sweep and the centre flashes side by side; all have faded by 3.5 s,
 * half a second before the layer removes itself.
 */
#include "app/layers/battle/WarningLayer.h"

#include "config/Images.h"
#include "config/Settings.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

WarningLayer::WarningLayer(Game& game)
    : Layer(game),
      sheet_(game.display.holdSpriteFramesWithFile(GAME_IMAGE::WARNING_FILE,
                                                   GAME_IMAGE::WARNING_IMAGE))
{
    // The rows are laid out for a screen of the configured height, and this centres them on the
    // real one: a height of 960 and a `cy` of 568 shift them by 88.
    setPosition({0, game.display.cy - CONFIG_SCREEN_HEIGHT / 2.0});

    // The last arrow starts at 675 + 79 * 35 = 3440 and ends at 880, so the row does not run out
    // before it fades.
    addRow({"#warning_arrow.png", 80, {675, 650}, 35, -2560, 180});
    addRow({"#warning_e.png", 4, {640, 600}, 300, -960});
    addCentre();
    addRow({"#warning_c.png", 4, {0, 400}, -300, 960});
    addRow({"#warning_arrow.png", 80, {-35, 350}, -35, 2560});

    game.audio.playEffect(GAME_SOUND::WARNING_EFFECT);
    runAction(sequence(delay(duration), removeSelf()));
}

void WarningLayer::addRow(const Row& row)
{
    Node& strip = add();
    for (int i = 0; i < row.count; ++i) {
        strip.addChild(game_.display.newSprite(row.frame, row.first + Vec2{i * row.step, 0}))
            .setRotation(row.rotation);
    }
    strip.runAction(moveBy(3.5s, {row.travel, 0}));
    strip.runAction(sequence(delay(3s), fadeOut(0.5s)));
}

void WarningLayer::addCentre()
{
    Node& centre = add();
    int tag = 0;
    const auto addUnseen = [&](std::string_view frame, double x, Action action) {
        Sprite& sprite = centre.addChild(game_.display.newSprite(frame, {x, 500}), 1, ++tag);
        sprite.setOpacity(0);
        sprite.runAction(std::move(action));
    };
    // A function, because each sprite takes an action of its own.
    const auto flashes = [] { return repeat(sequence(fadeIn(0.5s), fadeOut(0.5s)), 3); };

    for (const double x : {100, 540})
        addUnseen("#warning_img.png", x, sequence(fadeIn(1s), delay(2s), fadeOut(0.5s)));
    addUnseen("#warning_white.png", 320, flashes());
    // Half a second behind the white picture, so one fades in while the other fades out.
    addUnseen("#warning_black.png", 320, sequence(delay(0.5s), flashes()));
}

} // namespace orbilune
