#pragma once

#include "data/ItemIds.h"

namespace orbilune {

class DataUser;

struct GiftEntry {
    int itemCode;
    int count;
};

/// In the order in which the panel shows it.
inline constexpr std::array<GiftEntry, 6> giftPack{{{codeOfEquipment(7), 1},
                                                    {codeOfEquipment(34), 1},
                                                    {bombCode, 10},
                                                    {codeOfEquipment(25), 1},
                                                    {codeOfEquipment(16), 1},
                                                    {shieldCode, 10}}};

/// Once the pack has been taken this often, it no longer comes up by itself.
inline constexpr int giftPackTakenEnough = 2;

/// A battle offers the pack with this chance, drawn as it begins, once the fighter's hp falls below
/// `giftOfferHp` per cent, unless the boss was down to `giftOfferBossHp` per cent first.
inline constexpr double giftOfferChance = 0.3;
inline constexpr double giftOfferHp = 30;
inline constexpr double giftOfferBossHp = 10;

/// Adds the whole pack, even to a full depot, and writes the profile once.
void grantGiftPack(DataUser& user);

} // namespace orbilune
