#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// A bound texture without pixels yet, which repeats its edge and is sampled with `filter`.
GLuint newTexture(GLint filter);

} // namespace engine
