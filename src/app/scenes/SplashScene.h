#pragma once

#include "app/Layer.h"

#include <array>
#include <string_view>

namespace orbilune {

/// The first screen of every launch. It counts the launch, loads the profile and the hub's sheets,
/// and then waits for a tap.
class SplashLayer : public Layer {
public:
    explicit SplashLayer(Game& game);

    /// The image files of the splash's first frame, which can be decoded before the game is up.
    static const std::array<std::string_view, 2> firstPictures;

private:
    void addPicture();
    engine::Sprite& addPrompt();
    engine::Node& addLoadingBar();
    void countLaunch();
    void startPreload();
    void awaitTap();

    engine::Sprite* prompt_ = nullptr;
    engine::Node* loadingBar_ = nullptr;
};

class SplashScene : public Layer {
public:
    explicit SplashScene(Game& game);
};

} // namespace orbilune
