/*
 * Holds the pixel work behind the baked images: drawing access through cairo, trimming and
 * cropping, and encoding by file ending. Pixels are 32-bit words with alpha in the top byte and
 * colours premultiplied, as cairo keeps them, and the encoders turn them into the layout that each
 * format wants. An image is encoded wholly in memory before `writeFile` puts it on disk, so a
 * failed deflate leaves an existing file as it was.
 */
#include "Picture.h"

#include <fmt/core.h>
#include <stb_image_write.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

constexpr int jpegQuality = 93;

// Shifting picks the bytes in the order red, green, blue, alpha whatever the byte order of the
// machine: 0x80402010 becomes 40 20 10 80. The colours stay premultiplied.
std::string rgbaBytes(const Picture& picture)
{
    std::string bytes;
    bytes.reserve(picture.pixels.size() * 4);
    for (const std::uint32_t pixel : picture.pixels) {
        for (const int shift : {16, 8, 0, 24})
            bytes += static_cast<char>(pixel >> shift);
    }
    return bytes;
}

// Takes a copy because `canvas` needs a picture that it may change, while `save` has a const one.
std::string encodePng(Picture picture)
{
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(out)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(cairo_get_target(picture.canvas().get()), append, &bytes);
    return bytes;
}

// JPEG has no alpha and the encoder skips the fourth byte, so translucent pixels come out as if
// laid over black.
std::string encodeJpeg(const Picture& picture)
{
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, picture.width, picture.height, 4,
                           rgbaBytes(picture).data(), jpegQuality);
    return bytes;
}

std::string encodePvr(const Picture& picture)
{
    constexpr std::uint32_t version3 = 0x03525650;
    constexpr std::uint32_t premultiplied = 2;
    constexpr std::uint32_t channelsRgba = 0x61626772;
    constexpr std::uint32_t eightBitsEach = 0x08080808;
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);

    // After the size: one layer, surface, face and mip level, and no metadata.
    std::string bytes;
    // The header is 13 words, 52 bytes, with the low byte first and the height before the width.
    for (const std::uint32_t word : {version3, premultiplied, channelsRgba, eightBitsEach, 0U, 0U,
                                     height, width, 1U, 1U, 1U, 1U, 0U}) {
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(word >> shift);
    }
    return bytes + rgbaBytes(picture);
}

/// The signature, "zlib", version 2, a reserved word, the inflated size, then the deflated data.
std::string encodeCcz(const std::string& data)
{
    // The length is given outright, since the text would otherwise end at its first zero byte.
    // Numbers in this header have the high byte first, unlike those of the texture inside.
    std::string bytes("CCZ!\0\0\0\2\0\0\0\0", 12);
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(data.size() >> shift);

    // `size` goes in as the room available and comes back as the bytes used, so only that much of
    // the buffer is appended.
    uLongf size = compressBound(data.size());
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), data.size(), 3) != Z_OK)
        throw std::runtime_error("cannot deflate a texture");
    return bytes.append(deflated, 0, size);
}

} // namespace

Canvas Picture::canvas()
{
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas result(cairo_create(surface), cairo_destroy);
    // The context keeps the surface alive. The pixels still belong to the picture, so the canvas
    // must not be used once they are gone or reallocated.
    cairo_surface_destroy(surface);
    return result;
}

PixelRect Picture::visibleBounds() const
{
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly clear picture keeps one pixel, so that no caller gets an empty rectangle.
    if (right < 0)
        return {0, 0, 1, 1};

    // A clear rim keeps the edges of a turned sprite smooth.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The 2 is one pixel for the rim and one because the end is exclusive: ink in columns 3 to 7
    // of 20 gives a left of 2 and a width of 7.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// `rect` must lie inside the picture, as nothing here clamps it.
Picture Picture::cropped(const PixelRect& rect) const
{
    Picture part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x)
            part.at(x, y) = at(rect.x + x, rect.y + y);
    }
    return part;
}

void Picture::save(const std::filesystem::path& path) const
{
    const std::string name = path.filename();
    if (name.ends_with(".png"))
        writeFile(path, encodePng(*this));
    else if (name.ends_with(".jpg"))
        writeFile(path, encodeJpeg(*this));
    else if (name.ends_with(".pvr.ccz"))
        writeFile(path, encodeCcz(encodePvr(*this)));
    else
        throw std::runtime_error(name + ": a picture ends in .png, .jpg or .pvr.ccz");
}

void writeFile(const std::filesystem::path& path, std::string_view contents)
{
    // A bare file name has an empty parent, which cannot be created, hence the absolute path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The process number keeps bakes running side by side off each other's drafts. Renaming
    // replaces the target in one step, so a reader finds the old contents or the new, not a part;
    // the flush before it brings write errors out while the old file still stands.
    const std::string draft = fmt::format("{}.{}", path.string(), getpid());
    std::ofstream file(draft, std::ios::binary);
    if (!(file << contents).flush())
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace bake
