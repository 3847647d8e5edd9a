#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Picture {
    Picture(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows)
    {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Draws straight into the pixels.
    Canvas canvas();

    /// The smallest rectangle, of at least one pixel, that holds all that can be seen.
    PixelRect visibleBounds() const;

    Picture cropped(const PixelRect& rect) const;

    /// Writes the format that the path's ending names: ".png", ".jpg" or ".pvr.ccz".
    void save(const std::filesystem::path& path) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// Replaces a file in one step, making its folder if need be. Throws when it cannot.
void writeFile(const std::filesystem::path& path, std::string_view contents);

} // namespace bake
