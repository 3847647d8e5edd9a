/*
 * Converts between pixel rows counted from the top and frames measured from the bottom.
 */
#include "engine/gfx/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::whole(TexturePtr texture)
{
    const Rect all{0, 0, static_cast<double>(texture->width()),
                   static_cast<double>(texture->height())};
    // Must come before the return, which moves `texture` away.
    const Rect uv = toUv(all, *texture);
    return {std::move(texture), all.size(), all, uv};
}

Rect toUv(const Rect& pixels, const Texture& texture)
{
    // Starts at the bottom edge: rows 10 to 30 of 100 give 0.3 and a height of -0.2.
    return {pixels.x / texture.width(), (pixels.y + pixels.height) / texture.height(),
            pixels.width / texture.width(), -pixels.height / texture.height()};
}

} // namespace engine
