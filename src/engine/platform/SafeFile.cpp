#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view contents)
{
    while (!contents.empty()) {
        const auto written = ::write(file, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

/// A new, empty regular file of ours beside `path`, under a name that no one can foresee, so that
/// nothing that stands in the folder, a link, a folder or an earlier draft, can be written through
/// or stand in the way.
int createDraft(const fs::path& path, std::string& draft)
{
    draft = path.string() + ".tmp-XXXXXX";
    return ::mkostemp(draft.data(), O_CLOEXEC);
}

std::error_code writeDraft(const fs::path& path, std::string_view contents, std::string& draft)
{
    const int file = createDraft(path, draft);
    if (file < 0) {
        draft.clear();
        return lastError();
    }

    const std::error_code error = writeAndSync(file, contents);
    if (::close(file) != 0 && !error)
        return lastError();
    return error;
}

/// Makes a rename outlast a power cut. Not every file system can, and the rename stands anyway.
void syncFolderOf(const fs::path& path)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (const int file = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        ::fsync(file);
        ::close(file);
    }
}

fs::path freeNameBeside(const fs::path& path)
{
    for (int number = 1;; ++number) {
        if (fs::path name = fmt::format("{}.kept-{}", path.string(), number); !isTaken(name))
            return name;
    }
}

} // namespace

std::error_code replaceFile(const fs::path& path, std::string_view contents)
{
    std::string draft;
    std::error_code error = writeDraft(path, contents, draft);
    if (!error && ::rename(draft.c_str(), path.c_str()) != 0)
        error = lastError();

    if (!error)
        syncFolderOf(path);
    else if (!draft.empty())
        ::unlink(draft.c_str());
    return error;
}

bool keepAside(const fs::path& path, std::string_view reason, Log& log)
{
    const fs::path aside = freeNameBeside(path);
    std::error_code error;
    // A second name takes no room on a full disk and, unlike a move, leaves the file in use until
    // its replacement is whole.
    fs::create_hard_link(path, aside, error);
    if (error)
        fs::rename(path, aside, error);

    if (error)
        log.warning("{} {}, and cannot be kept aside: {}", path.string(), reason, error.message());
    else
        log.warning("{} {}; it is kept as {}", path.string(), reason, aside.filename().string());
    return !error;
}

bool isTaken(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace engine
