#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What each pixel of an image holds, in this order, a byte each.
enum class Channels : std::uint8_t {
    rgba,
    rgb,       ///< An opaque picture needs no alpha.
    greyAlpha, ///< A picture whose red, green and blue are always the same needs only one of them.
};

/// Premultiplied pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Channels channels = Channels::rgba;
};

std::size_t bytesPerPixel(Channels channels);

/// Decodes a PNG, JPEG or deflated PVR file into the fewest channels that lose nothing. Throws
/// when it is none of these, or is damaged. Any thread may call it.
Image decodeImage(std::string_view file);

/// Reads only the size of a picture that `decodeImage` takes, from its header, and leaves its
/// pixels empty: for a game that is never drawn, and lays out by sizes alone. Its channels are
/// not known, and damaged pixels go unnoticed. Throws when the header is not one of a picture.
Image measureImage(std::string_view file);

/// Writes an RGBA or RGB image. Throws when the file cannot be written.
void savePng(const Image& image, const std::string& path);

} // namespace engine
