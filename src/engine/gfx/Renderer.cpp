/*
 * Draws a list of quads batch by batch through OpenGL ES 2. The constructor builds the plain
 * sprite program and binds the buffers that later drawing relies on; render() then fills the
 * vertex buffer once and sets program, texture, clip and stencil for each batch. The other
 * programs are built at first use, and textures reach the driver through the cache's callbacks or
 * when first bound. Where the window has no stencil buffer, a frame with masks is drawn into a
 * separate framebuffer and then shown. Drawing needs the GL context to be current.
 */
#include "engine/gfx/Renderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/NewTexture.h"
#include "engine/gfx/SpriteShaders.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Files.h"
#include "engine/platform/LargeBlocks.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The values are the attribute locations, and also the places in `attributeNames`, so the two must
// keep the same order.
enum Attribute : GLuint { position, texCoord, color };

/// The attributes' names in the shaders, by their locations.
constexpr std::array<const char*, 3> attributeNames{"a_position", "a_texCoord", "a_color"};

/// As many as 16-bit indices can reach.
constexpr std::size_t quadsPerCall = 16384;

/// The sprite shader that carries colour. Its sources stay for as long as the game runs, since a
/// program's binary is kept under them.
const ProgramSources& tintedSprite()
{
    // The tinted text goes in front of the same sources that untintedProgram() builds without it.
    // ProgramSources holds only views, so the joined strings must be static as well.
    static const std::string vertex = std::string(spriteShader::tinted) + spriteShader::vertex;
    static const std::string fragment = std::string(spriteShader::tinted) + spriteShader::fragment;
    static const ProgramSources sources{vertex, fragment};
    return sources;
}

constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};

// One vertex of another colour is enough to answer false, since the program without tint would
// draw that quad wrongly.
bool untinted(std::span<const DrawList::Quad> quads)
{
    return std::ranges::all_of(quads, [](const DrawList::Quad& quad) {
        return std::ranges::all_of(quad,
                                   [](const Vertex& vertex) { return vertex.color == white; });
    });
}

GLint pixel(double coordinate)
{
    return static_cast<GLint>(std::lround(coordinate));
}

void attachShader(GLuint program, GLenum kind, std::string_view source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero. Compile errors are not
    // asked for here: they show as a failed link in build().
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes together with the
    // program.
    glDeleteShader(shader);
}

/// Whether a program that was linked elsewhere, such as from a kept binary, finds its attributes
/// where the renderer puts them.
bool bindsAttributesAsHere(GLuint program)
{
    for (GLuint location = 0; location < attributeNames.size(); ++location) {
        const GLint found = glGetAttribLocation(program, attributeNames[location]);
        // -1 means that the program does not use the attribute, which does no harm. Any other
        // location would make it read the wrong field of a vertex.
        if (found != -1 && static_cast<GLuint>(found) != location)
            return false;
    }
    return true;
}

/// Of each kind of `Channels`.
constexpr std::array<GLenum, 3> formatOfChannels{GL_RGBA, GL_RGB, GL_LUMINANCE_ALPHA};

void fillIndexBuffer()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        // Two triangles share the corners 0 and 2: quad 1 gives 4, 5, 6, 4, 6, 7. The last quad,
        // 16383, ends at index 65535, the largest that a GLushort holds.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
}

// Turns a clip in visible units into window pixels. With a viewport 800 wide at x 0 and 400 units
// visible, a clip from 10 to 50 starts at pixel 20 and is 80 wide. The edges are rounded, not the
// size, so clips that share an edge neither overlap nor leave a gap.
void setClip(const Rect& clip, Size visibleSize, const Viewport& viewport)
{
    const double across = viewport.width / visibleSize.width;
    const double up = viewport.height / visibleSize.height;
    const GLint left = pixel(viewport.x + clip.left() * across);
    const GLint bottom = pixel(viewport.y + clip.bottom() * up);
    glScissor(left, bottom, pixel(viewport.x + clip.right() * across) - left,
              pixel(viewport.y + clip.top() * up) - bottom);
}

// Only `test` paints; the other uses change the stencil alone, so colour writing is off for them.
// At depth 0 nothing masks, and the test is left out.
void setStencil(StencilUse use, int maskDepth)
{
    const bool paints = use == StencilUse::test;
    glColorMask(paints, paints, paints, paints);
    if (paints && maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }

    // The number of the StencilUse picks the operation, so this order must follow that of its
    // values.
    constexpr std::array<GLenum, 4> operationOfUse{GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    glEnable(GL_STENCIL_TEST);
    // GL_LESS passes where the depth given is below the stored one, so a reset to depth 1 turns
    // stored 2s and 3s into 1 and leaves the rest. The other uses touch only pixels at exactly
    // `maskDepth`.
    glStencilFunc(use == StencilUse::reset ? GL_LESS : GL_EQUAL, maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, operationOfUse[static_cast<std::size_t>(use)]);
}

// The indices start from 0 in each call, so the attribute pointers are moved to the call's first
// quad instead. 20000 quads take two calls: 16384 quads with 98304 indices, then 3616 with 21696.
void drawQuads(std::size_t first, std::size_t count)
{
    for (const std::size_t end = first + count; first < end; first += quadsPerCall) {
        const auto point = [first](Attribute attribute, GLint size, GLenum type,
                                   std::size_t field) {
            const std::size_t offset = first * sizeof(DrawList::Quad) + field;
            // Types other than float are normalised, so a colour byte of 255 reaches the shader as
            // 1.0.
            glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset)); // NOLINT(*-int-to-ptr)
        };
        point(position, 2, GL_FLOAT, offsetof(Vertex, x));
        point(texCoord, 2, GL_FLOAT, offsetof(Vertex, u));
        point(color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        const auto indexCount = static_cast<GLsizei>(std::min(end - first, quadsPerCall) * 6);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace

// build() already runs in the initialiser list, for `plain_`, so the members it uses, such as
// `binaries_`, must be initialised before that one.
Renderer::Renderer(const Files& files, Log& log, const ShaderFiles& greyShader,
                   std::filesystem::path programFolder)
    : log_(log),
      binaries_(std::move(programFolder)),
      plain_(build(tintedSprite())),
      greyFiles_(greyShader),
      greyVertex_(files.read(greyShader.vertex).value_or("")),
      greyFragment_(files.read(greyShader.fragment).value_or("")),
      white_(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}))
{
    // The other programs fall back to this one, so nothing can be drawn without it.
    if (plain_.name == 0)
        throw std::runtime_error("the OpenGL driver cannot build the sprite shader");

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // No other method binds these buffers again: render(), showStencilTarget() and drawQuads()
    // count on both staying bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillIndexBuffer();
    for (const Attribute attribute : {position, texCoord, color})
        glEnableVertexAttribArray(attribute);

    // Rows of three or two bytes a pixel are seldom a multiple of four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Pixels are premultiplied, so the source is added as it is and only what lies beneath is
    // scaled by the remaining alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // With no stencil bits in the window's own framebuffer, masks have to go through the stencil
    // target.
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    masksDrawnStraight_ = stencilBits > 0;
}

Renderer::~Renderer()
{
    for (const Upload& upload : uploads_)
        glDeleteTextures(1, &upload.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    dropStencilTarget();
    glDeleteProgram(plain_.name);
    if (grey_)
        glDeleteProgram(grey_->name);
    if (untinted_)
        glDeleteProgram(untinted_->name);
}

// The callbacks hold a bare `this`, so leave() must be called before the renderer goes if the
// cache outlives it.
void Renderer::serve(TextureCache& cache)
{
    cache.onMade([this](const Texture& texture) { upload(texture); });
    cache.onRows([this](const Texture& texture, const Rows& rows) { upload(texture, rows); });
    cache.onPurged([this] { releaseDeadTextures(); });
}

void Renderer::leave(TextureCache& cache)
{
    cache.onMade({});
    cache.onRows({});
    cache.onPurged({});
}

const Renderer::Program& Renderer::greyProgram()
{
    // A failed build is stored too, with the name 0, so it is neither tried nor logged again. Such
    // batches are then drawn by the plain program.
    if (!grey_) {
        grey_ = build({greyVertex_, greyFragment_});
        if (grey_->name == 0)
            log_.error("{}, {}: cannot build the shader", greyFiles_.vertex, greyFiles_.fragment);
    }
    return grey_->name != 0 ? *grey_ : plain_;
}

const Renderer::Program& Renderer::untintedProgram()
{
    if (!untinted_)
        untinted_ = build({spriteShader::vertex, spriteShader::fragment});
    return untinted_->name != 0 ? *untinted_ : plain_;
}

// Tries the kept binary first and compiles only when there is none that fits. A name of 0 in the
// answer means that linking failed.
Renderer::Program Renderer::build(const ProgramSources& sources)
{
    GLuint program = binaries_.load(sources);
    if (program != 0 && !bindsAttributesAsHere(program)) {
        glDeleteProgram(program);
        program = 0;
    }
    if (program == 0) {
        program = glCreateProgram();
        attachShader(program, GL_VERTEX_SHADER, sources.vertex);
        attachShader(program, GL_FRAGMENT_SHADER, sources.fragment);
        // Locations take effect only at linking, so they must be bound before it.
        for (GLuint location = 0; location < attributeNames.size(); ++location)
            glBindAttribLocation(program, location, attributeNames[location]);
        glLinkProgram(program);

        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            glDeleteProgram(program);
            return {};
        }
        // Only views of the sources are stored here, so the texts must stay in place until
        // keepNewPrograms() has run.
        unkept_.emplace_back(program, sources);
        compiledAt_ = framesDrawn_;
    }
    return {program, glGetUniformLocation(program, "u_visibleSize")};
}

void Renderer::keepNewPrograms()
{
    // The exchange empties the list, so a program is written once however often this is called.
    // Those loaded from a binary were never in it.
    for (const auto& [program, sources] : std::exchange(unkept_, {}))
        binaries_.keep(program, sources);
}

// The colour needs no clearing when the list covers the visible area and the viewport fills the
// window; otherwise bars or gaps would show old pixels.
void Renderer::clear(const DrawList& list, bool usesMasks, const Viewport& viewport,
                     WindowSize window) const
{
    const bool wholeWindow = viewport == Viewport{0, 0, window.width, window.height};
    const GLbitfield color = wholeWindow && list.coversVisibleArea() ? 0 : GL_COLOR_BUFFER_BIT;
    const GLbitfield stencil = usesMasks ? GL_STENCIL_BUFFER_BIT : 0;
    if ((color | stencil) != 0)
        glClear(color | stencil);
}

void Renderer::render(const DrawList& list, const Viewport& viewport, WindowSize window)
{
    releaseDeadTextures();

    // A batch that only tests needs no stencil buffer by itself; some batch must first have
    // written a mask.
    const bool usesMasks = std::ranges::any_of(
        list.batches(), [](const Batch& batch) { return batch.state.stencil != StencilUse::test; });
    // The target is made only for a frame that has masks and a window that cannot hold them. A
    // frame without masks gives its memory back.
    const bool aside = usesMasks && !masksDrawnStraight_ && beginStencilTarget(window);
    if (!usesMasks)
        dropStencilTarget();

    // glClear obeys the scissor and the colour mask, which still stand as the last batch of the
    // previous frame left them.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clear(list, usesMasks, viewport, window);
    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glBufferData(GL_ARRAY_BUFFER, list.quads().size_bytes(), list.quads().data(), GL_STREAM_DRAW);

    const Size visible = list.visibleSize();
    // Programs are compared by address. One that falls back to `plain_` has the same address, so
    // it causes no needless switch.
    const Program* current = nullptr;
    // Empty at first, and so unequal to either value: the first batch sets blending whatever state
    // was left before.
    std::optional<bool> blending;
    for (const Batch& batch : list.batches()) {
        // The first frame keeps to one shader, so that it waits for no more compiling.
        const Program* program =
            batch.state.grey ? &greyProgram()
            : framesDrawn_ > 0 && batch.state.texture &&
                    untinted(list.quads().subspan(batch.firstQuad, batch.quadCount))
                ? &untintedProgram()
                : &plain_;
        if (std::exchange(current, program) != program) {
            glUseProgram(program->name);
            glUniform2f(program->visibleSize, static_cast<float>(visible.width),
                        static_cast<float>(visible.height));
        }
        // Blending an opaque quad gives its own colour: leaving it out saves the reading of what
        // lies beneath.
        if (std::exchange(blending, !batch.state.opaque) != !batch.state.opaque) {
            if (batch.state.opaque)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
        }
        // A batch without a texture samples one white pixel, so that its vertex colours come out
        // unchanged.
        bind(batch.state.texture ? *batch.state.texture : *white_);
        setClip(batch.state.clip, visible, viewport);
        setStencil(batch.state.stencil, batch.state.maskDepth);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
    if (aside)
        showStencilTarget(window);
    releaseCompiler();
    ++framesDrawn_;
}

// Runs before `framesDrawn_` is raised. If frame 1 compiles the untinted program, `compiledAt_` is
// 1: frame 1 itself returns here and frame 2 releases the compiler. A grey program compiled in
// frame 10 has it released in frame 11. When all programs came from binaries, `compiledAt_` is
// empty and nothing happens.
void Renderer::releaseCompiler()
{
    // The first two frames build the two sprite shaders, and the grey one comes when it is first
    // needed: the compiler goes at the first frame after them that builds nothing, so that it is
    // not made again for the second shader.
    if (!compiledAt_ || *compiledAt_ == framesDrawn_ || framesDrawn_ < 2)
        return;
    compiledAt_.reset();
    glReleaseShaderCompiler();
    returnFreePages();
}

// Leaves the target bound when it succeeds, so that the clear and all batches of render() land in
// it. A target of the window's size is used again in the next frame.
bool Renderer::beginStencilTarget(WindowSize window)
{
    if (stencilTarget_.framebuffer != 0 && stencilTarget_.size != window)
        dropStencilTarget();
    StencilTarget& target = stencilTarget_;
    if (target.framebuffer == 0) {
        target.size = window;
        // Shown pixel for pixel, so that the window gets exactly what was drawn.
        target.color = newTexture(GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, window.width, window.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &target.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, window.width, window.height);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color,
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log_.error("the OpenGL driver offers no stencil buffer: masks show everything");
            // Deleting the bound framebuffer makes GL go back to the window's own, so this frame
            // is still drawn. The flag set next keeps later frames from trying and logging again.
            dropStencilTarget();
            masksDrawnStraight_ = true;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    return true;
}

// Undoes the state that the last batch left, since any of it could cut or mix the copy, then draws
// one quad over the whole window. It overwrites the vertex buffer and the plain program's visible
// size, so it must come after all batches; render() sets both anew in the next frame.
void Renderer::showStencilTarget(WindowSize window)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glViewport(0, 0, window.width, window.height);
    glUseProgram(plain_.name);
    const auto width = static_cast<float>(window.width);
    const auto height = static_cast<float>(window.height);
    glUniform2f(plain_.visibleSize, width, height);
    glBindTexture(GL_TEXTURE_2D, stencilTarget_.color);
    const DrawList::Quad quad{Vertex{0, 0, 0, 0, white}, Vertex{width, 0, 1, 0, white},
                              Vertex{width, height, 1, 1, white}, Vertex{0, height, 0, 1, white}};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    drawQuads(0, 1);
}

void Renderer::dropStencilTarget()
{
    if (stencilTarget_.framebuffer == 0)
        return;
    glDeleteFramebuffers(1, &stencilTarget_.framebuffer);
    glDeleteRenderbuffers(1, &stencilTarget_.stencil);
    glDeleteTextures(1, &stencilTarget_.color);
    // The zeroed names make a second call do nothing, and tell beginStencilTarget() to build a new
    // target.
    stencilTarget_ = {};
}

Image Renderer::capture(const Viewport& viewport)
{
    Image image{viewport.width, viewport.height};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(rowBytes * image.height);
    for (int row = 0; row < image.height; ++row) {
        // GL counts rows from the bottom and an image from the top: with a viewport at y 0 and 3
        // rows high, image row 0 is read from GL row 2.
        glReadPixels(viewport.x, viewport.y + viewport.height - 1 - row, image.width, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, &image.pixels[row * rowBytes]);
    }
    return image;
}

void Renderer::upload(const Texture& texture)
{
    // The texture may have come in bands already, through the other overload, or have been
    // uploaded before.
    if (texture.uploadedAs_ != 0)
        return;

    const GLenum format = formatOfChannels[static_cast<std::size_t>(texture.image_.channels)];
    texture.uploadedAs_ = newTexture(GL_LINEAR);
    const std::vector<std::uint8_t> pixels = std::move(texture.image_.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.width(), texture.height(), 0,
                 format, GL_UNSIGNED_BYTE, pixels.data());
    // The weak pointer lets releaseDeadTextures() see when the texture is gone. A texture that no
    // shared_ptr owns would count as dead at once.
    uploads_.push_back({texture.weak_from_this(), texture.uploadedAs_});
}

void Renderer::upload(const Texture& texture, const Rows& rows)
{
    const GLenum format = formatOfChannels[static_cast<std::size_t>(texture.image_.channels)];
    // The first band allocates the whole texture without pixels; later ones find it by its name
    // and fill in only their own rows.
    if (texture.uploadedAs_ == 0) {
        texture.uploadedAs_ = newTexture(GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.width(),
                     texture.height(), 0, format, GL_UNSIGNED_BYTE, nullptr);
        uploads_.push_back({texture.weak_from_this(), texture.uploadedAs_});
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.uploadedAs_);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.width(), rows.count, format,
                    GL_UNSIGNED_BYTE, rows.pixels);
}

void Renderer::bind(const Texture& texture)
{
    if (texture.uploadedAs_ == 0)
        upload(texture);
    glBindTexture(GL_TEXTURE_2D, texture.uploadedAs_);
}

// Deletes the GL names of textures that nobody holds any more. render() calls it before drawing,
// and the cache after a purge, so their memory does not wait for the next frame.
void Renderer::releaseDeadTextures()
{
    std::erase_if(uploads_, [](const Upload& upload) {
        const bool dead = upload.texture.expired();
        if (dead)
            glDeleteTextures(1, &upload.name);
        return dead;
    });
}

} // namespace engine
