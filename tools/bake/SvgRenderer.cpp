/*
 * Renders SVG documents into pixels with librsvg and, given a cache folder, keeps the pixels in
 * files. render reads a kept file straight into the picture, or else calls draw and stores what
 * came out. A kept file is bare pixels in the machine's byte order, with no header, so its size is
 * told only by its name.
 */
#include "SvgRenderer.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

void draw(const Drawing& drawing, Picture& picture)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()),
                                  drawing.svg.size(), &error),
        g_object_unref);

    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width),
                                 static_cast<double>(picture.height)};
    // Loading and rendering both report through `error`, so a document that failed to load is just
    // skipped here and the check below serves for both.
    if (document)
        rsvg_handle_render_document(document.get(), picture.canvas().get(), &viewport, &error);
    if (error) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = fmt::format("{}: {}", drawing.name, error->message);
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

std::string digest(const Drawing& drawing)
{
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, drawing.svg.c_str(), -1), g_free);
    // The size is part of the name because one document may be rendered at 32x32 and at 64x64. The
    // drawing's own name is not, so equal documents of equal size share a file.
    return fmt::format("{}-{}x{}", sum.get(), drawing.width, drawing.height);
}

} // namespace

Picture SvgRenderer::render(const Drawing& drawing) const
{
    Picture picture(drawing.width, drawing.height);
    if (cacheFolder_.empty()) {
        draw(drawing, picture);
        return picture;
    }

    const std::filesystem::path kept = cacheFolder_ / digest(drawing);
    char* bytes = reinterpret_cast<char*>(picture.pixels.data());
    const std::size_t size = picture.pixels.size() * sizeof picture.pixels[0];
    if (!std::ifstream(kept, std::ios::binary).read(bytes, static_cast<std::streamsize>(size))) {
        // A file that was too short may have left some pixels behind, and draw paints over what is
        // there.
        std::ranges::fill(picture.pixels, 0);
        draw(drawing, picture);
        writeFile(kept, {bytes, size});
    }
    return picture;
}

} // namespace bake
