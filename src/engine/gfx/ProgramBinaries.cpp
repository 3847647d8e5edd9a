/*
 * Stores linked programs on disk and links them again from there. A file's name is a hash of the
 * driver's strings and both sources, so a changed driver or shader looks for another file and
 * never meets the old binary. The constructor decides once whether storing is possible; if not,
 * the folder stays empty, and load() and keep() return at once. What keep() writes, a format
 * followed by the driver's bytes, is what load() takes apart.
 */
#include "engine/gfx/ProgramBinaries.h"

#include "engine/platform/Files.h"
#include "engine/platform/SafeFile.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace engine {
namespace {

/// A binary's file: its format, then the driver's bytes.
using Format = std::uint32_t;

/// The largest binary that is read back; the sprite shader's is a few kilobytes.
constexpr std::uintmax_t largestBinary = 1 << 20;

std::string driverString(GLenum name)
{
    // glGetString answers null when it fails, which a std::string must not be built from.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// FNV-1a, which is the same from build to build, unlike the standard library's hash.
std::uint64_t hashOf(std::initializer_list<std::string_view> parts)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string_view part : parts) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits of the hash
        // where char is signed.
        for (const char c : part)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        hash = (hash ^ 0xff) * 1099511628211ULL; // so that "ab" + "c" differs from "a" + "bc"
    }
    return hash;
}

// load() and keep() call the two functions without checking their pointers, so both must be found
// here first. Without the extension the query leaves `formats` at 0.
bool driverHandsOutBinaries()
{
    const std::string extensions = driverString(GL_EXTENSIONS);
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    return extensions.find("GL_OES_get_program_binary") != std::string::npos && formats > 0 &&
           SDL_GL_GetProcAddress("glProgramBinaryOES") &&
           SDL_GL_GetProcAddress("glGetProgramBinaryOES");
}

} // namespace

ProgramBinaries::ProgramBinaries(std::filesystem::path folder)
{
    if (folder.empty() || !driverHandsOutBinaries())
        return;
    folder_ = std::move(folder);
    driver_ = driverString(GL_VENDOR) + '\n' + driverString(GL_RENDERER) + '\n' +
              driverString(GL_VERSION);
}

// The hash is padded to 16 hex digits: 255 would give "00000000000000ff.bin".
std::filesystem::path ProgramBinaries::fileOf(const ProgramSources& sources) const
{
    return folder_ /
           fmt::format("{:016x}.bin", hashOf({driver_, sources.vertex, sources.fragment}));
}

unsigned ProgramBinaries::load(const ProgramSources& sources) const
{
    if (folder_.empty())
        return 0;
    const std::optional<std::string> file = readFile(fileOf(sources), largestBinary);
    // A file of four bytes or fewer has no room for a binary after its format, and the size passed
    // on below would be zero or wrap round.
    if (!file || file->size() <= sizeof(Format))
        return 0;

    Format format = 0;
    std::memcpy(&format, file->data(), sizeof format);
    static const auto programBinary =
        reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    const GLuint program = glCreateProgram();
    programBinary(program, format, file->data() + sizeof format,
                  static_cast<GLint>(file->size() - sizeof format));
    // The driver reports a binary it refuses as a failed link, so this is where a stale or damaged
    // one is found out.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    glDeleteProgram(program);
    return 0;
}

void ProgramBinaries::keep(unsigned program, const ProgramSources& sources) const
{
    if (folder_.empty())
        return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0)
        return;

    std::string file(sizeof(Format) + static_cast<std::size_t>(length), '\0');
    static const auto getProgramBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(
        SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
    GLenum format = 0;
    // `length` goes in as the room available and comes back as the bytes written, which the resize
    // below cuts the file to.
    getProgramBinary(program, length, &length, &format, file.data() + sizeof(Format));
    const auto stored = static_cast<Format>(format);
    std::memcpy(file.data(), &stored, sizeof stored);
    file.resize(sizeof(Format) + static_cast<std::size_t>(length));

    // A cache that cannot be written costs only the compiling at the next start.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    (void)replaceFile(fileOf(sources), file);
}

} // namespace engine
