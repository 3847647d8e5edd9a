#pragma once

// Ways to damage a file. Each makes one change.

#include "engine/core/Random.h"

#include <string>

namespace orbilune {

/// Changes, drops, repeats or cuts off bytes.
std::string mutateBytes(std::string bytes, engine::Random& random);

/// Removes or repeats a value, or gives it an odd number, another type or another value's place.
std::string mutateJson(const std::string& text, engine::Random& random);

/// Gives a text an odd number, or drops or replaces one of its lines.
std::string mutateLines(std::string text, engine::Random& random);

/// Gives one field of a Lua table file an odd value, in all of its rows or in some.
std::string mutateField(const std::string& text, engine::Random& random);

/// Changes the header of a PNG, JPEG or deflated PVR file, and keeps its checksums right.
std::string mutatePicture(std::string bytes, engine::Random& random);

} // namespace orbilune
