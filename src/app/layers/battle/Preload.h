#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace orbilune {

class Game;

/// Forgets what nothing shows any more, then loads all that the level's battle may draw or play,
/// but for what it reads on threads as it nears (the verdicts, the count after a pause, the boss's
/// warning and pictures), so that the fight never waits for the disk.
void preloadBattle(Game& game, int levelID);

/// Reads a sheet that the battle does not read ahead on a thread of its own, and adds its frames on
/// the first tick after it is ready, unless `owner` has gone by then: no frame waits for it.
void readSoon(Game& game, const engine::Node& owner, std::string_view list,
              std::string_view texture);

/// Reads a picture on a thread of its own, for a sheet that is held only while it shows, and
/// forgets it if `owner` has gone by the time it is ready.
void readPictureSoon(Game& game, const engine::Node& owner, std::string_view texture);

/// Reads the pictures of the boss `bossID` in the same way, and its armature on the first tick
/// after they are ready, unless `owner` has gone by then.
void readBossSoon(Game& game, const engine::Node& owner, int bossID);

} // namespace orbilune
