/*
 * Holds the item captions and the tutorial's lines as compile-time constants. They are inline, so
 * the source files that include them share one object for each. Each is a view of a string
 * literal, so it stays valid for the whole run and copying it copies no characters.
 */
#pragma once

#include <string_view>

namespace orbilune {

/// The captions of the item families.
namespace GAME_TEXT {

inline constexpr std::string_view JITI = "Fighters";   ///< Bodies
inline constexpr std::string_view HUJIA = "Shield";    ///< Armor
inline constexpr std::string_view FUJI = "Auxiliary";  ///< Wingmen
// Captions the equipment of Slot::weapon; ItemKind::bomb, with item code 100, is a separate thing.
inline constexpr std::string_view FASHEQI = "Bomb";    ///< Weapons
inline constexpr std::string_view ZIYUAN = "Resource"; ///< Resources, the gems
inline constexpr std::string_view CAILIAO = "Stuff";   ///< Materials

} // namespace GAME_TEXT

/// What the tutorial says.
namespace GAME_GUIDE_TEXT {

inline constexpr std::string_view TEXT_1 = "Welcome to join Orbilune. We fight for our world.";
inline constexpr std::string_view TEXT_2 = "Use finger to join combat.";
inline constexpr std::string_view TEXT_3 = "Enemy shoot fighter light can reduce life.";
inline constexpr std::string_view TEXT_4 = "Fighters upgraded.Get more power.";
// Also the closing sentence of TEXT_4 and TEXT_11, which spell it out themselves.
inline constexpr std::string_view TEXT_5 = "Get more power.";
inline constexpr std::string_view TEXT_6 = "Need 4 stuff to upgrade";
inline constexpr std::string_view TEXT_7 = "Find treasure to upgrade.";
inline constexpr std::string_view TEXT_8 = "You luckey guy!Get a new Fighter.";
inline constexpr std::string_view TEXT_9 = "Put on the enw equipment.";
inline constexpr std::string_view TEXT_10 = "Click  anywhere to go on .";
// Repeats TEXT_4 word for word as its own constant, so rewording one leaves the other as it was.
inline constexpr std::string_view TEXT_11 = "Fighters upgraded.Get more power.";
inline constexpr std::string_view TEXT_12 = "Protect Fighters";
inline constexpr std::string_view TEXT_13 = "Kill all  enemy.";
inline constexpr std::string_view TEXT_14 = "Up fighter in this board.";
inline constexpr std::string_view TEXT_15 = "You can choose equip .";
inline constexpr std::string_view TEXT_16 =
    "Up your fighters can get more power.(Click resourse in list)";

} // namespace GAME_GUIDE_TEXT

} // namespace orbilune
