/*
 * Reads the version file anew at each question and caches nothing, so a version written while the
 * program runs counts from the next call.
 */
#include "engine/platform/UpdateManager.h"

#include "engine/platform/Files.h"

#include <charconv>
#include <cmath>

namespace engine {

UpdateManager::UpdateManager(UpdateEndpoint endpoint, const std::filesystem::path& writableFolder)
    : endpoint_(std::move(endpoint)), versionFile_(writableFolder / "update-version")
{}

std::string UpdateManager::installedVersion() const
{
    constexpr std::string_view blanks = " \t\r\n";
    std::string text = readFile(versionFile_).value_or("");
    // In a text of blanks alone nothing is found, and erasing up to npos empties it.
    text.erase(0, text.find_first_not_of(blanks));
    text.erase(text.find_last_not_of(blanks) + 1);
    return text;
}

bool UpdateManager::hasUpdateNewerThan(int versionCode) const
{
    const std::string text = installedVersion();
    const char* end = text.data() + text.size();
    double version = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, version);
    // "1.2.3" stops at ".3" and is refused as a whole. "inf" does parse, so finiteness is checked
    // as well.
    return error == std::errc() && rest == end && std::isfinite(version) && version > versionCode;
}

} // namespace engine
