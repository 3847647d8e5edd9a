#pragma once

namespace orbilune {

class TestGame;

inline constexpr int lastLevel = 51;

/// Gives the player what one has who has come as far as `levelID`: the earlier levels won, gear
/// that matches its enemies, and a depot of spares.
void advanceTo(TestGame& player, int levelID);

} // namespace orbilune
