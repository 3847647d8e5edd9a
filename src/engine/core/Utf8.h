#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of `text`. Each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// The bytes of `text` from offset `begin` up to offset `end`. An offset that falls inside a
/// character moves back to that character's start, so neighbouring cuts lose and split nothing.
std::string_view cutBytes(std::string_view text, std::size_t begin, std::size_t end);

} // namespace engine
