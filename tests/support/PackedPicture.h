#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

/// A deflated PVR picture of straight RGBA pixels, top row first, as the baker packs pictures
/// but for the premultiplying. `beyond` is deflated after the pixels, where a sound file has
/// nothing.
inline std::string packedPicture(int width, int height, const std::vector<std::uint8_t>& straight,
                                 const std::string& beyond = {})
{
    std::string pvr;
    for (const std::uint32_t word :
         {0x03525650U, 0U, 0x61626772U, 0x08080808U, 0U, 0U, static_cast<std::uint32_t>(height),
          static_cast<std::uint32_t>(width), 1U, 1U, 1U, 1U, 0U}) {
        for (const int shift : {0, 8, 16, 24})
            pvr += static_cast<char>(word >> shift);
    }
    pvr.append(straight.begin(), straight.end());

    std::string packed("CCZ!\0\0\0\2\0\0\0\0", 12);
    for (const int shift : {24, 16, 8, 0})
        packed += static_cast<char>(pvr.size() >> shift);
    pvr += beyond;
    uLongf size = compressBound(pvr.size());
    std::string deflated(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(deflated.data()), &size,
                 reinterpret_cast<const Bytef*>(pvr.data()), pvr.size()) != Z_OK)
        throw std::runtime_error("cannot deflate a picture");
    return packed.append(deflated, 0, size);
}

} // namespace testing_support
