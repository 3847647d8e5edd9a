#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied RGBA pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Decodes a PNG, JPEG or deflated PVR file. Throws when it is none of these, or is damaged.
/// Any thread may call it.
Image decodeImage(std::string_view file);

/// Throws when the file cannot be written.
void savePng(const Image& image, const std::string& path);

} // namespace engine
