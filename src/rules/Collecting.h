#pragma once

#include <optional>

namespace orbilune {

class DataUser;
struct DataTables;

/// The diamonds for having owned a piece of equipment.
int collectionReward(const DataTables& tables, int equipmentId);

/// Pays the reward, marks it as taken and writes the profile. Answers the diamonds paid, or nothing
/// when the reward is not open.
std::optional<int> claimCollectionReward(DataUser& dataUser, int equipmentId);

} // namespace orbilune
