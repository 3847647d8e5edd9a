/*
 * Gives each test a scene to drive by hand: touches go straight to the director, and tick() moves
 * time on. Files are looked up in the temporary folder first and then in the program's own, so a
 * test can replace a resource by writing it before it is loaded. Listeners made with says() leave
 * their words in `heard`, in the order of the calls.
 */
#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A running, empty scene. Files written to `folder` come before the built resources.
class Stage : public testing::Test {
protected:
    Stage()
    {
        files.setSearchPaths({folder.path(), engine::programFolder()});
        director.runScene(std::make_unique<engine::Node>(visible), {});
    }

    // Shuts the director down while the assets and `heard` are still alive.
    ~Stage() override { director.shutDown(); }

    engine::Node& scene() const { return *director.runningScene(); }

    void tick(int ticks = 1)
    {
        for (; ticks > 0; --ticks) {
            // Textures are delivered first, so the tick that follows can already use them.
            assets.textures.deliver();
            director.tick();
        }
    }

    void down(engine::Vec2 at, int id = 0)
    {
        director.touch({engine::TouchPhase::began, {{id, at}}});
    }
    void move(engine::Vec2 at, int id = 0)
    {
        director.touch({engine::TouchPhase::moved, {{id, at}}});
    }
    void up(engine::Vec2 at, int id = 0)
    {
        director.touch({engine::TouchPhase::ended, {{id, at}}});
    }

    void tap(engine::Vec2 at)
    {
        down(at);
        up(at);
    }

    /// Leaves the finger down.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks)
    {
        down(from);
        for (int step = 1; step <= ticks; ++step) {
            // The 1.0 avoids whole-number division: with 4 ticks the finger goes a quarter, a
            // half, three quarters and then all the way.
            move(from + (to - from) * (1.0 * step / ticks));
            tick();
        }
    }

    const engine::DrawList& draw()
    {
        director.draw(frame);
        return frame;
    }

    /// A function that adds `word` to `heard`.
    auto says(std::string word)
    {
        return [this, word = std::move(word)](const auto&...) { heard.push_back(word); };
    }

    // The order matters: files needs the folder's path, assets needs files and log, and layouts
    // needs assets.
    const engine::Size visible{640, 960};
    testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    engine::Files files{folder.path()};
    engine::Assets assets{files, log, "res/fonts/arial.ttf", engine::AsyncDelivery::nextTick};
    engine::LayoutReader layouts{assets, "res/cui/newui/styles.json", visible};
    engine::Director director{visible};
    engine::DrawList frame;
    std::vector<std::string> heard;
};
