#pragma once

#include "engine/platform/KeyValueStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

/// What the profile file carries beside the profile, so that a load can tell whether the store was
/// written after it. Each save of the profile has a higher generation than the one before; the
/// store records the generation of the profile that it goes with once it is written itself, and
/// until then the copy of its entries here is the newer one.
struct SaveCommit {
    int generation = 0; ///< From 1 up to `maxCount`, where it stays.
    engine::KeyValueStore::Entries store;

    bool operator==(const SaveCommit&) const = default;
};

/// The profile's JSON text with the commit record put in front of its fields.
std::string withCommit(std::string_view profileText, const SaveCommit& commit);

struct CommitReading {
    std::optional<SaveCommit> commit; ///< Nothing for a file saved before commits were recorded.
    bool isDamaged = false;
};

/// The commit record of a profile file. A file that is no JSON at all has no record to read, which
/// is left to the profile's own decoding to report.
CommitReading readCommit(std::string_view text);

} // namespace orbilune
