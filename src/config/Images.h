/*
 * Gathers the resource paths of the game's pictures, so that loading code names a constant and not
 * a path. A sheet takes two entries, the frame list ending in FILE and the texture ending in IMAGE
 * or IMG, and the two have to be renamed or moved together. Some sheets have only their frame list
 * named here. The bomb's nova is the exception in form: its two paths are patterns that need a
 * page number before they name a real file.
 */
#pragma once

#include <string_view>

namespace orbilune {

/// Sheets, each a frame list and its texture, and single images.
namespace GAME_IMAGE {

inline constexpr std::string_view ANIMATION_BURN_FILE = "res/animation/burn.plist";
inline constexpr std::string_view ANIMATION_BURN_IMAGE = "res/animation/burn.pvr.ccz";
inline constexpr std::string_view ANIMATION_HIT_FILE = "res/animation/hit.plist";
inline constexpr std::string_view ANIMATION_HIT_IMAGE = "res/animation/hit.pvr.ccz";
// The bomb's flash, in a page of the light that gathers and six of the nova that follows, the
// nova's named with their numbers from 1 in the place of the "{}".
inline constexpr std::string_view BB_ANIM_FILE = "res/animation/bb_anim.plist";
inline constexpr std::string_view BB_ANIM_GATHERING_FILE = "res/animation/bb_anim-gathering.plist";
// A pattern and not a path: put the page number in place of the braces before loading. Page 3
// gives "res/animation/bb_anim-nova3.plist", and the texture's pattern takes the same number, so
// that list and texture match.
inline constexpr std::string_view BB_ANIM_NOVA_FILE = "res/animation/bb_anim-nova{}.plist";
inline constexpr std::string_view BB_ANIM_NOVA_IMAGE = "res/animation/bb_anim-nova{}.pvr.ccz";
// The last page number as well as the count, since pages start at 1. A loop runs from 1 to 6
// inclusive; one from 0 to 5 would ask for a page 0 and leave out the sixth.
inline constexpr int BB_ANIM_NOVA_PAGES = 6;
inline constexpr std::string_view CON_EFFECT_FILE = "res/animation/ConsolidateEffect.plist";
inline constexpr std::string_view CON_EFFECT_IMAGE = "res/animation/ConsolidateEffect.png";
inline constexpr std::string_view ENEMY_BULLET_FILE = "res/enemy/bullet.plist";
inline constexpr std::string_view ENEMY_BULLET_IMAGE = "res/enemy/bullet.pvr.ccz";
// Shares its file name with the reserved PLAYER_PLANE_FILE, and only the folder tells them apart.
// The bullet sheets of enemy and player are alike in this too, so keep the whole path when
// comparing or storing names.
inline constexpr std::string_view ENEMY_PLANE_FILE = "res/enemy/plane.plist";
inline constexpr std::string_view FIREBALL_FILE = "res/animation/fireBall.plist";
inline constexpr std::string_view FIREBALL_IMG = "res/animation/fireBall.pvr.ccz";
// The verdicts' sheet, in a page for each verdict.
inline constexpr std::string_view GAME_OVER_LOST_FILE = "res/animation/game_over-lost.plist";
// Each verdict has its own list and texture, so a battle's end can load the one it shows and leave
// the other on disk.
inline constexpr std::string_view GAME_OVER_LOST_IMAGE = "res/animation/game_over-lost.pvr.ccz";
inline constexpr std::string_view GAME_OVER_WON_FILE = "res/animation/game_over-won.plist";
inline constexpr std::string_view GAME_OVER_WON_IMAGE = "res/animation/game_over-won.pvr.ccz";
inline constexpr std::string_view GIFT_ANIMATE_FILE = "res/animation/gift_animate.plist";
inline constexpr std::string_view GIFT_ANIMATE_IMG = "res/animation/gift_animate.pvr.ccz";
// This sheet lies in the folder of the screen layouts, not with the other animations, and its
// texture is a plain PNG.
inline constexpr std::string_view GIFT_SMALL_FILE = "res/cui/newui/shenzhuang.plist";
inline constexpr std::string_view GIFT_SMALL_IMG = "res/cui/newui/shenzhuang.png";
inline constexpr std::string_view GUIDE_FILE = "res/guide/guideRes.plist";
inline constexpr std::string_view GUIDE_IMG = "res/guide/guideRes.png";
inline constexpr std::string_view ITEM_ANIMATE_FILE = "res/animation/item_animat.plist";
inline constexpr std::string_view ITEM_ANIMATE_IMG = "res/animation/item_animat.pvr.ccz";
inline constexpr std::string_view JET_FILE = "res/jet/jet.plist";
inline constexpr std::string_view JET_IMAGE = "res/jet/jet.pvr.ccz";
// The two lottery sheets have file names that differ only in an underscore and in capitals. They
// are separate sheets, so neither pair can stand in for the other.
inline constexpr std::string_view LOTTERY_FILE_1 = "res/animation/lottery_ui.plist";
inline constexpr std::string_view LOTTERY_IMG_1 = "res/animation/lottery_ui.pvr.ccz";
inline constexpr std::string_view LOTTERY_FILE_2 = "res/animation/lotteryUI.plist";
inline constexpr std::string_view LOTTERY_IMG_2 = "res/animation/lotteryUI.pvr.ccz";
inline constexpr std::string_view NUM_ANIM_FILE = "res/animation/num_anim.plist";
inline constexpr std::string_view NUM_ANIM_IMAGE = "res/animation/num_anim.pvr.ccz";
inline constexpr std::string_view PLAYER_BULLET_FILE = "res/player/bullet.plist";
inline constexpr std::string_view PLAYER_BULLET_IMAGE = "res/player/bullet.pvr.ccz";
inline constexpr std::string_view PROPS_FILE = "res/prop/prop.plist";
// The items' sheet is in two pages, so that the battle's HUD holds only that of its buttons.
inline constexpr std::string_view PROPS_ITEMS_FILE = "res/prop/prop-items.plist";
// The texture of the items' page alone. It goes with PROPS_ITEMS_FILE, not with PROPS_FILE, whose
// texture has no name here.
inline constexpr std::string_view PROPS_ITEMS_IMAGE = "res/prop/prop-items.pvr.ccz";
inline constexpr std::string_view REWARD_FILE = "res/reward/reward.plist";
inline constexpr std::string_view REWARD_IMAGE = "res/reward/reward.pvr.ccz";
inline constexpr std::string_view TOUCH_EFFECT_FILE = "res/animation/TouchEffect.plist";
inline constexpr std::string_view TOUCH_EFFECT_IMAGE = "res/animation/TouchEffect.png";
inline constexpr std::string_view WARNING_FILE = "res/animation/warn.plist";
inline constexpr std::string_view WARNING_IMAGE = "res/animation/warn.pvr.ccz";
inline constexpr std::string_view WORLD_FILE = "res/world/world.plist";
inline constexpr std::string_view WORLD_IMAGE = "res/world/world.pvr.ccz";
inline constexpr std::string_view WORLD_STAR_FILE = "res/animation/world_star.plist";
inline constexpr std::string_view WORLD_STAR_IMAGE = "res/animation/world_star.pvr.ccz";
inline constexpr std::string_view ZHANSHI_FILE = "res/player/showzhanji.plist";
inline constexpr std::string_view ZHANSHI_IMG = "res/player/showzhanji.png";
inline constexpr std::string_view ZHUJIEMIAN_FILE = "res/cui/newui/zhujiemian.plist";
inline constexpr std::string_view ZHUJIEMIAN_IMG = "res/cui/newui/zhujiemian.png";

// A single image with no frame list: it is used whole and has no frames to look up by name.
inline constexpr std::string_view INDEX_BG_IMAGE = "res/bg/bgUI.jpg";
inline constexpr std::string_view SPLASH_IMAGE = "res/bg/splashBG.jpg";

// Reserved names, which no screen loads.
inline constexpr std::string_view BOSS_FILE = "res/boss/b1.plist";
inline constexpr std::string_view BOSS_IMAGE = "res/boss/b1.pvr.ccz";
// Easily confused with ITEM_ANIMATE_FILE, which names "item_animat.plist" and is not among the
// reserved names.
inline constexpr std::string_view ITEM_ANIM_FILE = "res/animation/item_anim.plist";
inline constexpr std::string_view ITEM_ANIM_IMAGE = "res/animation/item_anim.pvr.ccz";
inline constexpr std::string_view PLANE_FILE = "res/plane.plist";
inline constexpr std::string_view PLANE_IMAGE = "res/plane.pvr.ccz";
inline constexpr std::string_view PLAYER_PLANE_FILE = "res/player/plane.plist";
inline constexpr std::string_view PLAYER_PLANE_IMAGE = "res/player/plane.pvr.ccz";
inline constexpr std::string_view UPDATE_FILE = "res/update/update_ui.plist";
inline constexpr std::string_view UPDATE_IMAGE = "res/update/update_ui.pvr.ccz";

} // namespace GAME_IMAGE

/// Reserved for animations. It is empty: each screen builds its own from the frames of a sheet.
namespace GAME_ANIM {}

} // namespace orbilune
