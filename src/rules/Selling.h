#pragma once

#include <set>
#include <string>

namespace orbilune {

class DataUser;

/// The uuids of equipment and resources in the depot. One that names neither is passed over.
using Sale = std::set<std::string>;

/// In diamonds. A piece's level does not count.
int saleValue(const DataUser& dataUser, const Sale& sale);

/// Takes the items out of the depot, pays for them and writes the profile.
void sell(DataUser& dataUser, const Sale& sale);

} // namespace orbilune
