#pragma once

#include <string_view>

namespace orbilune {

/// The names of the entries of the key-value store.
namespace GAME_KEY {

// Whole numbers that start at 0.
inline constexpr std::string_view DIAMOND_NUM = "diamond_num";
inline constexpr std::string_view ENERGY_NUM = "energy_num";
inline constexpr std::string_view LEVEL_NUM = "level_num";
inline constexpr std::string_view PLAY_GAME_TIME = "playGameTime";
inline constexpr std::string_view BUY_GIFT_TIME = "buyGiftTime";
/// The generation of the profile that the store was last written with.
inline constexpr std::string_view PROFILE_GENERATION = "profileGeneration";

// Flags that start true.
inline constexpr std::string_view FIRST_IN = "FirstIn";
inline constexpr std::string_view FIRST_LOTTERY = "first_lottery";

// Other flags.
inline constexpr std::string_view IS_AUDIO_INIT = "IsAudioInit";
inline constexpr std::string_view IS_BGM = "IsBgm";
inline constexpr std::string_view IS_SOUND = "IsSound";
inline constexpr std::string_view IS_ONCE_GAME = "isOnceGame";
inline constexpr std::string_view ONE_PASS_4_LEVEL = "onePass4Level";

// The steps of the tutorial: whole numbers that are 1 while pending and 0 when done.
inline constexpr std::string_view FIGHTING_GUIDE = "FightingGuide";
inline constexpr std::string_view LOTTERY_PROGRESS = "LotteryProgress";
inline constexpr std::string_view USE_EQUIMENT = "UseEquiment";
inline constexpr std::string_view CONSOLIDATE_PROGRESS = "ConsolidateProgress";
inline constexpr std::string_view PROTECT_TIP = "ProtectTip";
inline constexpr std::string_view BOMB_TIP = "BombTip";
inline constexpr std::string_view BAO_ZOU_TIP = "BaoZouTip";

} // namespace GAME_KEY

} // namespace orbilune
