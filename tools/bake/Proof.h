#pragma once

#include "SvgRenderer.h"

namespace bake {

/// A contact sheet for the artist: every frame and image of the recipe, with its name and its
/// bounds, on the colour of space. A design unit is `zoom` pixels.
Picture proofSheet(const Recipe& recipe, const SvgRenderer& renderer, double zoom);

} // namespace bake
