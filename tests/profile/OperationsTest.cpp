/*
 * Checks what the calls of DataUser do to a started profile, in memory and in its two files. Tests
 * act through those calls, or through recordOf(), which changes the record without saving it. The
 * expected numbers build on the first run's gifts, such as 2000 diamonds, 100 energy and the worn
 * pieces, and on the round numbers of sampleTables(). start() repeats its seed, which the last
 * test uses to bring generated uuids round again.
 */
#include "profile/ProfileTest.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using testing::ElementsAre;
using Operations = ProfileTest;

TEST_F(Operations, EachSavesWhatItPromisesAndNoMore)
{
    // `file` stands for data5.dat and `balances` for store.json; a row names the one that may
    // change, and the other must stay as it was.
    enum Saves { nothing, file, balances };
    using U = DataUser&;
    // The rows share one user and run in order, so moving one can change the result of another.
    // Passing level 1 with 3 stars saves both times, and the pass with 2 stars after them does
    // not. Selling a resource needs one in the depot.
    const std::pair<Saves, void (*)(U)> cases[] = {
        {file, [](U u) { u.flushJson(); }},
        {file, [](U u) { u.setIsFirstPass(false); }},
        {file, [](U u) { u.setDaily({}); }},
        {file, [](U u) { u.setEnergyUpdate({}); }},
        {file, [](U u) { u.setTask({}); }},
        {file, [](U u) { u.insertLevel(1); }},
        {file, [](U u) { u.passLevel(1, 3); }},
        {file, [](U u) { u.passLevel(1, 3); }},
        {nothing, [](U u) { u.passLevel(1, 2); }},
        {file, [](U u) { u.increaseLevelTime(firstActivityLevel); }},
        {file, [](U u) { u.freshLevelTime(); }},
        {file, [](U u) { u.addResource(16); }},
        {file, [](U u) { u.addMaterial(1); }},
        {file, [](U u) { u.addEquipment({.id = 2}); }},
        {file, [](U u) { u.increaseBoomNum(10, true); }},
        {file, [](U u) { u.increaseProtectNum(10, true); }},
        {balances, [](U u) { u.increaseEnergy(-1); }},
        {balances, [](U u) { u.increaseDiamond(1); }},
        {nothing, [](U u) { u.increaseBoomNum(-1, true); }},
        {nothing, [](U u) { u.increaseProtectNum(10); }},
        {nothing, [](U u) { u.addEquipment({.id = 2, .isFlush = false}); }},
        {nothing, [](U u) { u.addEquipment({}), u.addResource(0), u.addMaterial(0); }},
        {nothing, [](U u) { u.gift_addEquipment({.id = 2}); }},
        {nothing, [](U u) { u.gift_addResource(16), u.gift_addMaterial(1); }},
        {nothing, [](U u) { u.sellResource(u.getDepotResource().front()->uuid); }},
        {nothing, [](U u) { u.increaseDepotMaxCapacity(), u.markOwned(9); }},
    };

    start();
    for (int row = 1; const auto& [saves, operation] : cases) {
        // These two changes are left unsaved on purpose. A write by the operation carries them to
        // disk, so the file differs even when the operation sets a value that was already there.
        ++recordOf(*user).boomNum;
        ++recordOf(*user).diamond;
        const auto oldFile = contents("data5.dat");
        const auto oldStore = contents("store.json");
        operation(*user);
        EXPECT_EQ(contents("data5.dat") != oldFile, saves == file) << "row " << row;
        EXPECT_EQ(contents("store.json") != oldStore, saves == balances) << "row " << row;
        ++row;
    }
}

TEST_F(Operations, BalancesDropFractionsAndSaturate)
{
    start();
    // The fraction is dropped at each step and not carried on: 100 - 62.4 = 37.6 gives 37, and 37
    // + 0.9 gives 37 again. Energy may go below zero, as 37 - 42 = -5 shows, down to minEnergy.
    for (auto [delta, energy] : {std::pair{5.0, 100},
                                 {-62.4, 37},
                                 {0.9, 37},
                                 {-42.0, -5},
                                 {-1e300, minEnergy},
                                 {1e300, 100}}) {
        user->increaseEnergy(delta);
        EXPECT_EQ(recordOf(*user).energy, energy) << delta;
    }
    // 2000 - 875.2 = 1124.8 gives 1124. Diamonds stop at 0, and the second 2e9 would make 4e9,
    // more than an int holds, so the sum stops at maxDiamonds.
    for (auto [delta, diamonds] :
         {std::pair{-875.2, 1124}, {-5000.0, 0}, {2e9, 2'000'000'000}, {2e9, maxDiamonds}}) {
        user->increaseDiamond(delta);
        EXPECT_EQ(user->getDiamond(), diamonds) << delta;
    }
    // The count starts at 2, so a plain int addition would overflow here.
    user->increaseBoomNum(std::numeric_limits<int>::max());
    EXPECT_EQ(user->getBoomNum(), maxCount);
}

TEST_F(Operations, ALevelKeepsItsBestStarsAndCountsEveryWin)
{
    start().insertLevel(2);
    user->passLevel(2, 2);
    user->increaseLevelTime(2);
    EXPECT_TRUE(user->getIsFirstPass());

    // The first win has left the flag up. Once it is lowered, two more wins of the same level must
    // not raise it again.
    user->setIsFirstPass(false);
    user->passLevel(2, 3);
    user->passLevel(2, 1);
    EXPECT_FALSE(user->getIsFirstPass());
    // Wins with 2, 3 and 1 stars leave the best, 3, and a total of 3 wins. Level 1 was not played
    // and has a blank record.
    EXPECT_THAT(user->getLevels(), ElementsAre(LevelRecord{}, LevelRecord{3, 1, 3}));

    // This resets the middle number, the times counted by increaseLevelTime, and leaves stars and
    // wins alone.
    user->freshLevelTime();
    EXPECT_EQ(user->getLevelRecord(2), (LevelRecord{3, 0, 3}));
    EXPECT_FALSE(user->getLevelRecord(3));
}

TEST_F(Operations, ATaskUpdateSetsOnlyWhatItHoldsFalseIncluded)
{
    start().setTask({2, 102, 202, 1, 2, 3, 4, 5, 6, 7, 8, true, false, true, false, true, true});
    // Fields not named here are unset and must keep their values, while 0 and false are values to
    // store. The update must therefore tell an unset field from a zero.
    user->setTask({.task42 = 0, .task53_i1 = false});
    // The six flags of the first update come as the first flags of the three tasks, then their
    // second flags: true, false, true and false, true, true. That gives task 51 true and false,
    // and task 52 false and true.
    EXPECT_EQ(
        user->getTask(),
        (TaskRecord{
            2, 102, 202, 1, 0, 3, 4, 5, {6, true, false}, {7, false, true}, {8, false, true}}));
}

TEST_F(Operations, ListsPutTheWornPieceFirstAndThenTheBest)
{
    start();
    for (const int id : {11, 18, 3, 10})
        user->addEquipment({.id = id, .level = id});
    for (const int id : {1, 13, 7})
        user->addMaterial(id);
    user->addResource(20);

    // The worn weapon, id 10, leads although the depot holds better ones; the rest is the depot's
    // share.
    EXPECT_THAT(idsOf(user->getAllWeapon()), ElementsAre(10, 18, 11, 10));
    EXPECT_THAT(idsOf(user->getAllWeapon(false)), ElementsAre(18, 11, 10));
    // Level alone does not set this order: piece 3 at level 3 comes before piece 11 at level 11.
    EXPECT_THAT(idsOf(user->getDepotEquiment()), ElementsAre(18, 3, 11, 10));
    EXPECT_THAT(idsOf(user->getDepotResource()), ElementsAre(20, 24));
    EXPECT_THAT(idsOf(user->getDepotMaterial()), ElementsAre(13, 7, 1));
    // Four pieces of equipment and two resources, the gift 24 and the added 20. The three
    // materials and the worn pieces do not count.
    EXPECT_EQ(user->getPropCount(), 6);
    EXPECT_EQ(user->getMaxLevel(), 18);
}

TEST_F(Operations, OnlyTheFirstAddedCopyOpensTheCollectionReward)
{
    int opened = 0;
    start().onCollectionRewardOpened = [&] { ++opened; };

    user->gift_addEquipment({.id = 5, .level = 30, .experience = 9, .attack = 1});
    // A gift takes the id and ignores the level, experience and attack passed in. The attack of
    // 500 is the sample table's 100 * 5.
    const EquipmentItem gift = *user->getDepotEquiment().front();
    EXPECT_EQ(gift, (EquipmentItem{.uuid = gift.uuid, .id = 5, .level = 1, .attack = 500}));
    EXPECT_EQ(user->getIllustration(5), CollectionState::neverOwned);

    // The gift has left the collection closed, so this copy is the first that counts. The next one
    // must neither undo rewardTaken nor call the callback again.
    user->addEquipment({.id = 5});
    EXPECT_EQ(user->getIllustration(5), CollectionState::rewardOpen);
    user->setIllustration(5, CollectionState::rewardTaken);
    user->addEquipment({.id = 5});
    EXPECT_EQ(user->getIllustration(5), CollectionState::rewardTaken);
    EXPECT_EQ(opened, 1);
}

TEST_F(Operations, AViewWorksTheAttackOutFromTheLevel)
{
    start().setBodyData({.uuid = "b", .id = 4, .level = 12});
    const EquipData body = user->getBodyData();
    // The sample table gives 100 * 4 at level 1 and 2.5 for each further level: 400 + 11 * 2.5 =
    // 427.5. At the top level of 40 it is 400 + 39 * 2.5 = 497.5.
    EXPECT_EQ(body.attack, 427.5);
    EXPECT_EQ(body.maxAttack, 497.5);
    EXPECT_EQ(body.skill.value().skillName, "Sharp");
    EXPECT_FALSE(user->getArmorData().skill);
}

TEST_F(Operations, AHandleChangesItsItemAndKnowsWhenItIsGone)
{
    start().addEquipment({.id = 2});
    // Starting again sets the generator back to its seed while the piece and its uuid come from
    // the saved file.
    start();
    const LiveEquipment piece = user->getDepotEquiment().front();
    piece->level = 9;
    EXPECT_EQ(user->getMaxLevel(), 9);

    // The seed repeats, so the generator comes to every stored uuid again, the sold one included.
    user->sellEquipment(piece->uuid);
    // Uuids still in use must be skipped, or a new item would replace a stored one and the count
    // would fall short.
    for (int count = 0; count < 10; ++count)
        user->gift_addEquipment({.id = 3}), user->gift_addResource(16);
    // The starting resource and the 20 gifts; the sold piece is gone.
    EXPECT_EQ(user->getPropCount(), 21);
    // A new piece under the sold uuid must not bring the old handle back to life, and writing
    // through that handle throws.
    EXPECT_FALSE(piece);
    EXPECT_THROW(piece->level = 1, std::logic_error);
}

} // namespace
} // namespace orbilune
