/*
 * Gives sprite tests a running game with a bare scene, a bullet layer and a record of the HUD
 * events, plus helpers to add nodes, run frames and compare points.
 */
#pragma once

#include "app/sprites/Bullet.h"
#include "app/sprites/Flock.h"
#include "game/TestGame.h"

namespace orbilune {

/// A game whose running scene is empty but for a layer of bullets.
class Stage : public TestGame {
public:
    explicit Stage(HarnessOptions options = {}) : TestGame(std::move(options))
    {
        // The new scene must have taken over before anything is added, as `scene()` returns the
        // one that is running.
        game().director.runScene(game().display.newScene(), engine::tickLength);
        wait(2);
        bullets = &scene().add<Flock<Bullet>>();
        game().events.listen<MainLayerUIEvent>(
            scene(), [this](const MainLayerUIEvent& event) { reports.push_back(event); });
    }

    engine::Node& scene() { return game().scene(); }

    template <class T>
    T& put(std::unique_ptr<T> node)
    {
        // The scene takes ownership, so the reference holds only while the node stays in it.
        return scene().addChild(std::move(node));
    }

    Flock<Bullet>* bullets = nullptr;
    std::vector<MainLayerUIEvent> reports; ///< What a HUD would have been told.
};

template <class Runner>
void run(Runner& runner, int frames)
{
    // Leaves the game's own clock alone; `wait` moves that.
    for (int frame = 0; frame < frames; ++frame)
        runner.run();
}

inline testing::AssertionResult isAt(engine::Vec2 point, engine::Vec2 expected)
{
    if (engine::length(point - expected) < 1e-6)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") is not ("
                                       << expected.x << ", " << expected.y << ")";
}

} // namespace orbilune
