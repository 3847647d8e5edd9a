#pragma once

#include "profile/DataUser.h"

namespace orbilune {

/// The tests' way past a profile's operations, to set up a case or to compare a record whole. The
/// game has no such way. Nothing here saves: a test that wants a change in the file saves it
/// itself.
struct ProfileRecord {
    static UserData& of(DataUser& user) { return user.user_data; }
    static const UserData& of(const DataUser& user) { return user.user_data; }
};

inline UserData& recordOf(DataUser& user)
{
    return ProfileRecord::of(user);
}

inline const UserData& recordOf(const DataUser& user)
{
    return ProfileRecord::of(user);
}

} // namespace orbilune
