#pragma once

#include "Picture.h"

namespace bake {

struct Atlas {
    Picture picture;
    std::vector<PixelRect> places; ///< Where each piece lies, in the order given.
};

/// Packs the pieces into one small picture. Each gets a copy of its own edge around it, so that
/// filtering never reaches a neighbour. Throws when they do not fit the largest texture.
Atlas pack(const std::vector<Picture>& pieces);

} // namespace bake
