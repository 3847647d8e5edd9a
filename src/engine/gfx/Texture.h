#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace engine {

/// A picture that can be drawn. It holds its pixels until a renderer first draws it and takes them,
/// so a game without a renderer loads and measures exactly what a game with one does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image) : image_(std::move(image)) {}

    int width() const { return image_.width; }
    int height() const { return image_.height; }

private:
    friend class Renderer;

    mutable Image image_;
    mutable unsigned uploadedAs_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
