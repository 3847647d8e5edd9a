/*
 * Holds the game's shown texts as compile-time constants, each pairing a Chinese source phrase
 * with the English that the player reads. A Phrase turns into its text wherever a string view is
 * wanted, so a row can go straight to fill, which puts numbers in its "%d" marks; a row without a
 * mark stands alone or is joined to a figure by the caller. The array at the end lists the rows by
 * hand, so a new phrase has to be added there too, or code that walks the array misses it. Rows
 * compare by text, not by key.
 */
#pragma once

#include "config/Phrase.h"

#include <array>

namespace orbilune {

/// The text table. A text that is joined to a number brings the blank that goes between them. No
/// two texts are alike, so that a translator can tell each row by its text.
namespace ENGLISH {

// Words.
// Its blanks let it stand between a figure and words on either side.
inline constexpr Phrase diamonds{"星钻", " diamonds "};
// Brings only the blank before it, so it follows a figure and ends the text: 30 and this row give
// "30 energy".
inline constexpr Phrase energy{"体力", " energy"};
inline constexpr Phrase attack{"攻击", "Attack"};
inline constexpr Phrase life{"生命", "Life"};
inline constexpr Phrase none{"无", "None"};
inline constexpr Phrase bombs{"炸弹", "Bombs"};
inline constexpr Phrase shields{"护盾", "Shields"};
inline constexpr Phrase nuke{"核弹", "Nuke"};
inline constexpr Phrase material{"材料", "Material"};
inline constexpr Phrase resource{"资源", "Resource"};
inline constexpr Phrase type{"类型", "Type"};
inline constexpr Phrase skill{"战技", "Skill"};
inline constexpr Phrase effect{"效果", "Effect"};
inline constexpr Phrase description{"描述", "About"};
inline constexpr Phrase salePrice{"售价", "Price"};

// Stats.
inline constexpr Phrase attackRate{"攻击%d/s", "Attack %d/s"};
// A plain amount, where attackRate is per second: filled with 120 this gives "Attack 120" and
// attackRate gives "Attack 120/s".
inline constexpr Phrase attackAmount{"攻击%d", "Attack %d"};
inline constexpr Phrase lifeAmount{"生命%d", "Life %d"};
// Says the same as attackRate in fewer letters. Its key differs from that row's only by the blank
// after the first word, so the blank must stay for the two keys to remain distinct.
inline constexpr Phrase slotAttackRate{"攻击 %d/s", "ATK %d/s"};
// The short form of lifeAmount. Filled with 99.7 it gives "HP 99", because fill cuts fractions off
// and does not round.
inline constexpr Phrase slotLife{"生命 %d", "HP %d"};

// The names of the three materials, as the prop table spells them.
inline constexpr Phrase machineParts{"机械元器件", "Mashine stuff"};
inline constexpr Phrase ufoChip{"UFO芯片", "UFOchip"};
// The text is freer than the key, which speaks of a core technology blueprint, so a translator
// should start from the key.
inline constexpr Phrase coreBlueprint{"核心技术图", "Skill map"};

// Spending diamonds.
inline constexpr Phrase refillCosts{"补满体力需要", "A refill costs "};
inline constexpr Phrase askRefill{"是否补满？", "Refill your energy?"};
inline constexpr Phrase reviveCosts{"本次复活需要", "Revive price in"};
inline constexpr Phrase askRevive{"是否复活？", "Rejoin the fight?"};
// The last blank is the gap before the figure: with 500 and the diamonds row it reads "Ten bombs
// cost 500 diamonds ". The count of ten is part of the wording, and no number fills it.
inline constexpr Phrase tenBombsCost{"购买10个炸弹需", "Ten bombs cost "};
inline constexpr Phrase tenShieldsCost{"购买10个护盾需", "Ten shields cost "};
// The English carries the whole price, while the key stops where a price would follow. Appending a
// figure to this text would state the price twice, and a new price has to be written in here by
// hand.
inline constexpr Phrase tenBombsOffer{"购买10个星空核弹需", "10 bombs: 40000 diamonds"};
// Built like tenBombsOffer: 10 and 40000 are plain characters without a mark, so fill would return
// this text unchanged.
inline constexpr Phrase tenShieldsOffer{"购买10个超级护盾需", "10 shields: 40000 diamonds"};
// The plural fits the offers of ten; an offer of a single thing would need a row of its own.
inline constexpr Phrase askBuy{"是否购买？", "Buy them?"};
inline constexpr Phrase expansionCosts{"本次扩展花费", "Expanding costs "};
inline constexpr Phrase askExpand{"是否扩充？", "Expand the depot?"};
// Cost and question in one text, where expansionCosts and askExpand are separate pieces. Filled
// with 500 it gives "Expand for 500 diamonds?".
inline constexpr Phrase askExpandFullDepot{"是否花费%d星钻扩充仓库", "Expand for %d diamonds?"};
// The limit of 100 stands in the text but not in the key, so it has to be kept equal to the game's
// energy limit by hand.
inline constexpr Phrase energyWillOverflow{"您的体力将超过最大值", "Energy over 100 will be lost."};
// "Anyway" leans on a warning read just before it, such as energyWillOverflow.
inline constexpr Phrase askClaim{"确定领取？", "Claim it anyway?"};
// The figure goes in through fill and loses its fraction, so 1250.5 gives "Sell for 1250
// diamonds?".
inline constexpr Phrase saleYields{"本次出售可获得%d星钻", "Sell for %d diamonds?"};

// Running short of diamonds.
inline constexpr Phrase notEnoughDiamonds{"星钻不足", "Not enough diamonds"};
// For a caller that appends the figure itself, with the blank after the colon as the gap. Joined
// to 300 it makes "Diamonds needed: 300", the same as diamondsNeededAmount filled with 300.
inline constexpr Phrase diamondsNeeded{"您的星钻不足", "Diamonds needed: "};
// The marked form of diamondsNeeded. It has to pass through fill, since shown as it is it would
// leave "%d" on the screen.
inline constexpr Phrase diamondsNeededAmount{"您的星钻不足%d", "Diamonds needed: %d"};
// 20000 is fixed in both the key and the text, so this row suits one refill price only and has to
// change along with it.
inline constexpr Phrase diamondsNeededForRefill{"您的星钻不足20000", "Diamonds needed: 20000"};
inline constexpr Phrase refillNow{"立即补满", "Refill now"};
inline constexpr Phrase reviveNow{"立即复活", "Revive now"};
inline constexpr Phrase expandNow{"立即扩充", "Expand now"};
inline constexpr Phrase buyNow{"立即购买", "Buy now"};
inline constexpr Phrase exploreNow{"立即探索", "Explore now"};
inline constexpr Phrase strengthenNow{"立即强化", "Boost now"};
inline constexpr Phrase advanceNow{"立即进阶", "Advance now"};
// The count is part of the wording in both columns, here and in getTenBombs, so the texts and the
// number handed out have to agree.
inline constexpr Phrase getTenShields{"立即获得超级护盾x10", "Get 10 super shields now"};
inline constexpr Phrase getTenBombs{"立即获得星空核弹x10", "Get 10 star bombs now"};

// Toasts.
inline constexpr Phrase energyRefilled{"体力已补满", "Energy refilled"};
inline constexpr Phrase energyIsFull{"您的体力已满！", "Your energy is full!"};
// Its key is that of energyIsFull without the exclamation mark. The English is worded differently,
// which keeps the two rows easy to tell apart by text.
inline constexpr Phrase energyAlreadyFull{"您的体力已满", "Energy is already full"};
inline constexpr Phrase purchased{"购买成功", "Purchase complete"};
inline constexpr Phrase depotExpanded{"扩充仓库成功", "Depot expanded"};
inline constexpr Phrase giftClaimed{"领取成功！", "Gift claimed!"};
// Ends in a blank for the reward that follows. That blank is all that sets this text apart from
// the one of claimed, so trimming it would make two rows compare equal.
inline constexpr Phrase taskClaimed{"领取成功,获得", "Claimed "};
inline constexpr Phrase collectionClaimed{"成功领取，获得", "Collected "};

// The hub, the map and the results.
inline constexpr Phrase customerService{"客服热线", "Support"};
inline constexpr Phrase levelOpens{"关卡开启", "Level opens "};
// Takes its figure at the end: with 45 it reads "Level opens at star total 45".
inline constexpr Phrase levelOpensAtStars{"关卡开启需要星星数达到", "Level opens at star total "};
// Opens a bracket that it does not close. The caller adds the figure and the closing bracket, as
// in "(Your stars: 12)".
inline constexpr Phrase yourStars{"(您当前星星数", "(Your stars: "};
inline constexpr Phrase noAttemptsLeft{"今日挑战次数已用尽，请明日再战",
                                       "No tries left until tomorrow"};
inline constexpr Phrase energyCost{"消耗体力", "Energy cost"};
inline constexpr Phrase refit{"改 造", "Refit"};
inline constexpr Phrase lootHint{"战斗获取的物品可以用来强化或进阶装备哦~",
                                 "Use loot to strengthen and advance your gear!"};

// Tasks, the lottery and the shop.
inline constexpr Phrase tasksResetAtMidnight{"每日凌晨24点重置任务",
                                             "Daily tasks reset at midnight"};
inline constexpr Phrase allTasksDone{"任务已全部完成！", "All tasks complete!"};
// The range of stars is fixed in the wording, so it has to follow the prizes that the lottery can
// really give.
inline constexpr Phrase lotteryPrizes{"探索可获得2-5星装备", "Explore to find 2-5 star gear"};
inline constexpr Phrase firstDrawFree{"首次探索免费", "First one is free"};
inline constexpr Phrase buy{"购买", "Buy"};

// The titles of the task list's rows.
inline constexpr Phrase clearLevelTask{"通过关卡", "Clear the level"};
// The key asks for a clear with three stars, which the English leaves unsaid. A translation made
// from the text alone would lose that condition.
inline constexpr Phrase threeStarsTask{"三星通关", "Flawless flight"};
inline constexpr Phrase raiseEquipmentTask{"提升装备等级", "Level up your gear"};
inline constexpr Phrase strengthenTask{"强化装备", "Strengthen"};
// Names the same action as strengthenTask; the word "more" is what keeps the texts distinct, as it
// does for advanceTask and advanceMoreTask.
inline constexpr Phrase strengthenMoreTask{"多次强化装备", "Strengthen more"};
inline constexpr Phrase advanceTask{"进阶装备", "Advance"};
inline constexpr Phrase advanceMoreTask{"多次进阶装备", "Advance more"};
inline constexpr Phrase drawTask{"探索宝藏", "Explore the vault"};
inline constexpr Phrase winNormalTask{"挑战普通关卡", "Win normal levels"};
inline constexpr Phrase winEliteTask{"挑战精英关卡", "Win elite levels"};
inline constexpr Phrase winBossTask{"挑战首领关卡", "Win a boss level"};

// The hangar, the depot and the collection book.
inline constexpr Phrase equip{"装 备", "Equip"};
inline constexpr Phrase equipped{"已装备", "Equipped"};
inline constexpr Phrase maxLevelReached{"已经达到最大等级", "Max level reached"};
// Both brackets belong to the row, unlike yourStars, so the caller adds nothing to it.
inline constexpr Phrase advanceToGoHigher{"（装备进阶后可以强化至更高等级）",
                                          "(Advance it to unlock higher levels)"};
inline constexpr Phrase alreadyMaxLevel{"装备已经满级", "That reaches max level"};
inline constexpr Phrase chooseResources{"请选择资源", "Choose resources first"};
// The key ends in a blank and the text does not. Trimming the key would change the name by which
// translators know the row, while a caller that appends something to the text has to bring its own
// gap.
inline constexpr Phrase notEnoughMaterials{"材料不足 ", "Not enough materials"};
inline constexpr Phrase topQualityReached{"装备已经到达最高品质", "Already at top quality"};
inline constexpr Phrase advanceNeedsMaxLevel{"进阶需要装备达到最大等级",
                                             "Reach max level to advance"};
inline constexpr Phrase noItems{"暂无物品", "No items"};
inline constexpr Phrase noEquipment{"暂无装备", "No equipment"};
inline constexpr Phrase noResources{"暂无资源", "No resources"};
// The bare word for a finished state, with no gap for anything after it; taskClaimed is the one to
// join to a reward.
inline constexpr Phrase claimed{"已领取", "Claimed"};
inline constexpr Phrase foundInLevels{"关卡掉落", "Level drop"};

// The labels of the pick-up table.
inline constexpr Phrase smallDiamond{"小星钻", "Small diamond"};
inline constexpr Phrase mediumDiamond{"中星钻", "Medium diamond"};
inline constexpr Phrase largeDiamond{"大星钻", "Large diamond"};
// The keys tell the two firepower rows apart by a closing 1 or 2, the texts by "up" and "surge",
// so the player sees no digit that could be read as an amount.
inline constexpr Phrase firepowerUp{"火力提升1", "Firepower up"};
inline constexpr Phrase firepowerMax{"火力提升2", "Firepower surge"};
inline constexpr Phrase energyShield{"能量盾", "Energy shield"};
inline constexpr Phrase repair{"增加HP", "Repair"};

/// Every phrase above.
inline constexpr std::array all{diamonds,
                                energy,
                                attack,
                                life,
                                none,
                                bombs,
                                shields,
                                nuke,
                                material,
                                resource,
                                type,
                                skill,
                                effect,
                                description,
                                salePrice,
                                attackRate,
                                attackAmount,
                                lifeAmount,
                                slotAttackRate,
                                slotLife,
                                machineParts,
                                ufoChip,
                                coreBlueprint,
                                refillCosts,
                                askRefill,
                                reviveCosts,
                                askRevive,
                                tenBombsCost,
                                tenShieldsCost,
                                tenBombsOffer,
                                tenShieldsOffer,
                                askBuy,
                                expansionCosts,
                                askExpand,
                                askExpandFullDepot,
                                energyWillOverflow,
                                askClaim,
                                saleYields,
                                notEnoughDiamonds,
                                diamondsNeeded,
                                diamondsNeededAmount,
                                diamondsNeededForRefill,
                                refillNow,
                                reviveNow,
                                expandNow,
                                buyNow,
                                exploreNow,
                                strengthenNow,
                                advanceNow,
                                getTenShields,
                                getTenBombs,
                                energyRefilled,
                                energyIsFull,
                                energyAlreadyFull,
                                purchased,
                                depotExpanded,
                                giftClaimed,
                                taskClaimed,
                                collectionClaimed,
                                customerService,
                                levelOpens,
                                levelOpensAtStars,
                                yourStars,
                                noAttemptsLeft,
                                energyCost,
                                refit,
                                lootHint,
                                tasksResetAtMidnight,
                                clearLevelTask,
                                threeStarsTask,
                                raiseEquipmentTask,
                                strengthenTask,
                                strengthenMoreTask,
                                advanceTask,
                                advanceMoreTask,
                                drawTask,
                                winNormalTask,
                                winEliteTask,
                                winBossTask,
                                allTasksDone,
                                lotteryPrizes,
                                firstDrawFree,
                                buy,
                                equip,
                                equipped,
                                maxLevelReached,
                                advanceToGoHigher,
                                alreadyMaxLevel,
                                chooseResources,
                                notEnoughMaterials,
                                topQualityReached,
                                advanceNeedsMaxLevel,
                                noItems,
                                noEquipment,
                                noResources,
                                claimed,
                                foundInLevels,
                                smallDiamond,
                                mediumDiamond,
                                largeDiamond,
                                firepowerUp,
                                firepowerMax,
                                energyShield,
                                repair};

} // namespace ENGLISH

} // namespace orbilune
