#pragma once

namespace orbilune {

class Game;

/// Forgets what nothing shows any more, then loads all that the level's battle may draw or play, so
/// that the fight never waits for the disk.
void preloadBattle(Game& game, int levelID);

} // namespace orbilune
