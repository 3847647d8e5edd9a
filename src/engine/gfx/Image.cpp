#include "engine/gfx/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t largestSide = 4096;
constexpr std::size_t rgbaBytes = 4;
/// A deflated file starts with its kind and the size of what it inflates to, in 16 bytes.
constexpr std::size_t cczHeaderSize = 16;
constexpr std::size_t largestContents = largestSide * largestSide * rgbaBytes + 1024;
/// Of a picture inflated a band at a time, about as much as each band holds.
constexpr std::size_t bandBytes = 256 * 1024;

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

/// Whether a picture's pixels need its colours and its alpha, as far as they have been looked at.
struct Needs {
    bool opaque = true;
    bool grey = true;

    bool everyChannel() const { return !opaque && !grey; }
};

/// Premultiplies straight RGBA pixels, and notes which channels they use.
void premultiply(std::uint8_t* pixels, std::size_t size, bool straightAlpha, Needs& needs)
{
    const std::uint8_t* const end = pixels + size;
    for (std::uint8_t* pixel = pixels; pixel != end; pixel += rgbaBytes) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; straightAlpha && alpha != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        needs.opaque = needs.opaque && alpha == 255;
        needs.grey = needs.grey && pixel[0] == pixel[1] && pixel[1] == pixel[2];
    }
}

/// Drops the channels that premultiplied RGBA pixels do not need.
void dropUnneeded(Image& image, Needs needs)
{
    if (needs.everyChannel())
        return;

    // In place: each pixel moves to a place no later than its own.
    image.channels = needs.opaque ? Channels::rgb : Channels::greyAlpha;
    std::uint8_t* out = image.pixels.data();
    const std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (const std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += rgbaBytes) {
        *out++ = pixel[0];
        if (needs.opaque) {
            *out++ = pixel[1];
            *out++ = pixel[2];
        } else {
            *out++ = pixel[3];
        }
    }
    image.pixels.resize(static_cast<std::size_t>(out - image.pixels.data()));
    image.pixels.shrink_to_fit();
}

/// Premultiplies straight RGBA pixels, and drops the channels that they do not need.
void finish(Image& image, bool straightAlpha)
{
    Needs needs;
    premultiply(image.pixels.data(), image.pixels.size(), straightAlpha, needs);
    dropUnneeded(image, needs);
}

std::vector<std::uint8_t> inflateCcz(std::string_view file)
{
    require(file.size() > cczHeaderSize, "the file is cut short");

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    uLongf size = bigEndian(bytes + 12);
    require(size <= largestContents, "the picture is too large");

    std::vector<std::uint8_t> contents(size);
    const int result =
        uncompress(contents.data(), &size, bytes + cczHeaderSize, file.size() - cczHeaderSize);
    require(result == Z_OK && size == contents.size(), "the compressed data are damaged");
    return contents;
}

/// What the header of a PVR v3 image of RGBA8888 pixels says.
struct PvrHeader {
    static constexpr std::size_t size = 52;

    std::uint32_t width;
    std::uint32_t height;
    std::size_t pixelsStart;
    bool straightAlpha;
};

/// Reads the header at the start of `header`, of a PVR file of `fileSize` bytes in all. Throws
/// when it is not one of a sound picture, or its pixels would not fill the file exactly.
PvrHeader readPvrHeader(std::span<const std::uint8_t> header, std::size_t fileSize)
{
    enum Word { version, flags, channels, bits, height = 6, width, metadataSize = 12 };
    constexpr std::uint32_t premultiplied = 2;
    require(header.size() >= PvrHeader::size, "not a PVR v3 image");
    const auto word = [&](Word index) { return littleEndian(&header[index * 4]); };

    require(word(version) == 0x03525650, "not a PVR v3 image");
    require(word(channels) == 0x61626772 && word(bits) == 0x08080808, "not an RGBA8888 image");
    requireSoundSize(word(width), word(height));
    const std::size_t start = PvrHeader::size + word(metadataSize);
    require(fileSize == start + rgbaBytes * word(width) * word(height),
            "the pixels do not match the picture's size");
    return {word(width), word(height), start, (word(flags) & premultiplied) == 0};
}

Image decodePvr(std::vector<std::uint8_t> file)
{
    const PvrHeader header = readPvrHeader(file, file.size());
    Image image{static_cast<int>(header.width), static_cast<int>(header.height)};
    file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(header.pixelsStart));
    image.pixels = std::move(file);
    finish(image, header.straightAlpha);
    return image;
}

/// The size of a deflated PVR file, from its header, inflated no further than the header.
Image measurePvr(std::string_view file)
{
    require(file.size() > cczHeaderSize, "the file is cut short");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());

    std::array<std::uint8_t, PvrHeader::size> header{};
    z_stream stream{};
    require(inflateInit(&stream) == Z_OK, "the compressed data cannot be read");
    stream.next_in = const_cast<Bytef*>(bytes + cczHeaderSize);
    stream.avail_in = static_cast<uInt>(file.size() - cczHeaderSize);
    stream.next_out = header.data();
    stream.avail_out = header.size();
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    inflateEnd(&stream);
    require((result == Z_OK || result == Z_STREAM_END) && stream.avail_out == 0,
            "the compressed data are damaged");

    const PvrHeader read = readPvrHeader(header, bigEndian(bytes + 12));
    return {static_cast<int>(read.width), static_cast<int>(read.height)};
}

/// Inflates the contents of a deflated file piece by piece, each exactly as long as asked.
class Inflation {
public:
    explicit Inflation(std::string_view file)
    {
        require(file.size() > cczHeaderSize, "the file is cut short");
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
        size_ = bigEndian(bytes + 12);
        require(size_ <= largestContents, "the picture is too large");
        require(inflateInit(&stream_) == Z_OK, "the compressed data cannot be read");
        stream_.next_in = const_cast<Bytef*>(bytes + cczHeaderSize);
        stream_.avail_in = static_cast<uInt>(file.size() - cczHeaderSize);
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;
    ~Inflation() { inflateEnd(&stream_); }

    /// What the whole inflates to, as the file's header says.
    std::size_t size() const { return size_; }

    void fill(std::uint8_t* out, std::size_t count)
    {
        stream_.next_out = out;
        stream_.avail_out = static_cast<uInt>(count);
        while (stream_.avail_out > 0) {
            const int result = inflate(&stream_, Z_NO_FLUSH);
            require(result == Z_OK || (result == Z_STREAM_END && stream_.avail_out == 0),
                    "the compressed data are damaged");
            ended_ = result == Z_STREAM_END;
        }
    }

    /// Throws unless the contents ended where their size said, as `uncompress` would.
    void requireEnd()
    {
        std::uint8_t beyond = 0;
        stream_.next_out = &beyond;
        stream_.avail_out = 1;
        if (!ended_)
            ended_ = inflate(&stream_, Z_NO_FLUSH) == Z_STREAM_END;
        require(ended_ && stream_.avail_out == 1 && stream_.total_out == size_,
                "the compressed data are damaged");
    }

private:
    z_stream stream_{};
    std::size_t size_ = 0;
    bool ended_ = false;
};

Image decodePvrInBands(std::string_view file, RowSink& sink)
{
    Inflation contents(file);
    std::array<std::uint8_t, PvrHeader::size> headerBytes{};
    contents.fill(headerBytes.data(), headerBytes.size());
    const PvrHeader header = readPvrHeader(headerBytes, contents.size());
    std::vector<std::uint8_t> metadata(header.pixelsStart - PvrHeader::size);
    contents.fill(metadata.data(), metadata.size());

    Image image{static_cast<int>(header.width), static_cast<int>(header.height)};
    const std::size_t rowBytes = rgbaBytes * header.width;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, bandBytes / rowBytes));
    // The rows that come before those that show which channels are needed. Room is reserved for
    // the whole picture, which they are if it turns out not to need every channel, but only the
    // pages that are written to are taken.
    std::vector<std::uint8_t> held;
    held.reserve(rowBytes * header.height);
    std::vector<std::uint8_t> band;
    Needs needs;
    for (int first = 0; first < image.height; first += bandRows) {
        const int count = std::min(bandRows, image.height - first);
        const std::size_t bytes = rowBytes * count;
        if (needs.everyChannel()) {
            band.resize(bytes);
            contents.fill(band.data(), bytes);
            premultiply(band.data(), bytes, header.straightAlpha, needs);
            sink.take({first, count, band.data()});
            continue;
        }
        held.resize(held.size() + bytes);
        std::uint8_t* const rows = held.data() + held.size() - bytes;
        contents.fill(rows, bytes);
        premultiply(rows, bytes, header.straightAlpha, needs);
        if (needs.everyChannel()) {
            sink.start(image);
            sink.take({0, first + count, held.data()});
            held = {};
        }
    }
    contents.requireEnd();
    if (needs.everyChannel())
        return image;
    image.pixels = std::move(held);
    dropUnneeded(image, needs);
    return image;
}

std::uint32_t bigEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0] << 8 | bytes[1]);
}

/// The size of a PNG is in its first chunk, and that of a JPEG in its first frame header.
Image measurePngOrJpeg(std::string_view file)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    if (file.starts_with("\x89PNG")) {
        require(file.size() >= 24 && file.substr(12, 4) == "IHDR", "the picture is damaged");
        requireSoundSize(bigEndian(bytes + 16), bigEndian(bytes + 20));
        return {static_cast<int>(bigEndian(bytes + 16)), static_cast<int>(bigEndian(bytes + 20))};
    }
    require(file.starts_with("\xff\xd8"), "not a picture");
    constexpr std::uint8_t firstFrame = 0xc0;
    constexpr std::uint8_t lastFrame = 0xcf;
    constexpr std::array<std::uint8_t, 3> notFrames{0xc4, 0xc8, 0xcc};
    for (std::size_t at = 2; at + 4 <= file.size();) {
        require(bytes[at] == 0xff, "the picture is damaged");
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker >= firstFrame && marker <= lastFrame &&
            std::ranges::find(notFrames, marker) == notFrames.end()) {
            require(at + 9 <= file.size(), "the picture is damaged");
            const std::uint32_t height = bigEndian16(bytes + at + 5);
            const std::uint32_t width = bigEndian16(bytes + at + 7);
            requireSoundSize(width, height);
            return {static_cast<int>(width), static_cast<int>(height), {}, Channels::rgb};
        }
        at += 2 + bigEndian16(bytes + at + 2);
    }
    throw std::runtime_error("the picture is damaged");
}

Image decodePngOrJpeg(std::string_view file)
{
    // The codecs are counted in and out without a lock, so they are brought in once, for good.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // A header that gives a size beyond the largest is refused before the codec makes room for it.
    measurePngOrJpeg(file);

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    require(decoded != nullptr, "the picture is damaged");
    requireSoundSize(decoded->w, decoded->h);

    // A picture without alpha, such as a JPEG, is opaque: it is neither premultiplied nor searched.
    const bool opaque = decoded->format->BytesPerPixel == 3;
    const std::uint32_t format = opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    // Most pictures come in the wanted order of bytes already, and are then not copied twice.
    const bool isInOrder = decoded->format->format == format;
    const Surface copy(isInOrder ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), format, 0),
                       SDL_FreeSurface);
    const SDL_Surface* const converted = isInOrder ? decoded.get() : copy.get();
    require(converted != nullptr, "the picture's pixel format is unknown");
    Image image{converted->w, converted->h, {}, opaque ? Channels::rgb : Channels::rgba};
    const std::size_t rowBytes = bytesPerPixel(image.channels) * image.width;
    image.pixels.resize(rowBytes * image.height);
    const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(row) * converted->pitch, rowBytes,
                    image.pixels.data() + row * rowBytes);
    if (!opaque)
        finish(image, true);
    return image;
}

} // namespace

std::size_t bytesPerPixel(Channels channels)
{
    constexpr std::array<std::size_t, 3> bytes{4, 3, 2};
    return bytes[static_cast<std::size_t>(channels)];
}

Image decodeImage(std::string_view file)
{
    return file.starts_with("CCZ!") ? decodePvr(inflateCcz(file)) : decodePngOrJpeg(file);
}

Image decodeImageInBands(std::string_view file, RowSink& sink)
{
    return file.starts_with("CCZ!") ? decodePvrInBands(file, sink) : decodePngOrJpeg(file);
}

Image measureImage(std::string_view file)
{
    return file.starts_with("CCZ!") ? measurePvr(file) : measurePngOrJpeg(file);
}

void savePng(const Image& image, const std::string& path)
{
    require(image.channels != Channels::greyAlpha, "only RGBA and RGB images are written");
    const bool opaque = image.channels == Channels::rgb;
    const int depth = opaque ? 24 : 32;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                              image.height, depth, image.width * depth / 8,
                              opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

} // namespace engine
