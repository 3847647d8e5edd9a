#pragma once

#include "engine/gfx/SpriteFrame.h"

namespace orbilune {

class Game;

/// The frames in which any craft blows up.
engine::AnimationPtr burnAnimation(Game& game);

/// An enemy's explosion. It belongs to the running scene, and so outlives the enemy.
void addExplosion(Game& game, engine::Vec2 position, double size, engine::Seconds wait = {});

} // namespace orbilune
