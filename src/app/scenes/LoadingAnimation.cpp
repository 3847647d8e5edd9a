#include "app/scenes/LoadingAnimation.h"

#include <utility>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view armatureFile = "res/animation/loading.ExportJson";
/// The sheet that the armature names, and its picture.
constexpr std::string_view sheetFile = "res/animation/loading0.plist";
constexpr std::string_view pictureFile = "res/animation/loading0.png";
constexpr Seconds turningTime = 2s;

/// Well beyond the whole animation.
constexpr Seconds longestShowing = 5s;

enum MovementIndex { opening, turning, closing };

void giveOnce(std::function<void()>& cue)
{
    if (const auto given = std::exchange(cue, {}))
        given();
}

} // namespace

LoadingAnimation::LoadingAnimation(Game& game, Cues cues) : game_(game), cues_(std::move(cues))
{
    game.assets.removeArmature(armatureFile);
    Armature& gate = addChild(game.display.newArmature(armatureFile));
    gate.play(opening);
    gate.onMovementComplete([this, &gate](std::string_view movement) {
        if (movement == "loading1") {
            gate.play(turning);
            giveOnce(cues_.opened);
            after(turningTime, [this, &gate] {
                gate.play(closing);
                giveOnce(cues_.closing);
            });
        } else if (movement == "loading3") {
            giveOnce(cues_.closed);
        }
    });

    // A gate that is missing or damaged must not keep the player here.
    after(longestShowing, [this] {
        for (auto* cue : {&cues_.opened, &cues_.closing, &cues_.closed})
            giveOnce(*cue);
    });
}

void LoadingAnimation::onExit()
{
    // The gate's picture is large and no other screen shows it, so it does not stay for the battle
    // that follows. The next gate reads it again.
    game_.assets.removeArmature(armatureFile);
    game_.display.removeSpriteFramesWithFile(sheetFile);
    game_.assets.textures.remove(pictureFile);
}

} // namespace orbilune
