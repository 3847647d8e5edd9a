/*
 * Reads files whole or only from the start through one shared loop, and looks resources up by
 * name. The two reading methods of the class first have `find` turn the name into a path and only
 * then open it, so a file that vanishes in between gives nothing. The order of the search paths
 * and of the resolution folders decides which of several files with one name is used.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// What a file that holds more than it may be read for gives.
enum class PastTheLimit { nothing, itsStart };

std::optional<std::string> readRegularFile(const fs::path& path, std::uintmax_t limit,
                                           PastTheLimit past)
{
    // A pipe would hold the game up until someone writes to it.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;

    // The size is only a hint: the file may change while it is read, and is never read past the
    // limit.
    struct stat status {};
    std::optional<std::string> contents;
    // A whole read turns down a file already over the limit before reading a byte of it; a read of
    // the start does not mind the size.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        (past == PastTheLimit::itsStart || static_cast<std::uintmax_t>(status.st_size) <= limit)) {
        contents.emplace();
        contents->reserve(
            static_cast<std::size_t>(std::min<std::uintmax_t>(status.st_size, limit)));
        std::array<char, 1 << 16> block{};
        for (;;) {
            // A read of the start asks only for what is still wanted: for a count of 100,000 it
            // asks for 65,536 bytes and, if they all come, then for 34,464. A whole read asks for
            // full blocks, so that a byte past the limit shows in `count`.
            const std::size_t most = past == PastTheLimit::itsStart
                                         ? static_cast<std::size_t>(std::min<std::uintmax_t>(
                                               block.size(), limit - contents->size()))
                                         : block.size();
            if (most == 0)
                break;
            const auto count = ::read(file, block.data(), most);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 || contents->size() + static_cast<std::size_t>(count) > limit) {
                // Drops the blocks read so far, so that the caller never takes part of a file for
                // the whole.
                contents.reset();
                break;
            }
            if (count == 0)
                break;
            contents->append(block.data(), static_cast<std::size_t>(count));
        }
    }
    ::close(file);
    return contents;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path, std::uintmax_t limit)
{
    return readRegularFile(path, limit, PastTheLimit::nothing);
}

std::optional<std::string> readFileStart(const fs::path& path, std::size_t count)
{
    return readRegularFile(path, count, PastTheLimit::itsStart);
}

Files::Files(fs::path writableFolder) : writableFolder_(std::move(writableFolder)) {}

void Files::setSearchPaths(std::vector<fs::path> paths)
{
    searchPaths_ = std::move(paths);
}

void Files::addSearchPath(fs::path path)
{
    searchPaths_.push_back(std::move(path));
}

void Files::addResolutionFolder(std::string name)
{
    resolutionOrder_.push_back(std::move(name));
}

std::optional<fs::path> Files::find(std::string_view name) const
{
    std::error_code ignored;
    // With folders a and b and the sub-folder hd, the order is a/hd, a, b/hd, b: a plain file in
    // an earlier folder beats a resolution file in a later one.
    for (const fs::path& folder : searchPaths_) {
        for (const std::string& subFolder : resolutionOrder_) {
            if (fs::path path = folder / subFolder / name; fs::is_regular_file(path, ignored))
                return path;
        }
        if (fs::path path = folder / name; fs::is_regular_file(path, ignored))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> Files::readStart(std::string_view name, std::size_t count) const
{
    const auto path = find(name);
    return path ? readFileStart(*path, count) : std::nullopt;
}

} // namespace engine
