/*
 * Makes a new folder under the system's temporary one, fills it on request and removes it at the
 * end.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp() puts the real name in place of the Xs, in this very string.
    std::string pattern = fs::temp_directory_path() / "orbilune-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // Errors are dropped, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const fs::path& name, std::string_view contents) const
{
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

fs::path sourceFolder()
{
    return ORBILUNE_SOURCE_DIR;
}

} // namespace testing_support
