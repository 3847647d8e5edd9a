// Draws a full-screen quad in one drawing state after another and prints what each state adds to
// the resident memory, so that the cost of each combination of shader, blending and texture kind
// that a software renderer compiles its own code for can be told apart. See docs/performance.md.
//
//   driver-states [--seconds S] [--binaries FOLDER] STATE...
//
// With --binaries, the programs are linked from the driver's binaries of them in FOLDER, which a
// first run writes.
// A STATE is a comma-separated list of: tinted or untinted; blend or opaque; rgba, rgb or grey
// (the texture's format); pot or npot (whether its sides are powers of two). The textures of
// every state are made before the first is drawn.

#include "engine/gfx/NewTexture.h"
#include "engine/gfx/SpriteShaders.h"
#include "engine/platform/GlContext.h"
#include "tour/Process.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace orbilune;

namespace {

// The defaults stand for whatever a STATE does not mention: "opaque,grey" is still tinted and has
// sides that are not powers of two. The name keeps the text as it was typed, for the printed line.
struct State {
    std::string name;
    bool tinted = true;
    bool blend = true;
    GLenum format = GL_RGBA;
    bool pot = false;
};

// The words are applied from left to right, so of two that exclude each other the later one
// counts: "blend,opaque" is opaque. An unknown word is reported and passed over, and the state is
// drawn all the same.
State readState(const std::string& text)
{
    State state{text};
    std::istringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
        if (word == "tinted" || word == "untinted")
            state.tinted = word == "tinted";
        else if (word == "blend" || word == "opaque")
            state.blend = word == "blend";
        else if (word == "rgba" || word == "rgb" || word == "grey")
            state.format = word == "rgba" ? GL_RGBA : word == "rgb" ? GL_RGB : GL_LUMINANCE_ALPHA;
        else if (word == "pot" || word == "npot")
            state.pot = word == "pot";
        else
            fmt::print(stderr, "unknown word {} in {}\n", word, text);
    }
    return state;
}

GLuint compile(GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    // GL copies the source during this call, so the string need not outlive it.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

/// Linked from the driver's binary in `folder` when there is one there, as the game links its
/// programs after its first start; else compiled, and its binary kept there.
GLuint program(bool tinted, const std::filesystem::path& folder)
{
    // The file holds the binary's format, as one GLenum, followed by the binary itself. Reading
    // and writing must keep to this layout, as the driver needs the same format back with the
    // bytes.
    const std::filesystem::path file = folder / (tinted ? "tinted.bin" : "untinted.bin");
    if (!folder.empty() && std::filesystem::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        GLenum format = 0;
        in.read(reinterpret_cast<char*>(&format), sizeof format);
        const std::string binary{std::istreambuf_iterator<char>(in), {}};
        // An extension's function has to be asked for by name at run time, and the context must
        // exist by then. The static keeps the answer for the second program.
        static const auto programBinary = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(
            SDL_GL_GetProcAddress("glProgramBinaryOES"));
        const GLuint program = glCreateProgram();
        programBinary(program, format, binary.data(), static_cast<GLint>(binary.size()));
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked)
            return program;
        // A refused binary is no failure: the code below compiles the program from source and
        // writes a new file over the refused one.
        fmt::print(stderr, "the driver refused {}\n", file.string());
    }
    // Put in front of both stages, so one pair of sources gives both programs.
    const std::string prefix = tinted ? engine::spriteShader::tinted : "";
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, prefix + engine::spriteShader::vertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, prefix + engine::spriteShader::fragment));
    // Locations take effect at linking, so they are bound before it. They match the attribute
    // numbers 0 to 2 in main, which lets one vertex layout serve both programs.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    if (!folder.empty()) {
        GLint length = 0;
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
        std::string binary(static_cast<std::size_t>(length), '\0');
        GLenum format = 0;
        static const auto getProgramBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(
            SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        // The length goes in as the size of the buffer and comes back as the number of bytes
        // written, which is what the file gets.
        getProgramBinary(program, length, &length, &format, binary.data());
        std::filesystem::create_directories(folder);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&format), sizeof format);
        out.write(binary.data(), length);
    }
    return program;
}

// The two sides are close, so that the kinds differ little in size: in RGBA, 262,144 bytes against
// 250,000. The upload goes to whichever texture is bound, so it counts on newTexture leaving the
// new one bound.
GLuint texture(GLenum format, bool pot)
{
    const int side = pot ? 256 : 250;
    const int channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3 : 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * channels), 128);
    const GLuint name = engine::newTexture(GL_LINEAR);
    // A row of 250 RGB pixels takes 750 bytes. With GL's default alignment of 4 it would be read
    // as 752, and the upload would run past the end of the pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), side, side, 0, format,
                 GL_UNSIGNED_BYTE, pixels.data());
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 1;
    std::filesystem::path binaries;
    bool release = false;
    std::vector<State> states;
    // An option that is last and lacks its value falls through to readState, which reports it as
    // an unknown word.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (word == "--release")
            release = true;
        else if (word == "--binaries" && i + 1 < argc)
            binaries = argv[++i];
        else
            states.push_back(readState(word));
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "cannot open a display: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    engine::askForTheGameContext();
    SDL_Window* window = SDL_CreateWindow("states", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fmt::print(stderr, "cannot start OpenGL ES 2: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    // Clears, draws and swaps for the given seconds, so that a reading taken afterwards includes
    // what the driver sets up while drawing. The events are thrown away, but the queue has to be
    // emptied for the window to keep responding.
    const auto frames = [&](const auto& draw) {
        const Uint64 begun = SDL_GetTicks64();
        while (SDL_GetTicks64() - begun < seconds * 1000) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            glClear(GL_COLOR_BUFFER_BIT);
            draw();
            SDL_GL_SwapWindow(window);
            SDL_Delay(16);
        }
    };
    frames([] {});
    fmt::print("the window: {:.1f} MB\n", process::residentMegabytes());

    std::map<bool, GLuint> programs;
    std::map<std::pair<GLenum, bool>, GLuint> textures;
    // Each program and texture is made once, however many states share it: "tinted,rgb" and
    // "untinted,rgb" use two programs and one texture. As this is done before the first state is
    // drawn, making them is not charged to a state.
    for (const State& state : states) {
        if (!programs.contains(state.tinted))
            programs[state.tinted] = program(state.tinted, binaries);
        if (!textures.contains({state.format, state.pot}))
            textures[{state.format, state.pot}] = texture(state.format, state.pot);
    }
    // With --release the driver is told that it may drop its shader compiler. malloc_trim then
    // hands free heap pages back to the system, as they would otherwise still count as resident.
    if (release) {
        glReleaseShaderCompiler();
        malloc_trim(0);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A vertex is 20 bytes: the position at 0, the texture coordinates at 8 and the colour at 16.
    // The pointers below are offsets into the bound buffer and must follow this layout.
    struct Vertex {
        float x, y, u, v;
        std::uint8_t color[4];
    };
    // Two triangles that share the diagonal from (0, 0) to (540, 960). Together they cover the
    // visible size that is given to the shader.
    const Vertex quad[6] = {
        {0, 0, 0, 0, {255, 255, 255, 255}},     {540, 0, 1, 0, {255, 255, 255, 255}},
        {540, 960, 1, 1, {255, 255, 255, 255}}, {0, 0, 0, 0, {255, 255, 255, 255}},
        {540, 960, 1, 1, {255, 255, 255, 255}}, {0, 960, 0, 1, {255, 255, 255, 255}}};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(8)); // NOLINT(*-int-to-ptr)
    // GL_TRUE scales the bytes to the range from 0 to 1, so 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(16)); // NOLINT(*-int-to-ptr)
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    frames([] {});
    // Read after a run of empty frames with everything loaded, this is what the first state is
    // compared with.
    double before = process::residentMegabytes();
    fmt::print("with the programs and textures: {:.1f} MB\n", before);

    // Each state is compared with the one before it, so the order on the command line matters. If
    // 80.0 MB grow to 83.5 and then to 84.0, the lines show +3.50 and +0.50. What an earlier state
    // has already brought in is not counted again.
    for (const State& state : states) {
        frames([&] {
            const GLuint used = programs[state.tinted];
            glUseProgram(used);
            glUniform2f(glGetUniformLocation(used, "u_visibleSize"), 540, 960);
            if (state.blend)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, textures[{state.format, state.pot}]);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        });
        const double now = process::residentMegabytes();
        fmt::print("{}: {:.1f} MB, {:+.2f}\n", state.name, now, now - before);
        before = now;
    }
    fmt::print("at the end: {:.1f} MB resident\n", process::residentMegabytes());

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
