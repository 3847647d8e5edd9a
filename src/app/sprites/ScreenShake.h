#pragma once

namespace engine {
class Node;
}

namespace orbilune {

/// The whole screen shakes from side to side while the fighter blinks after a hit: frame `frame` of
/// the shake moves `scene`.
void shakeScreen(engine::Node& scene, int frame);

/// Puts the screen back in place. Whatever stops a shake half way calls it, or every dialog that
/// comes up then would stand askew.
void steadyScreen(engine::Node& scene);

} // namespace orbilune
