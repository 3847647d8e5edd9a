#pragma once

#include "game/TestGame.h"
#include "support/ProfileRecord.h"

namespace orbilune {

/// A game past its tutorial, for tests of the world map and of what opens from it.
class MapGame : public HubGame {
public:
    using HubGame::HubGame;

    /// Levels 1 to `count` have been won with so many stars each.
    void passLevels(int count, int stars = 3)
    {
        profile().getLevels().assign(static_cast<std::size_t>(count), {.star = stars});
    }

    void fillDepot() { recordOf(profile()).depotCapacity = profile().getPropCount(); }

    /// Beyond any warning of low power.
    void strengthen() { recordOf(profile()).prop.body.level = 1000; }

    /// The top bar pays the last point, so that its next one is five minutes away.
    void setEnergy(int energy)
    {
        profile().increaseEnergy(energy - 1 - profile().getEnergy());
        waitUntil(
            "a point of energy", [&] { return profile().getEnergy() == energy; },
            engine::Seconds{301});
    }

    void openMap(MapOptions options = {}) { game().app.enterMapScene(options); }

    /// Where a named node is on the screen, be it out of sight.
    engine::Vec2 placeOf(std::string_view path)
    {
        const engine::Node* node = game().scene().findByName(path);
        if (!node)
            throw std::runtime_error("nothing is named " + std::string(path));
        return node->worldBox().center();
    }

    void tapLevel(int level) { tapOn("level" + std::to_string(level)); }

    void tapOn(std::string_view path)
    {
        tap(placeOf(path));
        wait(engine::Seconds{0.5});
    }
};

} // namespace orbilune
