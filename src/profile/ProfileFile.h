#pragma once

#include "profile/UserData.h"

#include <filesystem>
#include <string_view>

namespace engine {
class Log;
}

namespace orbilune {

struct DataTables;

/// The profile file and its backup, the previous good version. No file is overwritten until it has
/// been either read without fault or kept aside.
class ProfileFile {
public:
    ProfileFile(const std::filesystem::path& folder, engine::Log& log);

    bool exists() const;
    bool hasBackup() const;

    /// The file's profile, or else the backup's, or else nothing. All damage is reported.
    std::optional<UserData> load(const DataTables& tables);

    /// Whether the file holds the loaded profile as it is, with no repair or recovery to write.
    bool isSound() const { return isSound_; }

    /// For a new start: the backup of the earlier profile is kept aside before the next save.
    void retireBackup();

    /// A failure is reported and leaves both files whole; the next save tries again.
    void save(const UserData& data);

private:
    struct Keepsake {
        std::filesystem::path path;
        std::string_view reason;
    };

    std::optional<UserData> read(const std::filesystem::path& path, const DataTables& tables);
    bool write(const std::filesystem::path& path, std::string_view text);

    std::filesystem::path file_;
    std::filesystem::path backup_;
    engine::Log& log_;
    std::vector<Keepsake> toKeepAside_;
    std::optional<std::string> lastGoodText_;
    bool isSound_ = false;
};

} // namespace orbilune
