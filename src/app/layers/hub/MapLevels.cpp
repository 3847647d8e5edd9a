/*
 * Builds a node for each level of the map over the road and picks its look and its tap from the
 * campaign progress. Passed levels show their stars, and the next one goes through showNext, which
 * also lights or plays the stretch leading to it. Taps leave through the handlers with the level's
 * number.
 */
#include "app/layers/hub/MapLevels.h"

#include "app/Game.h"
#include "app/layers/hub/LevelNode.h"
#include "app/layers/hub/LevelPositions.h"
#include "app/layers/hub/MapRoad.h"

namespace orbilune {

MapLevels::MapLevels(Game& game, const CampaignProgress& progress, Handlers handlers)
    : game_(game),
      handlers_(std::move(handlers)),
      road_(add<MapRoad>(game.display, progress.passed))
{
    const DataUser& profile = game.dataUser();
    for (int level = 1; level <= mapLevelCount; ++level) {
        LevelNode& node = *nodes_.emplace_back(&add<LevelNode>(game, level));
        node.setPosition(levelPosition(level));
        if (level <= progress.passed) {
            // A passed level must have a record in the profile, as there is no fallback for a
            // missing one.
            node.showPassed(profile.getLevelRecord(level).value().star);
            node.onTap(opener(level));
        } else if (level == progress.nextLevel()) {
            const int condition = game.tables().dataLevel.getLevelInfo(level).value().condition;
            showNext(node, level, nextLevelState(progress, condition, profile.getIsFirstPass()));
        }
    }
}

void MapLevels::showNext(LevelNode& node, int level, NextLevelState state)
{
    // A stretch bears the number of the level it leaves, so level 5 is reached by stretch 4. Level
    // 1 has no approach, hence the test below.
    const int approach = level - 1;
    switch (state) {
    case NextLevelState::open:
        if (approach > 0)
            road_.light(approach);
        node.showActive();
        node.onTap(opener(level));
        break;
    case NextLevelState::unlocking:
        road_.playUnlock(approach, [this, &node, level] {
            // Cleared only once the dots arrive, so a map that is closed earlier leaves the flag
            // set.
            game_.dataUser().setIsFirstPass(false);
            node.playOpening([this, &node, level] { node.onPress(opener(level)); });
        });
        break;
    case NextLevelState::locked:
        road_.light(approach);
        node.showLocked();
        node.onTap([this, level] { handlers_.onLockedLevel(level); });
        break;
    // The approach stays grey, and no tap is wired.
    case NextLevelState::awaitingStars:
        node.showLocked();
        break;
    }
}

std::function<void()> MapLevels::opener(int level) const
{
    return [this, level] { handlers_.onOpenLevel(level); };
}

} // namespace orbilune
