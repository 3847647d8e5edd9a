#pragma once

#include "app/Layer.h"

namespace orbilune {

/// The first screen of every launch. It counts the launch, loads the profile and the hub's sheets,
/// and then waits for a tap.
class SplashLayer : public Layer {
public:
    explicit SplashLayer(Game& game);

private:
    void addPicture();
    engine::Node& addPrompt();
    engine::Node& addLoadingBar();
    void countLaunch();
    void startPreload();
    void awaitTap();

    engine::Node* prompt_ = nullptr;
    engine::Node* loadingBar_ = nullptr;
};

class SplashScene : public Layer {
public:
    explicit SplashScene(Game& game);
};

} // namespace orbilune
