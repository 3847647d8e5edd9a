/*
 * Keeps the event ids as text constants, of which the program has one copy each because they are
 * `inline`. The host receives the text and not the constant's name, so changing a value makes it a
 * different event there. A suffix is joined on directly: level 4 gives "event_level_4".
 */
#pragma once

#include <string_view>

namespace orbilune {

/// The ids of the events that the game reports to its host.
namespace ANALYTICS_EVENT_ID {

/// Followed by the step of the first-run walkthrough, 0 to 4.
inline constexpr std::string_view EVENT_STEP = "event_step";
/// Followed by the level id.
inline constexpr std::string_view EVENT_LEVEL = "event_level_";

inline constexpr std::string_view EVENT_ACTIVITY = "event_activity";
// In these nine ids the digit is part of the text, so a caller picks a constant and appends
// nothing.
inline constexpr std::string_view EVENT_SHIKONG_1 = "event_shikong_1";
inline constexpr std::string_view EVENT_SHIKONG_2 = "event_shikong_2";
inline constexpr std::string_view EVENT_SHIKONG_3 = "event_shikong_3";
inline constexpr std::string_view EVENT_YIXING_1 = "event_yixing_1";
inline constexpr std::string_view EVENT_YIXING_2 = "event_yixing_2";
inline constexpr std::string_view EVENT_YIXING_3 = "event_yixing_3";
inline constexpr std::string_view EVENT_CIYUAN_1 = "event_ciyuan_1";
inline constexpr std::string_view EVENT_CIYUAN_2 = "event_ciyuan_2";
inline constexpr std::string_view EVENT_CIYUAN_3 = "event_ciyuan_3";

// The 4 belongs to the id and has no underscore before it, so `EVENT_LEVEL` cannot be used to
// build it.
inline constexpr std::string_view EVENT_SUCCESS_LEVEL4 = "event_success_level4";
inline constexpr std::string_view EVENT_PASS_ALL_LEVEL = "event_pass_all_level";

// Planes and equipment have ids for 2 and 3 only; there is none for 1.
inline constexpr std::string_view EVENT_PLANE2 = "event_plane2";
inline constexpr std::string_view EVENT_PLANE3 = "event_plane3";
inline constexpr std::string_view EVENT_EQUIPMENT2 = "event_equipment2";
inline constexpr std::string_view EVENT_EQUIPMENT3 = "event_equipment3";
inline constexpr std::string_view EVENT_UPGRADE = "event_upgrade";
inline constexpr std::string_view EVENT_ONCE_UPGRADE = "event_once_upgrade";
inline constexpr std::string_view EVENT_ADVANCED = "event_advanced";
inline constexpr std::string_view EVENT_ONCE_ADVANCED = "event_once_advanced";
inline constexpr std::string_view EVENT_BOMB = "event_bomb";
inline constexpr std::string_view EVENT_SHIELD = "event_shield";
inline constexpr std::string_view EVENT_HP = "event_hp";
inline constexpr std::string_view EVENT_REVIVE = "event_revive";
inline constexpr std::string_view EVENT_DEPOT = "event_depot";
// The text ends in a 1 that the constant's name lacks.
inline constexpr std::string_view EVENT_LOTTERY = "event_lottery1";

} // namespace ANALYTICS_EVENT_ID

} // namespace orbilune
