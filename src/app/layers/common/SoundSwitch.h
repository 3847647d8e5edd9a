#pragma once

namespace engine {
class Layout;
}

namespace orbilune {

class Game;

/// Makes the layout's button "sound" switch the music and the effects together, and that
/// button's "icon" show which way they stand.
void wireSoundSwitch(Game& game, engine::Layout& layout);

} // namespace orbilune
