#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where updates are published.
struct UpdateEndpoint {
    std::string packageUrl;
    std::string versionUrl;
};

/// Knows which resource update is installed. It never downloads or installs one: whatever does
/// leaves the update's version in the file "update-version" of the writable folder.
class UpdateManager {
public:
    UpdateManager(UpdateEndpoint endpoint, const std::filesystem::path& writableFolder);

    const UpdateEndpoint& endpoint() const { return endpoint_; }

    /// The version of the newest installed update; empty when none was ever installed.
    std::string installedVersion() const;

    /// Whether that version is above `versionCode`. One that is not a number counts as none.
    bool hasUpdateNewerThan(int versionCode) const;

private:
    UpdateEndpoint endpoint_;
    std::filesystem::path versionFile_;
};

} // namespace engine
