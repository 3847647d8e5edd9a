#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/gfx/SpriteFrame.h"

#include <set>

namespace engine {

class TextureCache;

/// Keeps a sheet's frames to be found while it lives. Copies share the keeping.
using SheetHold = std::shared_ptr<const void>;

/// The frames of the loaded sheets, by name. Of two frames with one name the later holds.
///
/// A sheet is either added, and stays until a purge finds none of its frames shown, or held, and
/// goes at the next `release` after its last hold has gone. A sheet that is both stays as added.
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
    bool hasSheet(std::string_view list) const { return sheets_.contains(list); }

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

    Frames parseSheet(const std::string& xml, std::string_view list, std::string_view texture);
    void loadSheet(std::string_view list, std::string_view texture);
    bool isHeld(const std::string& list) const;
    void rebuildIndex();

    const ResourceReader& reader_;
    TextureCache& textures_;
    ByName<Frames> sheets_;
    ByName<std::weak_ptr<const void>> holds_;
    std::set<std::string, std::less<>> onlyHeld_; ///< The held sheets that were never added.
    std::shared_ptr<bool> releaseDue_ = std::make_shared<bool>(false);
    ByName<std::weak_ptr<const SpriteFrame>> index_;
    Frames images_;
    TexturePtr standInTexture_;
};

} // namespace engine
