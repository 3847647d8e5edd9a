#pragma once

namespace engine {

/// Asks SDL, before a window is made, for the context that the game draws with: OpenGL ES 2, eight
/// bits a colour, and neither depth nor stencil.
void askForTheGameContext();

} // namespace engine
