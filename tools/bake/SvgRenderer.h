#pragma once

#include "Picture.h"
#include "Recipe.h"

namespace bake {

/// Renders drawings. Filters are slow, so each result is kept under a digest of its document, and
/// changing one frame of a sheet renders only that frame again.
class SvgRenderer {
public:
    /// With an empty `cacheFolder` nothing is kept.
    explicit SvgRenderer(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder))
    {}

    Picture render(const Drawing& drawing) const;

private:
    std::filesystem::path cacheFolder_;
};

} // namespace bake
