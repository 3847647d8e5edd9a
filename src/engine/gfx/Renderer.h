#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Viewport.h"

#include <string_view>

namespace engine {

class Files;
class Log;

/// The resource names of a shader program's two halves.
struct ShaderFiles {
    std::string_view vertex;
    std::string_view fragment;
};

/// Draws lists with OpenGL ES 2, one call to a batch. It lives within the current GL context's
/// life.
class Renderer {
public:
    Renderer(const Files& files, Log& log, const ShaderFiles& greyShader);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window to black and draws `list` over `viewport`.
    void render(const DrawList& list, const Viewport& viewport);

    /// The pixels that the last `render` left in `viewport`.
    static Image capture(const Viewport& viewport);

    /// Deletes the copies of the textures that nobody holds any more. Drawing does it too.
    void releaseDeadTextures();

private:
    struct Program {
        unsigned name = 0;
        int visibleSize = -1;
    };

    struct Upload {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
    };

    static Program link(const std::string& vertexSource, const std::string& fragmentSource);
    void bind(const Texture& texture);

    Program plain_;
    Program grey_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    TexturePtr white_;
    std::vector<Upload> uploads_;
};

} // namespace engine
