#include "engine/gfx/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t largestSide = 4096;
constexpr std::size_t bytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

void requireSoundSize(std::uint32_t width, std::uint32_t height)
{
    require(width > 0 && height > 0 && width <= largestSide && height <= largestSide,
            "a picture is 1 to 4096 pixels wide and high");
}

std::uint32_t littleEndian(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

std::uint32_t bigEndian(const std::uint8_t* bytes)
{
    return SDL_Swap32(littleEndian(bytes));
}

void premultiply(Image& image)
{
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += bytesPerPixel) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; alpha != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

std::vector<std::uint8_t> inflateCcz(std::string_view file)
{
    constexpr std::size_t headerSize = 16;
    constexpr std::size_t largestContents = largestSide * largestSide * bytesPerPixel + 1024;
    require(file.size() > headerSize, "the file is cut short");

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    uLongf size = bigEndian(bytes + 12);
    require(size <= largestContents, "the picture is too large");

    std::vector<std::uint8_t> contents(size);
    const int result =
        uncompress(contents.data(), &size, bytes + headerSize, file.size() - headerSize);
    require(result == Z_OK && size == contents.size(), "the compressed data are damaged");
    return contents;
}

Image decodePvr(std::vector<std::uint8_t> file)
{
    enum Word { version, flags, channels, bits, height = 6, width, metadataSize = 12, wordCount };
    constexpr std::size_t headerSize = wordCount * 4;
    constexpr std::uint32_t premultiplied = 2;
    const auto word = [&](Word index) { return littleEndian(&file[index * 4]); };

    require(file.size() >= headerSize && word(version) == 0x03525650, "not a PVR v3 image");
    require(word(channels) == 0x61626772 && word(bits) == 0x08080808, "not an RGBA8888 image");
    requireSoundSize(word(width), word(height));
    const std::size_t start = headerSize + word(metadataSize);
    require(file.size() == start + bytesPerPixel * word(width) * word(height),
            "the pixels do not match the picture's size");

    Image image{static_cast<int>(word(width)), static_cast<int>(word(height))};
    const bool straightAlpha = (word(flags) & premultiplied) == 0;
    file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
    image.pixels = std::move(file);
    if (straightAlpha)
        premultiply(image);
    return image;
}

Image decodePngOrJpeg(std::string_view file)
{
    // The codecs are counted in and out without a lock, so they are brought in once, for good.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    require(file.starts_with("\x89PNG") || file.starts_with("\xff\xd8"), "not a picture");

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    require(decoded != nullptr, "the picture is damaged");
    requireSoundSize(decoded->w, decoded->h);

    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface);
    require(rgba != nullptr, "the picture's pixel format is unknown");
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {pixels, pixels + bytesPerPixel * rgba->w * rgba->h}};
    if (decoded->format->BytesPerPixel != 3)
        premultiply(image);
    return image;
}

} // namespace

Image decodeImage(std::string_view file)
{
    return file.starts_with("CCZ!") ? decodePvr(inflateCcz(file)) : decodePngOrJpeg(file);
}

void savePng(const Image& image, const std::string& path)
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

} // namespace engine
