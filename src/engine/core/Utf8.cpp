/*
 * Turns bytes into characters by the count of leading ones in each lead byte, and moves cut
 * offsets back over continuation bytes.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr char32_t lastCharacter = 0x10ffff;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

std::size_t characterStart(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && isContinuation(text[offset]))
        --offset;
    return offset;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence's length: 0xE2 announces 3 bytes. A stray
        // continuation byte announces 1, and is replaced below.
        const int announced = std::countl_one(lead);
        if (announced == 0) {
            characters += lead;
            continue;
        }

        char32_t character = lead & (0x7f >> announced);
        int found = 1;
        // Stops before a byte that is no continuation, which is then read as the next lead: a
        // broken sequence swallows no character after it.
        for (; found < announced && at < text.size() && isContinuation(text[at]); ++found)
            character = character << 6 | (text[at++] & 0x3f);
        const bool whole = found == announced && announced >= 2 && announced <= 4;
        characters += whole && character <= lastCharacter ? character : replacement;
    }
    return characters;
}

std::string_view cutBytes(std::string_view text, std::size_t begin, std::size_t end)
{
    begin = characterStart(text, begin);
    // An end before the beginning gives an empty view.
    return text.substr(begin, std::max(characterStart(text, end), begin) - begin);
}

} // namespace engine
