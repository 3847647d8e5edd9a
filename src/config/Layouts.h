/*
 * Maps each screen, dialog and list row to the path of its layout file, as compile-time constants.
 * Code that opens a screen passes the constant on, so a layout can be moved or renamed by changing
 * one line here. Several file names differ by a digit, a prefix or a suffix only, so choose by the
 * constant and not by the look of the path.
 */
#pragma once

#include <string_view>

namespace orbilune {

/// The layout file of each screen and dialog.
namespace GAME_UI {

inline constexpr std::string_view N_CONSOLIDATE_UI = "res/cui/newui/qianghua.ExportJson";
// Its path lacks the closing "dialog" that N_INCREASE_DIALOG has. They are two layouts, although
// both file names begin alike.
inline constexpr std::string_view N_DEPOT_FULL_DIALOG = "res/cui/newui/kuochongcangku.ExportJson";
inline constexpr std::string_view N_DEPOT_UI = "res/cui/newui/cangku.ExportJson";
inline constexpr std::string_view N_EQUIPMENT_SEL_UI = "res/cui/newui/zhuangbei2.ExportJson";
// Ends in ".json" where the other layouts here end in ".ExportJson", so code must not build or
// strip the ending on the assumption that it is the same throughout.
inline constexpr std::string_view N_FEEDBACK_DIALOG = "res/cui/newui/feedback_dialog.json";
inline constexpr std::string_view N_GIFT_UI = "res/cui/newui/libao.ExportJson";
inline constexpr std::string_view N_INCREASE_DIALOG =
    "res/cui/newui/kuochongcangkudialog.ExportJson";
inline constexpr std::string_view N_INDEX_UI = "res/cui/newui/zhuye.ExportJson";
inline constexpr std::string_view N_INFO_DIALOG_UI = "res/cui/newui/wupinxinxi.ExportJson";
inline constexpr std::string_view N_JIESUO_DIALOG = "res/cui/newui/jiesuo.ExportJson";
// The boss levels have a layout apart from N_LEVEL_INFO_UI, so a change to the level dialog may be
// needed in both files.
inline constexpr std::string_view N_LEVEL_INFO_BOSS_UI =
    "res/cui/newui/bossguanqiaxinxi.ExportJson";
inline constexpr std::string_view N_LEVEL_INFO_UI = "res/cui/newui/guanqiaxinxi.ExportJson";
inline constexpr std::string_view N_LOSE_UI = "res/cui/newui/shibai.ExportJson";
inline constexpr std::string_view N_LOTTERY_UI = "res/cui/newui/choujiang.ExportJson";
inline constexpr std::string_view N_MAIN_UI = "res/cui/newui/zhandou.ExportJson";
inline constexpr std::string_view N_MESSAGE_DIALOG = "res/cui/newui/xingzuanbuzu_0.ExportJson";
// Differs from the file of N_PLANE_SHOW_UI by the "n_" in front only.
inline constexpr std::string_view N_NORMAL_DIALOG = "res/cui/newui/n_goumai.ExportJson";
inline constexpr std::string_view N_PAUSE_UI = "res/cui/newui/zanting.ExportJson";
inline constexpr std::string_view N_PLANE_SHOW_UI = "res/cui/newui/goumai.ExportJson";
inline constexpr std::string_view N_PLANE_UI = "res/cui/newui/xuanzejiti.ExportJson";
// The partner of N_MESSAGE_DIALOG: the same file name with 1 in place of 0 at the end.
inline constexpr std::string_view N_QH_MESSAGE_DIALOG = "res/cui/newui/xingzuanbuzu_1.ExportJson";
inline constexpr std::string_view N_RM_DIALOG_UI = "res/cui/newui/qiwupinxinxi.ExportJson";
inline constexpr std::string_view N_SELL_DIALOG_UI = "res/cui/newui/chushou.ExportJson";
inline constexpr std::string_view N_SHOP_UI = "res/cui/newui/shangcheng.ExportJson";
// The layout with the 1 is the item and the one without it is the screen, here as in the N_TUJIAN
// pair.
inline constexpr std::string_view N_TASK_ITEM_UI = "res/cui/newui/renwu1.ExportJson";
inline constexpr std::string_view N_TASK_UI = "res/cui/newui/renwu.ExportJson";
inline constexpr std::string_view N_TOP_UI = "res/cui/newui/top.ExportJson";
inline constexpr std::string_view N_TUJIAN_ITEM_UI = "res/cui/newui/tujian1.ExportJson";
inline constexpr std::string_view N_TUJIAN_UI = "res/cui/newui/tujian.ExportJson";
inline constexpr std::string_view N_UPGRADE_UI = "res/cui/newui/jinjie.ExportJson";
inline constexpr std::string_view N_WIN_UI = "res/cui/newui/chenggo.ExportJson";
inline constexpr std::string_view N_XINGXING_DIALOG = "res/cui/newui/xingxingshubuzu.ExportJson";
inline constexpr std::string_view N_ZHANDOULI_DIALOG = "res/cui/newui/zhandouli.ExportJson";
inline constexpr std::string_view N_ZHUANGBEIXX_DIALOG_UI = "res/cui/newui/zhuangbeixx.ExportJson";

// A reserved name, which no screen loads.
inline constexpr std::string_view N_XZBZ_DIALOG_UI = "res/cui/newui/xingzuanbuzuxx.ExportJson";

} // namespace GAME_UI

} // namespace orbilune
