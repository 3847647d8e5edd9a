#pragma once

#include "SvgRenderer.h"

namespace bake {

/// Writes a sheet's texture and its frame list under `resourceFolder`.
void bakeSheet(const SheetRecipe& sheet, const SvgRenderer& renderer,
               const std::filesystem::path& resourceFolder);

} // namespace bake
