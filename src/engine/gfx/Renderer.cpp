#include "engine/gfx/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { position, texCoord, color };

/// As many as 16-bit indices can reach.
constexpr std::size_t quadsPerCall = 16384;

constexpr const char* plainVertexShader = R"(
    uniform vec2 u_visibleSize;
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main()
    {
        gl_Position = vec4(a_position / u_visibleSize * 2.0 - 1.0, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

constexpr const char* plainFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main()
    {
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
    })";

GLint pixel(double coordinate)
{
    return static_cast<GLint>(std::lround(coordinate));
}

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void fillIndexBuffer()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
}

void setClip(const Rect& clip, Size visibleSize, const Viewport& viewport)
{
    const double across = viewport.width / visibleSize.width;
    const double up = viewport.height / visibleSize.height;
    const GLint left = pixel(viewport.x + clip.left() * across);
    const GLint bottom = pixel(viewport.y + clip.bottom() * up);
    glScissor(left, bottom, pixel(viewport.x + clip.right() * across) - left,
              pixel(viewport.y + clip.top() * up) - bottom);
}

void setStencil(StencilUse use, int maskDepth)
{
    const bool paints = use == StencilUse::test;
    glColorMask(paints, paints, paints, paints);
    if (paints && maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }

    constexpr std::array<GLenum, 4> operationOfUse{GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(use == StencilUse::reset ? GL_LESS : GL_EQUAL, maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, operationOfUse[static_cast<std::size_t>(use)]);
}

void drawQuads(std::size_t first, std::size_t count)
{
    for (const std::size_t end = first + count; first < end; first += quadsPerCall) {
        const auto point = [first](Attribute attribute, GLint size, GLenum type,
                                   std::size_t field) {
            const std::size_t offset = first * sizeof(DrawList::Quad) + field;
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

Renderer::Renderer(const Files& files, Log& log, const ShaderFiles& greyShader)
    : plain_(link(plainVertexShader, plainFragmentShader)),
      grey_(link(files.read(greyShader.vertex).value_or(""),
                 files.read(greyShader.fragment).value_or(""))),
      white_(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}}))
{
    if (plain_.name == 0)
        throw std::runtime_error("the OpenGL driver cannot build the sprite shader");
    if (grey_.name == 0)
        log.error("{}, {}: cannot build the shader", greyShader.vertex, greyShader.fragment);

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillIndexBuffer();
    for (const Attribute attribute : {position, texCoord, color})
        glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    for (const Upload& upload : uploads_)
        glDeleteTextures(1, &upload.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(plain_.name);
    glDeleteProgram(grey_.name);
}

Renderer::Program Renderer::link(const std::string& vertexSource, const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, texCoord, "a_texCoord");
    glBindAttribLocation(program, color, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return {};
    }
    return {program, glGetUniformLocation(program, "u_visibleSize")};
}

void Renderer::render(const DrawList& list, const Viewport& viewport)
{
    releaseDeadTextures();

    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const bool usesMasks = std::ranges::any_of(
        list.batches(), [](const Batch& batch) { return batch.state.stencil != StencilUse::test; });
    glClear(GL_COLOR_BUFFER_BIT | (usesMasks ? GL_STENCIL_BUFFER_BIT : 0));
    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glBufferData(GL_ARRAY_BUFFER, list.quads().size_bytes(), list.quads().data(), GL_STREAM_DRAW);

    const Size visible = list.visibleSize();
    const Program* current = nullptr;
    for (const Batch& batch : list.batches()) {
        const Program* program = batch.state.grey && grey_.name != 0 ? &grey_ : &plain_;
        if (std::exchange(current, program) != program) {
            glUseProgram(program->name);
            glUniform2f(program->visibleSize, static_cast<float>(visible.width),
                        static_cast<float>(visible.height));
        }
        bind(batch.state.texture ? *batch.state.texture : *white_);
        setClip(batch.state.clip, visible, viewport);
        setStencil(batch.state.stencil, batch.state.maskDepth);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
}

Image Renderer::capture(const Viewport& viewport)
{
    Image image{viewport.width, viewport.height};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(rowBytes * image.height);
    for (int row = 0; row < image.height; ++row) {
        glReadPixels(viewport.x, viewport.y + viewport.height - 1 - row, image.width, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, &image.pixels[row * rowBytes]);
    }
    return image;
}

void Renderer::bind(const Texture& texture)
{
    if (texture.uploadedAs_ != 0) {
        glBindTexture(GL_TEXTURE_2D, texture.uploadedAs_);
        return;
    }

    glGenTextures(1, &texture.uploadedAs_);
    glBindTexture(GL_TEXTURE_2D, texture.uploadedAs_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> pixels = std::move(texture.image_.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    uploads_.push_back({texture.weak_from_this(), texture.uploadedAs_});
}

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
