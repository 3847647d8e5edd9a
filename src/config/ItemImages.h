#pragma once

#include "engine/core/Color.h"

#include <array>
#include <string_view>

namespace orbilune {

/// A table whose rows are numbered from 1, as qualities, family indices and prop types are.
template <class Value, std::size_t count>
struct NumberedTable {
    std::array<Value, count> rows;

    constexpr const Value& operator[](int number) const
    {
        return rows.at(static_cast<std::size_t>(number - 1));
    }
};

template <std::size_t count>
using FrameTable = NumberedTable<std::string_view, count>;

// By quality: green, blue, purple, orange, yellow.

/// The tint of an item's name and shadow.
inline constexpr NumberedTable<engine::Color, 5> EQUIMENT_QUARITY_COLOR{
    {{{17, 226, 51}, {0, 210, 255}, {204, 0, 255}, {255, 128, 25}, {255, 233, 50}}}};
/// The frame behind an item.
inline constexpr FrameTable<5> N_EQUIMENT_QUARITY_IMG{{"wupingkuanglv.png", "wupingkuanglan.png",
                                                       "wupingkuangzi.png", "wupingkuangchen.png",
                                                       "wupingkuanghuang.png"}};
inline constexpr FrameTable<5> EQUIMENT_QUARITY_IMG{
    {"lv.png", "lan.png", "zi.png", "cheng.png", "huang.png"}};

// By family index. A shadow is drawn behind the picture, in the colour of the quality.

inline constexpr FrameTable<9> EQUIMENT_PLANE_IMG{{"A100001.png", "A100001.png", "A100001.png",
                                                   "A100002.png", "A100002.png", "A100002.png",
                                                   "A100003.png", "A100003.png", "A100003.png"}};
inline constexpr FrameTable<9> EQUIMENT_ARMOR_IMG{{"D100001.png", "D100001.png", "D100001.png",
                                                   "D100002.png", "D100002.png", "D100002.png",
                                                   "D100003.png", "D100003.png", "D100003.png"}};
inline constexpr FrameTable<9> EQUIMENT_WEAPON_IMG{{"B100001.png", "B100002.png", "B100003.png",
                                                    "B100007.png", "B100008.png", "B100009.png",
                                                    "B100004.png", "B100005.png", "B100006.png"}};
inline constexpr FrameTable<9> EQUIMENT_WINGMAN_IMG{{"C100001.png", "C100001.png", "C100001.png",
                                                     "C100002.png", "C100002.png", "C100002.png",
                                                     "C100003.png", "C100003.png", "C100003.png"}};
inline constexpr FrameTable<9> EQUIMENT_PLANE_SHADOW_IMG{
    {"AA100001.png", "AA100001.png", "AA100001.png", "AA100002.png", "AA100002.png", "AA100002.png",
     "AA100003.png", "AA100003.png", "AA100003.png"}};
inline constexpr FrameTable<9> EQUIMENT_ARMOR_SHADOW_IMG{
    {"DD100001.png", "DD100001.png", "DD100001.png", "DD100002.png", "DD100002.png", "DD100002.png",
     "DD100003.png", "DD100003.png", "DD100003.png"}};
/// Fits, and is drawn for, only the first three weapons.
inline constexpr FrameTable<9> EQUIMENT_WEAPON_SHADOW_IMG{
    {"BB100001.png", "BB100001.png", "BB100001.png", "BB100001.png", "BB100001.png", "BB100001.png",
     "BB100001.png", "BB100001.png", "BB100001.png"}};
inline constexpr FrameTable<9> EQUIMENT_WINGMAN_SHADOW_IMG{
    {"CC100001.png", "CC100001.png", "CC100001.png", "CC100002.png", "CC100002.png", "CC100002.png",
     "CC100003.png", "CC100003.png", "CC100003.png"}};

// By prop type. Mind the names: the RESOUCE tables picture materials (ids 1 to 15) and the MATERIAL
// tables picture resources, the gems (ids 16 to 30).

inline constexpr FrameTable<3> PROPS_RESOUCE_IMG{{"E100001.png", "E100002.png", "E100003.png"}};
inline constexpr FrameTable<3> PROPS_RESOUCE_SHADOW_IMG{
    {"EE100001.png", "EE100002.png", "EE100003.png"}};
inline constexpr FrameTable<3> PROPS_MATERIAL_IMG{{"F100001.png", "F100002.png", "F100003.png"}};
inline constexpr FrameTable<3> PROPS_MATERIAL_SHADOW_IMG{
    {"FF100001.png", "FF100002.png", "FF100003.png"}};

} // namespace orbilune
