/*
 * Loads frame lists into sheets of named frames, and decides when each sheet may go. Sheets are
 * loaded through `sheetsOf`, which records a list's pages or its frames and marks a new sheet in
 * `onlyHeld_`; `addSheets` then takes that mark off, while `holdSheet` leaves it and hands out a
 * shared token. `purge` drops sheets by use, and `release` drops marked sheets whose token has
 * died. `index_` points weakly at the frames in `sheets_`, so it is rebuilt after sheets are
 * removed.
 */
#include "engine/gfx/FrameCache.h"

#include "engine/gfx/PropertyList.h"
#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

Rect readRect(const PropertyList& entry, const std::string& key)
{
    const std::vector<double> values = entry.numbers(key, 4);
    if (values[2] <= 0 || values[3] <= 0)
        throw std::runtime_error("\"" + key + "\" is empty");
    return {values[0], values[1], values[2], values[3]};
}

bool holds(const Rect& outer, const Rect& inner)
{
    // Both rectangles are parallel to the axes, so two opposite corners inside mean that all of
    // the inner one is inside.
    return inner.width > 0 && inner.height > 0 && outer.contains({inner.x, inner.y}) &&
           outer.contains({inner.right(), inner.top()});
}

/// The rectangles of a text such as "{{{0,0},{16,32}},{{16,0},{48,16}}}".
std::vector<Rect> readRects(const PropertyList& entry, const std::string& key)
{
    if (!entry.has(key))
        return {};
    const std::vector<double> values = entry.numbers(key);
    if (values.size() % 4 != 0)
        throw std::runtime_error("\"" + key + "\" is not a list of rectangles");
    std::vector<Rect> rects;
    // The example above holds eight numbers, so it gives two rectangles, the second at (16, 0), 48
    // wide and 16 high. Six numbers would have thrown.
    for (std::size_t i = 0; i < values.size(); i += 4)
        rects.push_back({values[i], values[i + 1], values[i + 2], values[i + 3]});
    return rects;
}

SpriteFrame readFrame(const PropertyList& entry, const TexturePtr& texture)
{
    // Density is source pixels per unit of the frame: a source 200 pixels wide at density 2 makes
    // a frame 100 wide. The lower bound below also keeps zero and negative values out of the
    // divisions.
    const double density = entry.number("density", 1);
    const std::vector<double> source = entry.numbers("sourceSize", 2);
    if (density < 0.01 || source[0] < 1 || source[1] < 1)
        throw std::runtime_error("a frame has no size");

    // The rectangles of the list are pixels of the source, whose y counts from the top.
    const Rect kept = readRect(entry, "sourceColorRect");
    const Rect place = readRect(entry, "frame");
    // `inked` counts y from the bottom. In a source 100 high, a kept area that starts at y 10 and
    // is 30 high lies, at density 2, at (100 - 10 - 30) / 2 = 30 and is 15 high.
    SpriteFrame frame{
        .texture = texture,
        .size = {source[0] / density, source[1] / density},
        .inked = {kept.x / density, (source[1] - kept.y - kept.height) / density,
                  kept.width / density, kept.height / density},
        .uv = toUv(place, *texture),
    };
    if (entry.has("capInsets")) {
        const std::vector<double> caps = entry.numbers("capInsets", 4);
        frame.caps = {caps[0], caps[1], caps[2], caps[3]};
    }
    // The opaque parts go first, so `parts` holds them all before the first blended one.
    for (const bool opaque : {true, false}) {
        const std::string key = opaque ? "opaqueParts" : "blendedParts";
        for (const Rect& part : readRects(entry, key)) {
            // A part outside the kept area would map to texture pixels outside this frame's place,
            // where another frame may lie.
            if (!holds(kept, part))
                throw std::runtime_error("\"" + key + "\" reaches beyond \"sourceColorRect\"");
            // Each edge from its own whole number of pixels, so that neighbours agree on it.
            const double left = place.x + part.x - kept.x;
            const double top = place.y + part.y - kept.y;
            // `from` is the lower left corner, so its texture row is the larger one: a part 8 high
            // whose top is at row 40 runs from row 48 to row 40.
            frame.parts.push_back({
                .from = {part.x / density, (source[1] - part.y - part.height) / density},
                .to = {part.right() / density, (source[1] - part.y) / density},
                .uvFrom = {left / texture->width(), (top + part.height) / texture->height()},
                .uvTo = {(left + part.width) / texture->width(), top / texture->height()},
                .opaque = opaque,
            });
        }
    }
    return frame;
}

/// A grey box with a light rim. It is drawn stretched, so it stays a box at any size.
Image standInImage()
{
    constexpr int side = 16;
    constexpr std::uint8_t rim[]{220, 220, 220, 255};
    constexpr std::uint8_t fill[]{72, 72, 80, 200};
    Image image{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Only the outermost pixels are rim: 60 of the 256.
            const bool isRim = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            image.pixels.insert(image.pixels.end(), std::begin(isRim ? rim : fill),
                                std::end(isRim ? rim : fill));
        }
    }
    return image;
}

bool isUnused(const std::pair<const std::string, FramePtr>& entry)
{
    // The cache's own pointer counts as one, and the weak pointers of the index do not count. A
    // null pointer counts zero, and so is unused too.
    return entry.second.use_count() <= 1;
}

/// Marks a release as due when the last hold of a sheet goes.
struct Keeping {
    explicit Keeping(std::shared_ptr<bool> due) : releaseDue(std::move(due)) {}
    // The end of a copy would mark a release as due while the sheet is still held.
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;
    ~Keeping() { *releaseDue = true; }

    // Shared with the cache, so that a hold that outlives the cache can still write to it.
    std::shared_ptr<bool> releaseDue;
};

} // namespace

void FrameCache::addSheet(std::string_view list, std::string_view texture)
{
    // Each pick-up, enemy and gun asks again for a sheet that is mostly loaded long since.
    if (!pages_.contains(list) && sheets_.contains(list)) {
        // A sheet that was only held becomes an added one, and no longer goes with its last hold.
        if (const auto held = onlyHeld_.find(list); held != onlyHeld_.end())
            onlyHeld_.erase(held);
        return;
    }
    // A list in pages comes here even when it is known, as some of its pages may not be loaded.
    addSheets(sheetsOf(list, texture));
}

SheetHold FrameCache::hold(std::string_view list, std::string_view texture)
{
    // `texture` applies only to a list that is a sheet itself. Pages are loaded in `holdSheets`,
    // each from the texture that its own list names.
    return holdSheets(sheetsOf(list, texture));
}

void FrameCache::addFrames(std::string_view list, std::span<const std::string> names)
{
    addSheets(pagesWith(list, names));
}

std::vector<std::string> FrameCache::texturesOf(std::string_view list) const
{
    // For a known list in pages this saves reading that list, but the page lists are read again,
    // as nothing is stored here.
    const auto pages = pages_.find(list);
    if (pages != pages_.end()) {
        std::vector<std::string> textures;
        for (const Page& page : pages->second)
            std::ranges::move(texturesOf(page.list), std::back_inserter(textures));
        return textures;
    }
    return reader_.load(list, [&](const std::string& xml) {
        const PropertyList sheet(xml);
        std::vector<std::string> textures;
        if (!sheet.has("pages")) {
            textures.push_back(
                siblingPath(list, sheet.dictionary("metadata").text("textureFileName")));
            return textures;
        }
        // A page is a sheet of its own, whose list names its picture.
        const PropertyList pageLists = sheet.dictionary("pages");
        for (const std::string& page : pageLists.keys())
            std::ranges::move(texturesOf(siblingPath(list, page)), std::back_inserter(textures));
        return textures;
    });
}

bool FrameCache::hasSheet(std::string_view list) const
{
    const auto paged = pages_.find(list);
    if (paged == pages_.end())
        return sheets_.contains(list);
    // False when `addFrames` has loaded only some of the pages.
    return std::ranges::all_of(paged->second,
                               [this](const Page& page) { return sheets_.contains(page.list); });
}

void FrameCache::addSheets(const std::vector<std::string>& lists)
{
    for (const std::string& list : lists) {
        // This must come before the erase: a sheet loaded here is marked as only held, and the
        // next line takes the mark off.
        sheetsOf(list, {});
        onlyHeld_.erase(list);
    }
}

SheetHold FrameCache::holdSheets(const std::vector<std::string>& lists)
{
    if (lists.size() == 1)
        return holdSheet(lists.front());
    // When the last copy of this joint hold goes, the vector lets go of every page's hold.
    auto holds = std::make_shared<std::vector<SheetHold>>();
    for (const std::string& list : lists)
        holds->push_back(holdSheet(list));
    return holds;
}

SheetHold FrameCache::holdSheet(const std::string& list)
{
    sheetsOf(list, {});
    std::weak_ptr<const void>& kept = holds_[list];
    // Holders of one list share one token while it lives. `holds_` remembers a single token per
    // list, so with a second one `isHeld` would lose sight of the first.
    SheetHold hold = kept.lock();
    if (!hold) {
        // The shared pointer remembers the real type behind `const void`, so `~Keeping` still
        // runs.
        hold = std::make_shared<const Keeping>(releaseDue_);
        kept = hold;
    }
    return hold;
}

bool FrameCache::isHeld(const std::string& list) const
{
    const auto found = holds_.find(list);
    return found != holds_.end() && !found->second.expired();
}

std::vector<std::string> FrameCache::sheetsOf(std::string_view list, std::string_view texture)
{
    const auto listsOf = [](const Pages& pages) {
        std::vector<std::string> lists;
        for (const Page& page : pages)
            lists.push_back(page.list);
        return lists;
    };
    if (const auto paged = pages_.find(list); paged != pages_.end())
        return listsOf(paged->second);
    if (sheets_.contains(list))
        return {std::string(list)};

    // `pages_` and `sheets_` change only after the whole list is parsed, so an exception that
    // leaves here adds no half-read sheet.
    Listed listed =
        reader_.load(list, [&](const std::string& xml) { return parseList(xml, list, texture); });
    // Only the pages' lists and names are recorded. The caller loads those pages that it takes.
    if (!listed.pages.empty())
        return listsOf(pages_[std::string(list)] = std::move(listed.pages));

    // Neither added nor held yet: the caller says which.
    onlyHeld_.emplace(list);
    // A list that gave neither pages nor frames is stored as well, as an empty sheet, and is not
    // read again while it stays.
    const Frames& frames = sheets_[std::string(list)] = std::move(listed.frames);
    // A frame of the same name in an earlier sheet stays in that sheet; only the lookup moves to
    // the new one.
    for (const auto& [name, frame] : frames)
        index_[name] = frame;
    return {std::string(list)};
}

std::vector<std::string> FrameCache::pagesWith(std::string_view list,
                                               std::span<const std::string> names)
{
    // This already loads a list that is a sheet itself, but none of the pages of a list in pages.
    std::vector<std::string> lists = sheetsOf(list, {});
    const auto paged = pages_.find(list);
    if (paged == pages_.end())
        return lists;

    std::vector<const Page*> taken;
    const auto has = [](const std::string& name) {
        return [&name](const Page* page) { return page->names.contains(name); };
    };
    for (const std::string& name : names) {
        // With pages P{b} and Q{a, b}, the names a, b take only Q, as Q already has b; the names
        // b, a take P and then Q. A name on no page is passed over.
        if (std::ranges::any_of(taken, has(name)))
            continue;
        for (const Page& page : paged->second) {
            if (has(name)(&page)) {
                taken.push_back(&page);
                break;
            }
        }
    }
    lists.clear();
    for (const Page* page : taken)
        lists.push_back(page->list);
    return lists;
}

FrameCache::Listed FrameCache::parseList(const std::string& xml, std::string_view list,
                                         std::string_view texture)
{
    const PropertyList sheet(xml);
    if (!sheet.has("pages"))
        return {.frames = parseSheet(sheet, list, texture)};

    Listed listed;
    const PropertyList pages = sheet.dictionary("pages");
    for (const std::string& page : pages.keys()) {
        const std::vector<std::string> names = pages.texts(page);
        listed.pages.push_back({siblingPath(list, page), {names.begin(), names.end()}});
    }
    // `sheetsOf` tells the two kinds apart by whether there are pages, so it would take an empty
    // set for a plain sheet.
    if (listed.pages.empty())
        throw std::runtime_error("\"pages\" is empty");
    return listed;
}

FrameCache::Frames FrameCache::parseSheet(const PropertyList& sheet, std::string_view list,
                                          std::string_view texture)
{
    // A texture given by the caller goes before the one that the list names.
    const TexturePtr pixels = textures_.load(
        texture.empty() ? siblingPath(list, sheet.dictionary("metadata").text("textureFileName"))
                        : std::string(texture));

    // Without its texture, whose loss has been reported, the sheet still gives each frame its
    // name and size, as a plain box.
    Frames frames;
    const PropertyList entries = sheet.dictionary("frames");
    for (const std::string& name : entries.keys()) {
        if (pixels) {
            frames[name] =
                std::make_shared<SpriteFrame>(readFrame(entries.dictionary(name), pixels));
        } else {
            const FramePtr box =
                standIn(readFrame(entries.dictionary(name), standIn()->texture).size);
            frames[name] = box;
        }
    }
    return frames;
}

void FrameCache::removeSheet(std::string_view list)
{
    const auto paged = pages_.find(list);
    if (paged == pages_.end()) {
        removeSheets({std::string(list)});
        return;
    }
    std::vector<std::string> lists;
    for (const Page& page : paged->second)
        lists.push_back(page.list);
    // The entry in `pages_` stays, so the sheet can be added again without reading its list of
    // pages.
    removeSheets(lists);
}

void FrameCache::removeSheets(const std::vector<std::string>& lists)
{
    bool changed = false;
    for (const std::string& list : lists) {
        onlyHeld_.erase(list);
        // The erase stands first because `||` would skip it once `changed` is true, and the later
        // sheets would stay.
        changed = sheets_.erase(list) > 0 || changed;
    }
    // A frame that is still shown outlives its sheet, so its weak pointer would go on finding it
    // until the index is rebuilt.
    if (changed)
        rebuildIndex();
}

FramePtr FrameCache::find(std::string_view name) const
{
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second.lock();
}

FramePtr FrameCache::image(std::string_view path)
{
    return cached(images_, path, [&]() -> FramePtr {
        const TexturePtr texture = textures_.load(path);
        return texture ? std::make_shared<SpriteFrame>(SpriteFrame::whole(texture)) : nullptr;
    });
}

FramePtr FrameCache::standIn(Size size)
{
    if (!standInTexture_)
        standInTexture_ = std::make_shared<const Texture>(standInImage());
    // One small texture serves every box; only the frame's size and inked area differ.
    SpriteFrame frame = SpriteFrame::whole(standInTexture_);
    frame.size = size;
    frame.inked = {0, 0, size.width, size.height};
    return std::make_shared<const SpriteFrame>(std::move(frame));
}

void FrameCache::purge()
{
    eraseUnused(images_);
    std::erase_if(sheets_, [this](const auto& sheet) {
        // One frame in use keeps the whole sheet, whether added or held. A sheet without frames
        // counts as unused.
        const bool gone = !isHeld(sheet.first) && std::ranges::all_of(sheet.second, isUnused);
        if (gone)
            onlyHeld_.erase(sheet.first);
        return gone;
    });
    rebuildIndex();
}

std::vector<TexturePtr> FrameCache::release()
{
    *releaseDue_ = false;
    std::vector<TexturePtr> textures;
    // The texture is noted before its entry goes, and the answer keeps it alive until the caller
    // lets go.
    std::erase_if(images_, [&](const auto& image) {
        if (!isUnused(image))
            return false;
        if (image.second)
            textures.push_back(image.second->texture);
        return true;
    });

    bool changed = false;
    // Only marked sheets are looked at, so added ones stay. Unlike in `purge`, a frame that is
    // still shown does not keep its sheet.
    std::erase_if(onlyHeld_, [&](const std::string& list) {
        if (isHeld(list))
            return false;
        const auto found = sheets_.find(list);
        if (found != sheets_.end()) {
            if (!found->second.empty())
                textures.push_back(found->second.begin()->second->texture);
            sheets_.erase(found);
        }
        changed = true;
        return true;
    });
    // To `isHeld` an expired entry is the same as none; dropping them keeps the map from growing.
    std::erase_if(holds_, [](const auto& kept) { return kept.second.expired(); });
    if (changed)
        rebuildIndex();
    return textures;
}

void FrameCache::rebuildIndex()
{
    // Built beside the old index, because `find` below still has to read the old one.
    ByName<std::weak_ptr<const SpriteFrame>> index;
    for (const auto& [list, frames] : sheets_) {
        for (const auto& [name, frame] : frames) {
            // The walk does not tell which sheet came later, so the old index decides. If A and B
            // both have x and B's was current, B's stays whichever is met first; once B is
            // removed, A's takes its place.
            if (!index.contains(name) || find(name) == frame)
                index[name] = frame;
        }
    }
    index_ = std::move(index);
}

} // namespace engine
