/*
 * Names the game's music and effects as compile-time constants and turns each into a file path. A
 * constant holds only the file's stem; the folder and the platform's extension are added when a
 * caller asks for the path. The list at the end is written out by hand, so a new sound has to be
 * added there as well as declared.
 */
#pragma once

#include "engine/platform/Platform.h"

#include <array>
#include <string>
#include <string_view>

namespace orbilune {

/// A piece of music or an effect. Each is shipped in two encodings, and the platform picks one.
struct Sound {
    // Owns no text: the constants below point at string literals, which last as long as the
    // program.
    std::string_view stem;

    std::string path(engine::Platform platform) const
    {
        // Any platform but Android falls to .mp3, so GAME_BG_0 becomes res/media/gamebg0.ogg on
        // Android and res/media/gamebg0.mp3 elsewhere.
        const char* extension = platform == engine::Platform::android ? ".ogg" : ".mp3";
        return "res/media/" + std::string(stem) + extension;
    }

    // Compares the stems by their characters, so two constants with the same stem would count as
    // one sound.
    bool operator==(const Sound&) const = default;
};

/// The music, then the effects.
namespace GAME_SOUND {

inline constexpr Sound GAME_BG_0{"gamebg0"};
inline constexpr Sound GAME_BG_1{"gamebg1"};
inline constexpr Sound GAME_BOSS_BG{"gameboss0"};
inline constexpr Sound MENU_BG{"menubg"};

inline constexpr Sound BOOM_EFFECT{"boom"};
inline constexpr Sound CONSOLIDATE_EFFECT{"1007"};
inline constexpr Sound FLYAWAY_EFFECT{"flyaway"};
inline constexpr Sound GET_DIAMOND_EFFECT{"shuijing"};
inline constexpr Sound LEVEL_UNLOCK_EFFECT{"p_unlock"};
inline constexpr Sound LEVEL_UP_EFFECT{"sound_eff_impact_heal"};
inline constexpr Sound LIGHTBOOM_EFFECT{"bomb_lightning"};
inline constexpr Sound OPEN_TRANSFORM_EFFECT{"open_transform"};
inline constexpr Sound POWERFULL_EFFECT{"powerfull"};
inline constexpr Sound REWARD_EFFECT{"Sound_0015"};
inline constexpr Sound SHEILD_LOSE_EFFECT{"sheildlose"};
inline constexpr Sound TOUCH_EFFECT{"touch"};
inline constexpr Sound TTO_EFFECT{"321"};
inline constexpr Sound UPGRADE_EFFECT{"recover"};
inline constexpr Sound WARNING_EFFECT{"warning"};

/// Every sound above.
inline constexpr std::array all{
    GAME_BG_0,           GAME_BG_1,          GAME_BOSS_BG,       MENU_BG,
    BOOM_EFFECT,         CONSOLIDATE_EFFECT, FLYAWAY_EFFECT,     GET_DIAMOND_EFFECT,
    LEVEL_UNLOCK_EFFECT, LEVEL_UP_EFFECT,    LIGHTBOOM_EFFECT,   OPEN_TRANSFORM_EFFECT,
    POWERFULL_EFFECT,    REWARD_EFFECT,      SHEILD_LOSE_EFFECT, TOUCH_EFFECT,
    TTO_EFFECT,          UPGRADE_EFFECT,     WARNING_EFFECT};

} // namespace GAME_SOUND

} // namespace orbilune
