#pragma once

#include <string>

namespace orbilune {

class Harness;

/// Carries out one line of input and gives the answer's JSON text. Throws when it cannot be done.
std::string runCommand(Harness& harness, const std::string& line);

/// The answer that stands for a failure.
std::string errorAnswer(const std::string& message);

} // namespace orbilune
