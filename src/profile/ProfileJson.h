#pragma once

// The form of the profile file.

#include "profile/UserData.h"

#include <string_view>

namespace orbilune {

struct DataTables;

struct DecodedProfile {
    UserData data;
    std::vector<std::string> repairs; ///< One line for each value that could not be used as it was.
};

std::string encodeProfile(const UserData& data);

/// Nothing when the text is not a JSON object. Otherwise a record that every screen can trust:
/// missing fields have their defaults, and what the tables cannot hold is repaired or dropped. A
/// worn piece that has no uuid of its own is left with an empty one.
std::optional<DecodedProfile> decodeProfile(std::string_view text, const DataTables& tables);

} // namespace orbilune
