/*
 * Checks the rules for equipping, strengthening, paying and advancing against exact numbers. Most
 * tests stock pieces in the profile, compute a preview or a plan from it, and hand that to the
 * function that applies it and charges the price. They then look at the pieces, diamonds and task
 * counters that result, often after another start(), to see the saved state. The price tests at
 * the centre show how fractional costs become whole diamonds.
 */
#include "profile/ProfileTest.h"
#include "rules/Advancing.h"
#include "rules/CombatPower.h"
#include "rules/Equipping.h"
#include "rules/Strengthening.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orbilune {
namespace {

using testing::ElementsAre;
using testing::Field;
using HangarRules = ProfileTest;

TEST_F(HangarRules, EquippingTradesContentsAndChangesTheCombatPower)
{
    // 3000 × 5 + 2800 × 0.25 = 15700.
    EXPECT_EQ(combatPower(start()), (100 + 1900 + 1000) * 5 + 2800 * 0.25);

    const std::string wornUuid = user->getArmorData().uuid;
    stock("spare", 29, 2).experience = 25;
    // Index 0 is the worn piece, so index 1 is the spare.
    equip(*user, user->getAllArmor().at(1));

    start();
    // The contents change places but the identities stay: the worn piece keeps its uuid and tag
    // and takes id 29, level 2 and experience 25, while "spare" receives what was worn.
    EXPECT_EQ(recordOf(*user).prop.armor,
              (EquipmentItem{wornUuid, 29, 2, 25, 0, EquipmentTag::worn}));
    EXPECT_EQ(*user->getAllArmor().at(1), (EquipmentItem{"spare", 28, 1, 0, 1600}));
    EXPECT_EQ(combatPower(*user), 15000 + 2902.5 * 0.25);
}

// A level's price is spread evenly over its experience. From level 37 with 1000, a gain of 5000
// first fills the level with 2168 for 396 × 2168 / 3168 = 271, then puts 2832 into level 38 for
// 416 × 2832 / 3328 = 354, together 625.
TEST_F(HangarRules, ExperienceIsPricedLevelByLevel)
{
    // Levels 37 to 40 hold 3168, 3328, 3492 and 3660 experience at 396, 416, 437 and 458 diamonds.
    constexpr int upTo60 = 3;
    constexpr int upTo40 = 2;
    const struct {
        int id;
        int level;
        double experience;
        double gain;
        StrengthenPreview expected;
    } cases[] = {
        {upTo60, 38, 1000, 0, {38, 1000, 0}},
        {upTo60, 38, 1000, 2000, {38, 3000, 250}},
        {upTo60, 37, 1000, 5000, {38, 2832, 625}},
        {upTo60, 37, 1000, 7000, {39, 1504, 687 + 437.0 * 1504 / 3492}},
        {upTo60, 37, 1000, 2168, {37, 3168, 271}},
        {upTo60, 37, 3168, 8, {38, 8, 1}},
        {upTo60, 37, 1000, 2168 + 3328, {39, 0, 687}},
        {upTo40, 37, 1000, 1e6, {40, 3660, 687 + 437}},
        {upTo40, 39, 1746, 1746, {40, 3660, 218.5}},
        {upTo40, 39, 0, 1746, {39, 1746, 218.5}},
        {upTo40, 40, 1830, 0, {40, 3660, 229}},
    };
    for (const auto& [id, level, experience, gain, expected] : cases) {
        SCOPED_TRACE(testing::Message() << level << ", " << experience << " + " << gain);
        const auto preview = LevelCurve(tables.dataProp, id).preview(level, experience, gain);
        EXPECT_EQ(preview.level, expected.level);
        // Compared without tolerance, so a change in the order of the arithmetic can already fail
        // here.
        EXPECT_EQ(preview.experience, expected.experience);
        EXPECT_EQ(preview.cost, expected.cost);
    }

    const LevelCurve curve(tables.dataProp, upTo40);
    // Counts the rest of level 38, 3328 - 1000 = 2328, and all of level 39, but nothing for
    // filling level 40.
    EXPECT_EQ(curve.experienceToMaximum(38, 1000), 2328 + 3492);
    EXPECT_EQ(curve.experienceToMaximum(40, 10), 0);
    // The maximum needs both the top level and its full experience: 3659 of 3660 is not enough,
    // nor is a full level 39.
    EXPECT_FALSE(curve.isAtMaximum(40, 3659));
    EXPECT_FALSE(curve.isAtMaximum(39, 3492));
    EXPECT_TRUE(curve.isAtMaximum(40, 3660));
}

TEST_F(HangarRules, StrengtheningEatsItsFodderAndRoundsTheChargeUp)
{
    start().addMaterial(1);
    stock("food", 30, 50);
    EquipmentItem& piece = stock("chosen", 3, 37);
    const std::vector<Fodder> fodder = fodderFor(*user, piece);
    // The material with id 1 is offered under item code 24, and the chosen piece is not offered as
    // its own fodder.
    EXPECT_THAT(fodder, ElementsAre(Field(&Fodder::itemCode, 24), Field(&Fodder::uuid, "food")));
    EXPECT_EQ(experienceOf(fodder), 240 + 3000);

    strengthen(*user, piece, {39, 1504, 875.2}, fodder, Payment::charged);
    // A waived strengthening without fodder costs nothing but still counts as a daily one, so both
    // counters below reach 2.
    strengthen(*user, *user->getWorn(Slot::body), LevelCurve(tables.dataProp, 1).oneKeyPreview(),
               {}, Payment::waived);

    // The price of 875.2 is rounded up to 876.
    EXPECT_EQ(start().getDiamond(), 2000 - 876);
    EXPECT_EQ(user->getPropCount(), 1);
    EXPECT_EQ(*user->getDepotEquiment().at(0), (EquipmentItem{"chosen", 3, 39, 1504}));
    EXPECT_EQ(user->getBodyData().level, 20);
    EXPECT_EQ(user->getTask(), (TaskRecord{.task41 = 2, .task42 = 2}));
}

TEST(Payment, APriceTakesWholeDiamondsAndARoundingErrorTakesNone)
{
    for (const auto& [price, charged] :
         {std::pair{875.2154, 876}, {218.5, 219}, {250.0, 250}, {0.0, 0}, {1e-7, 1}}) {
        EXPECT_EQ(diamondsCharged(price), charged) << price;
    }
    const double costOfAFilledLevel = 437.0 / 3492 * 1746 * 2;
    // The product should be exactly 437, but it is pushed to the next larger double. Plain
    // rounding up would charge 438, so the rule must forgive an error this small, yet still charge
    // 1 for a price of 1e-7.
    EXPECT_EQ(diamondsCharged(std::nextafter(costOfAFilledLevel, 1e9)), 437);
    EXPECT_EQ(diamondsCharged(1.2345 * 10000), 12345) << "a price carried in ten thousands";
}

TEST_F(HangarRules, APurchaseIsChargedOnlyWhenTheBalanceCoversIt)
{
    // The rounded price decides: 436.2 costs 437, so a balance of 437 is emptied and one of 436 is
    // refused and left as it was.
    for (const auto& [balance, price, charged, left] : {std::tuple{20000, 20000.0, true, 0},
                                                        {19999, 20000.0, false, 19999},
                                                        {437, 436.2, true, 0},
                                                        {436, 436.2, false, 436}}) {
        // start() is evaluated before the argument, so the difference is taken from the balance of
        // the new user. It may be negative.
        start().increaseDiamond(balance - user->getDiamond());
        EXPECT_EQ(charge(*user, price), charged) << balance << " for " << price;
        EXPECT_EQ(start().getDiamond(), left) << "as saved";
    }
}

TEST_F(HangarRules, AnAdvanceNamesTheFirstThingInItsWay)
{
    using enum AdvanceStatus;
    // The worn body has the same id as the chosen piece, to show that it is not counted as a copy.
    start().setBodyData({.uuid = "worn", .id = 2, .level = 40});
    EquipmentItem& piece = stock("chosen", 2, 39);
    const auto statuses = [&] {
        // Both kinds are planned from the same state, so each pair below shows where their needs
        // differ.
        return std::pair(planAdvance(*user, piece, AdvanceKind::normal).status,
                         planAdvance(*user, piece, AdvanceKind::oneKey).status);
    };
    EXPECT_EQ(statuses(), std::pair(levelTooLow, levelTooLow));

    piece.level = 40;
    for (const int id : {7, 8, 9})
        user->addMaterial(id);
    // The normal advance lacks a copy, while the one-key advance needs none and fails only on its
    // price.
    EXPECT_EQ(statuses(), std::pair(materialsMissing, diamondsShort)) << "a worn piece is no copy";

    stock("copy", 2);
    EXPECT_EQ(statuses(), std::pair(diamondsShort, diamondsShort));
    // With 12000 diamonds the normal advance is affordable; the one-key advance becomes so at
    // 50000.
    user->increaseDiamond(10000);
    EXPECT_EQ(statuses(), std::pair(ready, diamondsShort));

    user->increaseDiamond(38000);
    // Takes away the only material 9. That stops the normal advance but not the one-key advance,
    // which needs no materials.
    user->getDepotMaterial().back()->id = 8;
    EXPECT_EQ(statuses(), std::pair(materialsMissing, ready));

    // Top quality is reported ahead of the missing material.
    piece.id = 3;
    EXPECT_EQ(statuses(), std::pair(topQuality, topQuality));
}

TEST_F(HangarRules, ANormalAdvanceTakesTheWeakestCopyAndOneOfEachMaterial)
{
    // 2000 + 10500 = 12500, of which the advance takes 12000.
    start().increaseDiamond(10500);
    for (const int id : {7, 7, 8, 9})
        user->addMaterial(id);
    stock("a strong copy", 2, 30);
    stock("a weak copy", 2, 5);
    EquipmentItem& piece = stock("chosen", 2, 40);
    piece.experience = 12;

    advancePiece(*user, piece, planAdvance(*user, piece, AdvanceKind::normal), Payment::charged);

    EXPECT_EQ(start().getDiamond(), 500);
    EXPECT_THAT(idsOf(user->getDepotMaterial()), ElementsAre(7));
    const std::vector<LiveEquipment> pieces = user->getDepotEquiment();
    ASSERT_EQ(pieces.size(), 2u);
    // The id rises from 2 to 3, while level and experience are kept. Of the two copies the one at
    // level 5 is used up.
    EXPECT_EQ(*pieces[0], (EquipmentItem{"chosen", 3, 40, 12, 397.5}));
    EXPECT_EQ(pieces[1]->uuid, "a strong copy");
    EXPECT_EQ(user->getIllustration(3), CollectionState::rewardOpen);
    EXPECT_EQ(user->getTask(), (TaskRecord{.task43 = 1, .task44 = 1}));
}

TEST_F(HangarRules, AWaivedOneKeyAdvanceTakesNothing)
{
    EquipmentItem& body = *start().getWorn(Slot::body);
    body.level = 20;
    stock("copy", 1);

    advancePiece(*user, body, planAdvance(*user, body, AdvanceKind::oneKey), Payment::waived);

    // The body has moved from id 1 to 2, and the copy is still there.
    EXPECT_THAT(idsOf(start().getAllBody()), ElementsAre(2, 1));
    EXPECT_EQ(user->getDiamond(), 2000);
}

} // namespace
} // namespace orbilune
