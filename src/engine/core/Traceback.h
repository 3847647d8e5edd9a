#pragma once

#include <string>

namespace engine {

/// The calls that led here, innermost first, one a line under a heading. Files and lines are given
/// where the program was built with debugging information.
std::string traceback();

} // namespace engine
