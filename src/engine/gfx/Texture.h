#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace engine {

/// A picture that can be drawn. It holds its pixels until a renderer takes them, which it does when
/// the texture is made or at the latest when it first draws it, so a game without a renderer loads
/// and measures exactly what a game with one does. One that a renderer was handed in bands of rows
/// as it was decoded never holds them.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image) : image_(std::move(image)) {}

    int width() const { return image_.width; }
    int height() const { return image_.height; }

    /// Covers whatever lies under it, wherever it is drawn unfaded.
    bool opaque() const { return image_.channels == Channels::rgb; }

private:
    friend class Renderer;

    mutable Image image_;
    mutable unsigned uploadedAs_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
