/*
 * Packs the frames of a sheet into textures and writes property lists that say where each frame
 * lies. bakeSheet groups the frames by page: if none names a page, bakePage runs once under the
 * sheet's own file names, otherwise once for each page, followed by an index under the sheet's
 * list name. bakePage renders, trims and packs, and describe turns the outcome into list entries.
 * The vectors in bakePage run in step, so one index means the same frame in all of them.
 */
#include "SheetBaker.h"

#include "Atlas.h"
#include "Parts.h"

#include <fmt/format.h>
#include <plist/plist.h>

#include <algorithm>

namespace bake {
namespace {

void setText(plist_t dictionary, const char* key, const std::string& text)
{
    // The dictionary takes over the new node and frees it along with itself.
    plist_dict_set_item(dictionary, key, plist_new_string(text.c_str()));
}

std::string toText(const PixelRect& rect)
{
    // fmt prints a doubled brace as one, so x 1, y 2, width 3 and height 4 give "{{1,2},{3,4}}".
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
            // A part at 3,4 of a piece that was cut from 10,20 is listed at 13,24.
            rects.push_back(toText(
                {kept.x + part.rect.x, kept.y + part.rect.y, part.rect.width, part.rect.height}));
        }
    }
    // With no such part the key is left out altogether.
    if (!rects.empty())
        setText(entry, key, fmt::format("{{{}}}", fmt::join(rects, ",")));
}

// `place` is where the piece lies in the texture and `kept` where it lay in the whole frame. With
// the source size, they let a reader put a trimmed piece back in its old position.
plist_t describe(const FrameRecipe& frame, const PixelRect& kept, const PixelRect& place,
                 const std::vector<Part>& parts)
{
    plist_t entry = plist_new_dict();
    setText(entry, "frame", toText(place));
    setText(entry, "sourceColorRect", toText(kept));
    setText(entry, "sourceSize",
            fmt::format("{{{},{}}}", frame.drawing.width, frame.drawing.height));
    plist_dict_set_item(entry, "density", plist_new_real(frame.density));
    // The caps stay in design units, while the rectangles and the source size count pixels.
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
    // The buffer belongs to libplist, so it is copied and then given back to the library's own
    // free function.
    plist_to_xml(list, &xml, &size);
    std::string text(xml, size);
    plist_to_xml_free(xml);
    return text;
}

/// Writes one texture of frames and its frame list.
void bakePage(const std::vector<const FrameRecipe*>& frames, const std::string& list,
              const std::string& texture, const SvgRenderer& renderer,
              const std::filesystem::path& resourceFolder)
{
    std::vector<Picture> pieces;
    std::vector<PixelRect> kept;
    std::vector<std::vector<Part>> parts;
    for (const FrameRecipe* frame : frames) {
        const Picture whole = renderer.render(frame->drawing);
        // Caps are counted from the edges of the whole frame, so trimming a sliced one would shift
        // them. Other frames lose their invisible border, but even a blank one keeps a pixel and
        // so has something to pack.
        kept.push_back(frame->slice ? PixelRect{0, 0, whole.width, whole.height}
                                    : whole.visibleBounds());
        pieces.push_back(whole.cropped(kept.back()));
        // A stretched frame is drawn in pieces of its own.
        parts.push_back(frame->slice ? std::vector<Part>{} : partsOf(pieces.back()));
    }
    const Atlas atlas = pack(pieces);
    atlas.picture.save(resourceFolder / texture);

    // Only the root needs an owner: the other nodes hang below it and are freed with it.
    const std::unique_ptr<void, decltype(&plist_free)> document(plist_new_dict(), plist_free);
    plist_t entries = plist_new_dict();
    plist_dict_set_item(document.get(), "frames", entries);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A name that occurs twice on a page keeps only the later frame's entry.
        plist_dict_set_item(entries, frames[i]->drawing.name.c_str(),
                            describe(*frames[i], kept[i], atlas.places[i], parts[i]));
    }
    plist_t metadata = plist_new_dict();
    plist_dict_set_item(document.get(), "metadata", metadata);
    setText(metadata, "textureFileName", std::filesystem::path(texture).filename());
    writeFile(resourceFolder / list, toXml(document.get()));
}

/// "enemy/plane.plist" and "raiders" give "enemy/plane-raiders.plist".
std::string pageFile(const std::string& file, std::string_view stem, const std::string& page)
{
    // Only the stem's length is applied to `file`, and the stem comes from the list even when
    // `file` is the texture. With "enemy/plane" 11 characters go, so "enemy/plane.pvr.ccz" keeps
    // ".pvr.ccz". Both paths must therefore agree up to the ending.
    return fmt::format("{}-{}{}", stem, page, file.substr(stem.size()));
}

} // namespace

void bakeSheet(const SheetRecipe& sheet, const SvgRenderer& renderer,
               const std::filesystem::path& resourceFolder)
{
    std::vector<std::string> pages;
    // Pages are kept in the order in which the frames first name them.
    for (const FrameRecipe& frame : sheet.frames) {
        if (std::ranges::find(pages, frame.page) == pages.end())
            pages.push_back(frame.page);
    }
    // A single empty name means that no frame is on a page. A sheet without frames has no names at
    // all, so it goes on below and writes an index that lists no pages.
    if (pages == std::vector<std::string>{""}) {
        std::vector<const FrameRecipe*> frames;
        for (const FrameRecipe& frame : sheet.frames)
            frames.push_back(&frame);
        bakePage(frames, sheet.list, sheet.texture, renderer, resourceFolder);
        return;
    }
    // The case of empty names alone has returned above, so an empty one here stands beside real
    // pages.
    if (std::ranges::find(pages, "") != pages.end())
        throw std::runtime_error(sheet.list + " has frames on pages and frames on none");

    // The sheet's own list names its pages and the frames on each.
    const std::string_view stem = std::string_view(sheet.list).substr(0, sheet.list.rfind('.'));
    const std::unique_ptr<void, decltype(&plist_free)> index(plist_new_dict(), plist_free);
    plist_t listed = plist_new_dict();
    plist_dict_set_item(index.get(), "pages", listed);
    for (const std::string& page : pages) {
        std::vector<const FrameRecipe*> frames;
        plist_t names = plist_new_array();
        for (const FrameRecipe& frame : sheet.frames) {
            if (frame.page == page) {
                frames.push_back(&frame);
                plist_array_append_item(names, plist_new_string(frame.drawing.name.c_str()));
            }
        }
        const std::string list = pageFile(sheet.list, stem, page);
        bakePage(frames, list, pageFile(sheet.texture, stem, page), renderer, resourceFolder);
        plist_dict_set_item(listed, std::filesystem::path(list).filename().c_str(), names);
    }
    // The index goes last, so a page that throws leaves the former index as it was.
    writeFile(resourceFolder / sheet.list, toXml(index.get()));
}

} // namespace bake
