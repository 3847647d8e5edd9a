#include "engine/platform/Files.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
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

} // namespace engine
