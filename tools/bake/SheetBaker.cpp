#include "SheetBaker.h"

#include "Atlas.h"
#include "Parts.h"

#include <fmt/format.h>
#include <plist/plist.h>

namespace bake {
namespace {

void setText(plist_t dictionary, const char* key, const std::string& text)
{
    plist_dict_set_item(dictionary, key, plist_new_string(text.c_str()));
}

std::string toText(const PixelRect& rect)
{
    return fmt::format("{{{{{},{}}},{{{},{}}}}}", rect.x, rect.y, rect.width, rect.height);
}

/// Lists under `key` the rectangles of `parts` that are or are not opaque, moved from the kept
/// piece into the whole frame, in a text such as "{{{0,0},{16,32}},{{16,0},{48,16}}}".
void setParts(plist_t entry, const char* key, const std::vector<Part>& parts, const PixelRect& kept,
              bool opaque)
{
    std::vector<std::string> rects;
    for (const Part& part : parts) {
        if (part.opaque == opaque) {
            rects.push_back(toText(
                {kept.x + part.rect.x, kept.y + part.rect.y, part.rect.width, part.rect.height}));
        }
    }
    if (!rects.empty())
        setText(entry, key, fmt::format("{{{}}}", fmt::join(rects, ",")));
}

plist_t describe(const FrameRecipe& frame, const PixelRect& kept, const PixelRect& place,
                 const std::vector<Part>& parts)
{
    plist_t entry = plist_new_dict();
    setText(entry, "frame", toText(place));
    setText(entry, "sourceColorRect", toText(kept));
    setText(entry, "sourceSize",
            fmt::format("{{{},{}}}", frame.drawing.width, frame.drawing.height));
    plist_dict_set_item(entry, "density", plist_new_real(frame.density));
    if (frame.slice)
        setText(entry, "capInsets", fmt::format("{{{}}}", fmt::join(*frame.slice, ",")));
    // Keys that a reader who does not know them can pass over: the whole frame still draws right.
    setParts(entry, "opaqueParts", parts, kept, true);
    setParts(entry, "blendedParts", parts, kept, false);
    return entry;
}

std::string toXml(plist_t list)
{
    char* xml = nullptr;
    std::uint32_t size = 0;
    plist_to_xml(list, &xml, &size);
    std::string text(xml, size);
    plist_to_xml_free(xml);
    return text;
}

} // namespace

void bakeSheet(const SheetRecipe& sheet, const SvgRenderer& renderer,
               const std::filesystem::path& resourceFolder)
{
    std::vector<Picture> pieces;
    std::vector<PixelRect> kept;
    std::vector<std::vector<Part>> parts;
    for (const FrameRecipe& frame : sheet.frames) {
        const Picture whole = renderer.render(frame.drawing);
        kept.push_back(frame.slice ? PixelRect{0, 0, whole.width, whole.height}
                                   : whole.visibleBounds());
        pieces.push_back(whole.cropped(kept.back()));
        // A stretched frame is drawn in pieces of its own.
        parts.push_back(frame.slice ? std::vector<Part>{} : partsOf(pieces.back()));
    }
    const Atlas atlas = pack(pieces);
    atlas.picture.save(resourceFolder / sheet.texture);

    const std::unique_ptr<void, decltype(&plist_free)> list(plist_new_dict(), plist_free);
    plist_t frames = plist_new_dict();
    plist_dict_set_item(list.get(), "frames", frames);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        plist_dict_set_item(frames, sheet.frames[i].drawing.name.c_str(),
                            describe(sheet.frames[i], kept[i], atlas.places[i], parts[i]));
    }
    plist_t metadata = plist_new_dict();
    plist_dict_set_item(list.get(), "metadata", metadata);
    setText(metadata, "textureFileName", std::filesystem::path(sheet.texture).filename());
    writeFile(resourceFolder / sheet.list, toXml(list.get()));
}

} // namespace bake
