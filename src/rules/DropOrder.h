#pragma once

#include <vector>

namespace orbilune {

class DataProp;
struct LevelInfoRow;

/// Puts item codes in the order in which drops are shown: the highest quality first.
void orderByQuality(std::vector<int>& itemCodes, const DataProp& dataProp);

inline constexpr std::size_t announcedDropCount = 4;

/// The item codes that a level's briefing shows: its first few different drops, by quality.
std::vector<int> announcedDrops(const LevelInfoRow& level, const DataProp& dataProp);

} // namespace orbilune
