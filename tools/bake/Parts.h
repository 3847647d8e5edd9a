#pragma once

#include "Picture.h"

namespace bake {

/// A rectangle of a picture that must be drawn, and whether it hides what lies beneath it.
struct Part {
    PixelRect rect;
    bool opaque = false;
};

/// Cuts a large picture with wide clear or opaque stretches into rectangles, so that what is wholly
/// clear is never drawn and what is wholly opaque is drawn without blending. The opaque ones come
/// first. Nothing when the picture is small or would gain too little.
std::vector<Part> partsOf(const Picture& picture);

} // namespace bake
