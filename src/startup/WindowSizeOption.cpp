/*
 * Turns the text of a size option into window options. An empty text leaves the size unset, and
 * any other must parse in full, since `parseWindowSize` throws rather than falling back.
 */
#include "startup/WindowSizeOption.h"

#include "engine/core/SetupError.h"

#include <fmt/core.h>

#include <charconv>

namespace orbilune {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

// The comparison with the end turns down trailing characters: "540px" stops at the p. "99" parses,
// but falls below `shortestSide`.
bool parseSide(std::string_view text, int& side)
{
    return std::from_chars(text.begin(), text.end(), side).ptr == text.end() &&
           side >= shortestSide && side <= longestSide;
}

} // namespace

engine::WindowSize parseWindowSize(std::string_view text)
{
    engine::WindowSize size;
    const std::size_t cross = text.find('x');
    // Only the first x separates, so "540x960x2" fails on its second side, "960x2".
    if (cross == std::string_view::npos || !parseSide(text.substr(0, cross), size.width) ||
        !parseSide(text.substr(cross + 1), size.height)) {
        throw engine::SetupError(
            fmt::format("--size {}: give a width and a height from {} to {}, such as 540x960.",
                        text, shortestSide, longestSide));
    }
    return size;
}

engine::WindowOptions gameWindow(std::string_view text)
{
    return {.title = "Orbilune",
            .size = text.empty() ? std::nullopt : std::optional(parseWindowSize(text)),
            .design = designResolution};
}

} // namespace orbilune
