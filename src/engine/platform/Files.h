#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file, or nothing when it cannot be read, is no regular file or holds more than
/// `limit` bytes.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::uintmax_t limit = UINTMAX_MAX);

/// The first `count` bytes of the file, all of it when it is shorter, or nothing when it cannot be
/// read or is no regular file.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t count);

/// Finds resources by their relative names, and knows the folder that the game may write to.
class Files {
public:
    explicit Files(std::filesystem::path writableFolder);

    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    /// The folders in which a name is looked up; the first hit wins.
    const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::filesystem::path> paths);
    void addSearchPath(std::filesystem::path path);

    /// Adds a sub-folder to try inside each search path, before the search path itself.
    void addResolutionFolder(std::string name);

    std::optional<std::filesystem::path> find(std::string_view name) const;

    /// The whole of the named resource, or nothing when there is none or it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// The first `count` bytes of the named resource, as `readFileStart` reads them.
    std::optional<std::string> readStart(std::string_view name, std::size_t count) const;

private:
    std::filesystem::path writableFolder_;
    std::vector<std::filesystem::path> searchPaths_;
    std::vector<std::string> resolutionOrder_;
};

} // namespace engine
