#include "app/scenes/LoadingAnimation.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view armatureFile = "res/animation/loading.ExportJson";
constexpr Seconds turningTime = 2s;

enum MovementIndex { opening, turning, closing };

void give(const std::function<void()>& cue)
{
    if (cue)
        cue();
}

} // namespace

LoadingAnimation::LoadingAnimation(Game& game, Cues cues)
{
    game.assets.removeArmature(armatureFile);
    Armature& gate = addChild(game.display.newArmature(armatureFile));
    gate.play(opening);
    if (gate.movement().empty()) {
        // The gate could not be loaded, which must not keep the player here.
        after(turningTime, [cues] {
            give(cues.opened);
            give(cues.closing);
            give(cues.closed);
        });
        return;
    }
    gate.onMovementComplete([this, &gate, cues = std::move(cues)](std::string_view movement) {
        if (movement == "loading1") {
            gate.play(turning);
            give(cues.opened);
            after(turningTime, [&gate, cue = cues.closing] {
                gate.play(closing);
                give(cue);
            });
        } else if (movement == "loading3") {
            give(cues.closed);
        }
    });
}

} // namespace orbilune
