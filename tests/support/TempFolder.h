#pragma once

#include "engine/platform/Folders.h"

#include <filesystem>
#include <string_view>

namespace testing_support {

/// A new empty folder that is deleted, with all that is in it, when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file, and the folders that lead to it.
    void write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

/// The folder of the running program, which holds the other programs and "res".
using engine::programFolder;

/// The project's top folder.
std::filesystem::path sourceFolder();

} // namespace testing_support
