#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

class TextureCache;

/// The frames of the loaded sheets, by name. Of two frames with one name the later holds.
class FrameCache {
public:
    FrameCache(const ResourceReader& reader, TextureCache& textures)
        : reader_(reader), textures_(textures)
    {}

    /// Adds the frames of the frame list `list`, cut from `texture`, or from the texture that the
    /// list names. Adding a sheet again changes nothing.
    void addSheet(std::string_view list, std::string_view texture = {});
    void removeSheet(std::string_view list);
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

    /// Forgets every sheet and image that no node or animation shows any part of.
    void purge();

private:
    using Frames = ByName<FramePtr>;

    Frames parseSheet(const std::string& xml, std::string_view list, std::string_view texture);
    void rebuildIndex();

    const ResourceReader& reader_;
    TextureCache& textures_;
    ByName<Frames> sheets_;
    ByName<std::weak_ptr<const SpriteFrame>> index_;
    Frames images_;
    TexturePtr standInTexture_;
};

} // namespace engine
