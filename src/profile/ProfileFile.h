#pragma once

#include "profile/SaveCommit.h"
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

    /// The commit record of the file that `load` took the profile from, if it has one.
    const std::optional<SaveCommit>& loadedCommit() const { return loadedCommit_; }

    /// For a new start: the backup of the earlier profile is kept aside before the next save.
    void retireBackup();

    enum class Outcome { unchanged, written, failed };

    /// Writes the profile with its commit record, unless the profile is as it was last written. A
    /// failure is reported and leaves both files whole; the next save tries again.
    Outcome save(const UserData& data, const SaveCommit& commit);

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
    std::optional<std::string> savedProfile_; ///< What the file holds, less the commit record.
    std::optional<SaveCommit> loadedCommit_;
    bool isSound_ = false;
};

} // namespace orbilune
