/*
 * Names the two bitmap fonts by path and the text colours by channel values, all as compile-time
 * constants.
 */
#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace orbilune {

/// Bitmap fonts.
namespace GAME_FNT {

inline constexpr std::string_view SHISHANG_FNT = "res/fonts/shishang.fnt";
inline constexpr std::string_view SS_FNT = "res/fonts/font.fnt";

} // namespace GAME_FNT

/// Text colours.
namespace FONT_COLOR {

inline constexpr engine::Color NORMAL_WHITE{223, 246, 255};
inline constexpr engine::Color NORMAL_BLUE{24, 146, 215};
inline constexpr engine::Color NORMAL_LIGHT_BLUE{137, 228, 255};
inline constexpr engine::Color NORMAL_RED{232, 10, 15};
inline constexpr engine::Color STROKE_OUT_BLUE{9, 73, 134};
// Both inner strokes equal NORMAL_WHITE despite their names; the orange and the blue lie in the
// outer strokes.
inline constexpr engine::Color STROKE_IN_ORANGE{223, 246, 255};
inline constexpr engine::Color STROKE_IN_BLUE{223, 246, 255};
inline constexpr engine::Color STROKE_OUT_ORANGE{156, 83, 0};
// These five repeat the values of EQUIPMENT_QUARITY_COLOR, which picks them by quality number.
// Change both together, or one quality shows in two tints.
inline constexpr engine::Color EQUIP_NAME_BLUE{0, 210, 255};
inline constexpr engine::Color EQUIP_NAME_PURPLE{204, 0, 255};
inline constexpr engine::Color EQUIP_NAME_YELLOW{255, 233, 50};
inline constexpr engine::Color EQUIP_NAME_ORANGE{255, 128, 25};
inline constexpr engine::Color EQUIP_NAME_GREEN{17, 226, 51};

} // namespace FONT_COLOR

} // namespace orbilune
