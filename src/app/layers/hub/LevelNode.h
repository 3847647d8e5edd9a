#pragma once

#include "engine/scene/Sprite.h"

namespace orbilune {

class Game;

/// A level as the world map shows it, named "level" and its number. It starts out dark and deaf,
/// and is given one other look at most.
class LevelNode : public engine::Sprite {
public:
    LevelNode(Game& game, int level);

    void showPassed(int stars);
    void showActive();
    void showLocked();

    /// The current level's marker stands aside while the walkthrough's arrow points here.
    void showMarker(bool shown);

    /// A shaft of light strikes the node, which then becomes active and calls `onOpen`.
    void playOpening(std::function<void()> onOpen);

    /// Acts on the release of a finger that has stayed put. The same touch may drag the map.
    void onTap(std::function<void()> action);

    /// Acts as the finger comes down, and keeps the touch from the map.
    void onPress(std::function<void()> action);

private:
    void addStars(int stars);
    engine::Sprite& addPart(std::string_view frame, engine::Vec2 offset);
    engine::Sprite& addLight(engine::Vec2 offset);
    bool isHit(engine::Vec2 point) const;

    Game& game_;
    int level_;
    engine::Sprite* marker_ = nullptr;  ///< The current level's.
    engine::Size target_;               ///< What a finger must hit, give or take a margin.
    std::optional<engine::Vec2> press_; ///< Where a touch began that may still become a tap.
};

} // namespace orbilune
