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

/// A band of a picture's rows, of the picture's channels, counted from its top row.
struct Rows {
    int first = 0;
    int count = 0;
    const std::uint8_t* pixels = nullptr;
};

/// What takes a picture a band of rows at a time: `start` with its size and channels and no
/// pixels, then `take` with each band, from the top.
class RowSink {
public:
    virtual void start(const Image& size) = 0;
    virtual void take(const Rows& rows) = 0;

protected:
    ~RowSink() = default;
};

/// Decodes as `decodeImage` does, but hands a deflated PVR picture that needs all four channels to
/// `sink` as it is inflated, so that its pixels are never whole in memory, and answers it without
/// pixels. The rows before those that show that it needs them all are held, and go in the first
/// band. Any other picture is answered whole, and `sink` hears nothing.
Image decodeImageInBands(std::string_view file, RowSink& sink);

/// Reads only the size of a picture that `decodeImage` takes, from its header, and leaves its
/// pixels empty: for a game that is never drawn, and lays out by sizes alone. Its channels are
/// not known, and damaged pixels go unnoticed. Throws when the header is not one of a picture.
Image measureImage(std::string_view file);

/// Writes an RGBA or RGB image. Throws when the file cannot be written.
void savePng(const Image& image, const std::string& path);

} // namespace engine
