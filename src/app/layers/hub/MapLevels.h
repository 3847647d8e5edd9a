#pragma once

#include "engine/scene/Node.h"
#include "rules/Campaign.h"

namespace orbilune {

class Game;
class LevelNode;
class MapRoad;

/// The nearest plane of the world map: the road, and on it each level in the look that the
/// player's progress gives it.
class MapLevels : public engine::Node {
public:
    /// Each is told the level that was tapped.
    struct Handlers {
        std::function<void(int)> onOpenLevel;
        std::function<void(int)> onLockedLevel;
    };

    MapLevels(Game& game, const CampaignProgress& progress, Handlers handlers);

    /// Level 1 to `mapLevelCount`.
    LevelNode& node(int level) { return *nodes_.at(level - 1); }

private:
    void showNext(LevelNode& node, int level, NextLevelState state);
    std::function<void()> opener(int level) const;

    Game& game_;
    Handlers handlers_;
    MapRoad& road_;
    std::vector<LevelNode*> nodes_;
};

} // namespace orbilune
