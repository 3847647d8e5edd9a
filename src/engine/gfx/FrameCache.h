#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/gfx/SpriteFrame.h"

#include <set>
#include <span>

namespace engine {

class PropertyList;
class TextureCache;

/// Keeps a sheet's frames to be found while it lives. Copies share the keeping.
using SheetHold = std::shared_ptr<const void>;

/// The frames of the loaded sheets, by name. Of two frames with one name the later holds.
///
/// A sheet is either added, and stays until a purge finds none of its frames shown, or held, and
/// goes at the next `release` after its last hold has gone. A sheet that is both stays as added.
///
/// A sheet may come in pages: its list then names the page lists and the frames on each, and each
/// page is a sheet of its own. Adding or holding the whole sheet takes every page; `addFrames`
/// takes only the pages with the frames that it is asked for.
class FrameCache {
public:
    FrameCache(const ResourceReader& reader, TextureCache& textures)
        : reader_(reader), textures_(textures)
    {}

    /// Adds the frames of the frame list `list`, cut from `texture`, or from the texture that the
    /// list names. Adding a sheet again changes nothing.
    void addSheet(std::string_view list, std::string_view texture = {});
    void removeSheet(std::string_view list);

    /// Loads the sheet as `addSheet` does, and keeps it while the hold lives.
    [[nodiscard]] SheetHold hold(std::string_view list, std::string_view texture = {});

    /// Adds, of the sheet `list`, the pages that have the frames `names`: the whole sheet when
    /// it has no pages. A frame on several pages comes from the first page that is taken for an
    /// earlier name, or else from the first page that has it.
    void addFrames(std::string_view list, std::span<const std::string> names);

    /// The picture files that the sheet `list` is cut from, one for each of its pages, read from
    /// its list without loading them; none when the list cannot be read.
    std::vector<std::string> texturesOf(std::string_view list) const;

    /// True when the sheet, or each of its pages, is loaded.
    bool hasSheet(std::string_view list) const;

    /// The frame of that name, or nothing.
    FramePtr find(std::string_view name) const;

    /// A whole image file as a frame, or nothing when it cannot be loaded.
    FramePtr image(std::string_view path);

    /// A plain box for a picture that could not be had, so that what shows it can still be seen
    /// and touched. It is as large as the picture would have been, where that is known.
    FramePtr standIn(Size size = standInSize);

    /// Of a stand-in whose picture gives no size.
    static constexpr Size standInSize{64, 64};

    /// Forgets every sheet and image that no node or animation shows any part of, and no hold
    /// keeps.
    void purge();

    /// True once a hold has gone since the last `release`.
    bool releaseDue() const { return *releaseDue_; }

    /// Forgets the held sheets that nothing holds any more, and the images that nothing shows,
    /// and answers the textures that they were cut from.
    std::vector<TexturePtr> release();

private:
    using Frames = ByName<FramePtr>;

    struct Page {
        std::string list;
        std::set<std::string, std::less<>> names;
    };
    using Pages = std::vector<Page>;

    /// A frame list as it is read: a sheet's frames, or the pages of a sheet in pages.
    struct Listed {
        Frames frames;
        Pages pages;
    };

    Listed parseList(const std::string& xml, std::string_view list, std::string_view texture);
    Frames parseSheet(const PropertyList& sheet, std::string_view list, std::string_view texture);
    /// Loads the list when it is a sheet, and answers the page lists when it has pages.
    std::vector<std::string> sheetsOf(std::string_view list, std::string_view texture);
    std::vector<std::string> pagesWith(std::string_view list, std::span<const std::string> names);
    void addSheets(const std::vector<std::string>& lists);
    SheetHold holdSheets(const std::vector<std::string>& lists);
    SheetHold holdSheet(const std::string& list);
    void removeSheets(const std::vector<std::string>& lists);
    bool isHeld(const std::string& list) const;
    void rebuildIndex();

    const ResourceReader& reader_;
    TextureCache& textures_;
    ByName<Frames> sheets_;
    ByName<Pages> pages_; ///< Of every sheet in pages that has been read.
    ByName<std::weak_ptr<const void>> holds_;
    std::set<std::string, std::less<>> onlyHeld_; ///< The held sheets that were never added.
    std::shared_ptr<bool> releaseDue_ = std::make_shared<bool>(false);
    ByName<std::weak_ptr<const SpriteFrame>> index_;
    Frames images_;
    TexturePtr standInTexture_;
};

} // namespace engine
