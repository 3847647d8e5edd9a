#pragma once

#include "data/ItemIds.h"
#include "engine/core/Geometry.h"

namespace orbilune {

/// Where each level lies on the world map, measured from the map's bottom left corner.
inline constexpr std::array<engine::Vec2, mapLevelCount> levelPositions{{
    {500, 190},  {250, 230},  {100, 400},  {270, 570},  {480, 650},  // 1 to 5
    {600, 790},  {320, 910},  {120, 1050}, {240, 1270}, {510, 1220}, // 6 to 10
    {380, 1480}, {560, 1650}, {500, 1880}, {200, 1700}, {110, 1950}, // 11 to 15
    {310, 2070}, {530, 2200}, {340, 2380}, {130, 2520}, {100, 2820}, // 16 to 20
    {220, 3090}, {320, 2940}, {400, 2660}, {550, 2800}, {480, 3050}, // 21 to 25
    {550, 3290}, {480, 3530}, {100, 3350}, {130, 3650}, {300, 3830}, // 26 to 30
    {510, 4030}, {290, 4200}, {110, 4400}, {300, 4590}, {530, 4700}, // 31 to 35
    {470, 4960}, {220, 5030}, {120, 5280}, {340, 5420}, {540, 5600}, // 36 to 40
    {320, 5850}, {120, 6080}, {290, 6290}, {530, 6420}, {420, 6680}, // 41 to 45
    {160, 6830}, {190, 7120}, {400, 7350}, {200, 7600}, {350, 8000}, // 46 to 50
    {320, 8350},
}};

constexpr engine::Vec2 levelPosition(int level)
{
    return levelPositions.at(static_cast<std::size_t>(level - 1));
}

} // namespace orbilune
