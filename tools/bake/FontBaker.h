#pragma once

#include "Recipe.h"

namespace bake {

/// Writes a bitmap font under `resourceFolder`: its ".fnt" text, and its ".png" page beside it.
void bakeFont(const FontRecipe& font, const std::filesystem::path& resourceFolder);

} // namespace bake
