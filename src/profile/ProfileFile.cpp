/*
 * Loads and saves the profile through a main file and a backup, and keeps questionable files aside
 * before they are overwritten. A load tries the main file, then the backup; read queues whatever
 * was too large, undecodable or repaired in toKeepAside_. A save first works off that queue, then
 * writes the main file, then puts the previous good text in the backup. The remembered texts,
 * lastGoodText_ and savedProfile_, let it skip a save that would change nothing.
 */
#include "profile/ProfileFile.h"

#include "engine/platform/Files.h"
#include "engine/platform/SafeFile.h"
#include "profile/ProfileJson.h"

namespace orbilune {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Many times the largest profile that a player can make, and still small enough to read at once.
constexpr std::uintmax_t largestProfile = std::uintmax_t{64} << 20;

bool isTooLarge(const fs::path& path)
{
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(path, ignored);
    // When the size cannot be had, file_size returns the largest value of its type. Without the
    // first test, a missing file would count as too large.
    return size != static_cast<std::uintmax_t>(-1) && size > largestProfile;
}

} // namespace

ProfileFile::ProfileFile(const fs::path& folder, Log& log)
    : file_(folder / "data5.dat"), backup_(folder / "data5.dat.bak"), log_(log)
{}

bool ProfileFile::exists() const
{
    return isTaken(file_);
}

bool ProfileFile::hasBackup() const
{
    return isTaken(backup_);
}

std::optional<UserData> ProfileFile::load(const DataTables& tables)
{
    if (auto data = read(file_, tables)) {
        // Repairs also queue the file, so a profile that loaded with repairs is not sound. The
        // backup path below leaves the flag alone.
        isSound_ = toKeepAside_.empty();
        return data;
    }

    auto data = read(backup_, tables);
    const std::string_view problem = !exists()           ? "missing"
                                     : isTooLarge(file_) ? "larger than any profile"
                                                         : "unreadable";
    log_.warning("{} is {}; {}", file_.string(), problem,
                 data ? "its backup is loaded" : "a new profile is started");
    return data;
}

void ProfileFile::retireBackup()
{
    if (hasBackup())
        toKeepAside_.push_back({backup_, "belongs to an earlier profile"});
}

ProfileFile::Outcome ProfileFile::save(const UserData& data, const SaveCommit& commit)
{
    // Screens often save twice over. Skipping that spares the disk, and the previous version.
    std::string profile = encodeProfile(data);
    // The texts are compared without the commit record, so a new generation alone causes no write.
    // Reading the file again catches one that was deleted or changed since.
    if (profile == savedProfile_ && toKeepAside_.empty() &&
        readFile(file_, largestProfile) == lastGoodText_)
        return Outcome::unchanged;

    // Entries leave the queue once their file is gone or has been kept aside. One that could not
    // be kept aside stays, blocks this save and is tried again by the next.
    std::erase_if(toKeepAside_, [this](const Keepsake& keepsake) {
        return !isTaken(keepsake.path) || keepAside(keepsake.path, keepsake.reason, log_);
    });
    if (!toKeepAside_.empty())
        return Outcome::failed;

    std::string text = withCommit(profile, commit);
    if (!write(file_, text))
        return Outcome::failed;
    savedProfile_ = std::move(profile);

    // Here lastGoodText_ still holds the version before this one, so it must be used before it is
    // replaced. After loading A and saving B, then C, the file holds C and the backup B. A failed
    // backup is only logged.
    if (lastGoodText_)
        write(backup_, *lastGoodText_);
    lastGoodText_ = std::move(text);
    return Outcome::written;
}

std::optional<UserData> ProfileFile::read(const fs::path& path, const DataTables& tables)
{
    if (!isTaken(path))
        return std::nullopt;

    if (isTooLarge(path)) {
        toKeepAside_.push_back({path, "is larger than any profile"});
        return std::nullopt;
    }
    std::string text = readFile(path, largestProfile).value_or("");
    std::optional<DecodedProfile> profile = decodeProfile(text, tables);
    if (!profile) {
        toKeepAside_.push_back({path, "cannot be decoded"});
        return std::nullopt;
    }

    CommitReading reading = readCommit(text);
    if (reading.isDamaged)
        profile->repairs.emplace_back(
            "the commit record is damaged, and the store is taken as it is");
    loadedCommit_ = std::move(reading.commit);

    for (const std::string& repair : profile->repairs)
        log_.warning("{}: {}", path.string(), repair);
    if (profile->repairs.empty()) {
        // Set only for a text read without repairs, so that a repaired file does not become the
        // next backup.
        lastGoodText_ = text;
        // A file that the game wrote holds the profile as the game writes it; one written by hand
        // is rewritten by the next save.
        if (path == file_)
            savedProfile_ = loadedCommit_ ? encodeProfile(profile->data) : text;
    } else {
        toKeepAside_.push_back({path, "needed repairs"});
    }
    return std::move(profile->data);
}

bool ProfileFile::write(const fs::path& path, std::string_view text)
{
    const std::error_code error = replaceFile(path, text);
    if (error)
        log_.warning("Cannot write {}: {}", path.string(), error.message());
    return !error;
}

} // namespace orbilune
