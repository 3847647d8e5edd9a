#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/ProgramBinaries.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Viewport.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Files;
class Log;
class TextureCache;

/// The resource names of a shader program's two halves.
struct ShaderFiles {
    std::string_view vertex;
    std::string_view fragment;
};

/// Draws lists with OpenGL ES 2, one call to a batch. It lives within the current GL context's
/// life.
class Renderer {
public:
    /// Keeps the binaries of its shader programs in `programFolder`, when there is one, so that
    /// later starts need not compile them.
    Renderer(const Files& files, Log& log, const ShaderFiles& greyShader,
             std::filesystem::path programFolder = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws `list` over `viewport` of a window of size `window`, and the rest black.
    void render(const DrawList& list, const Viewport& viewport, WindowSize window);

    /// Copies the pixels of a texture that it has not seen to the driver, and frees them.
    void upload(const Texture& texture);

    /// Copies a band of the rows of a texture without pixels to the driver, which makes room for
    /// the whole texture at its first band.
    void upload(const Texture& texture, const Rows& rows);

    /// From now on uploads each texture of `cache` as it is made, and lets go of those that the
    /// cache purges at once. The cache must forget the renderer before the renderer goes.
    void serve(TextureCache& cache);
    static void leave(TextureCache& cache);

    /// The pixels that the last `render` left in `viewport`.
    static Image capture(const Viewport& viewport);

    /// Deletes the copies of the textures that nobody holds any more. Drawing does it too.
    void releaseDeadTextures();

    /// Keeps the binaries of the programs compiled since the last call. Writing waits for the
    /// disk, so it is left to a moment when no frame is awaited.
    void keepNewPrograms();

private:
    struct Program {
        unsigned name = 0;
        int visibleSize = -1;
    };

    struct Upload {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
    };

    /// Where a frame with masks is drawn when the window has no stencil buffer of its own.
    struct StencilTarget {
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned stencil = 0;
        WindowSize size;
    };

    /// From a kept binary where there is one, else compiled.
    Program build(const ProgramSources& sources);
    const Program& greyProgram();
    const Program& untintedProgram();
    void bind(const Texture& texture);
    void clear(const DrawList& list, bool usesMasks, const Viewport& viewport,
               WindowSize window) const;
    bool beginStencilTarget(WindowSize window);
    void showStencilTarget(WindowSize window);
    void dropStencilTarget();
    /// Lets the driver free what it keeps for compiling shaders, several megabytes on a software
    /// renderer, once the shaders are built.
    void releaseCompiler();

    Log& log_;
    ProgramBinaries binaries_;
    std::vector<std::pair<unsigned, ProgramSources>> unkept_;
    Program plain_;
    // The grey shader is built when it is first needed, since the first frames never need it.
    ShaderFiles greyFiles_;
    std::string greyVertex_;
    std::string greyFragment_;
    std::optional<Program> grey_;
    std::optional<Program> untinted_;
    long framesDrawn_ = 0;
    // The frame during which a shader was last compiled from its sources, until the compiler goes.
    std::optional<long> compiledAt_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    TexturePtr white_;
    std::vector<Upload> uploads_;
    // A stencil buffer makes the software renderer slower at every frame, also where no mask uses
    // it, so the window goes without one and the rare frames with masks are drawn aside, into a
    // target with a stencil buffer, unless the window has one after all.
    bool masksDrawnStraight_ = false;
    StencilTarget stencilTarget_;
};

} // namespace engine
