// What every gun really deals to a boss ahead, measured in the battle.

#include "app/sprites/Loadout.h"
#include "game/StagedBattle.h"
#include "profile/DataUser.h"

#include <fmt/format.h>

using namespace engine;
using namespace orbilune;

namespace {

constexpr Vec2 bossPlace{320, 740}; // 500 ahead of the fighter.
// At 60 ticks a second this is two seconds.
constexpr int settlingTicks = 120;
constexpr int measuredSeconds = 20;

/// A measurement may cut a volley off.
constexpr double noise = 0.04;

struct Firepower {
    EquipData piece;
    // Fire level 1 is kept at index 0, and the last place holds berserk.
    std::array<double, Craft::berserkLevel> dealt{}; ///< A second, by fire level.
};

/// Silences all the other pieces, and the skills with their luck.
void leaveOnly(Slot slot, DataPlayer::Tables& gear)
{
    // The other slots wear the first piece of their family, so blanking entry 1 is enough to
    // silence them. It must happen before the battle begins.
    for (auto [other, family] : {std::pair{Slot::body, &gear.body},
                                 {Slot::wingman, &gear.wingman},
                                 {Slot::weapon, &gear.weapons}}) {
        if (other != slot)
            family->at(1) = {};
    }
    for (auto& [id, skill] : gear.skill)
        skill.parameter1 = 0;
}

Firepower measure(Slot slot, int index)
{
    StagedBattle player;
    // A reference into the profile, so the new id is what the battle equips.
    EquipmentItem& worn = *player.profile().getWorn(slot);
    worn.id = equipmentIdOf(slot, index);
    leaveOnly(slot, player.gear);
    // The boss has far more life than any gun can take in the time measured, so it lasts through
    // all fire levels.
    player.begin({{player.boss(bossPlace, 1e9)}});
    player.ticksUntil([&] { return !player.field().enemies.members().empty(); });
    Enemy& boss = player.field().enemies.members().front();
    // The boss exists before it can be hit, and measuring earlier would count seconds without
    // damage.
    player.ticksUntil([&] { return boss.isEligible(); });

    Firepower result{equipDataOf(worn, player.game().tables())};
    for (int level = 1; level <= Craft::berserkLevel; ++level) {
        const auto damageIn = [&](int ticks) {
            const double before = boss.hp();
            for (int tick = 0; tick < ticks; ++tick) {
                // Berserk is started again on each tick, so it cannot run out during the
                // measurement.
                if (level == Craft::berserkLevel)
                    player.fighter().powerful();
                // The boss is put back on every tick, or its own movement would change how many
                // shots hit.
                boss.setPosition(bossPlace);
                player.wait(1);
            }
            return before - boss.hp();
        };
        if (level < Craft::berserkLevel)
            player.fighter().setLevel(level);
        // The result is dropped: these ticks let shots of the previous level land before counting
        // starts.
        damageIn(settlingTicks);
        // 1200 ticks are counted and divided by 20 seconds. A loss of 60000 gives 3000 a second.
        result.dealt[level - 1] = damageIn(60 * measuredSeconds) / measuredSeconds;
    }
    return result;
}

class Family : public testing::TestWithParam<Slot> {};

} // namespace

TEST_P(Family, DamageRisesWithFireLevelAndAttackAndNeverRunsAway)
{
    // What the battle multiplies a piece's attack by: in berserk, and for the strongest fighter.
    const double most = (GetParam() == Slot::weapon ? 1 : 3) * strengthFactor(1e6, 0);

    // The whole family is measured first, since each piece is compared with all the others.
    std::vector<Firepower> family;
    for (int index = 1; index <= familySize; ++index)
        family.push_back(measure(GetParam(), index));

    for (const auto& [piece, dealt] : family) {
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            SCOPED_TRACE(fmt::format("{} at fire level {}", piece.name, i + 1));
            // Level 1 must deal more than a third of the piece's attack. Each further level may
            // fall short of the one before by the noise at most: after 1000 it needs more than
            // 960.
            EXPECT_GT(dealt[i], i == 0 ? piece.attack / 3 : dealt[i - 1] * (1 - noise));
            EXPECT_LT(dealt[i], piece.attack * most * (1 + noise));
            // At the same fire level a piece with more attack must deal strictly more, with no
            // allowance for noise.
            for (const Firepower& other : family) {
                if (other.piece.attack < piece.attack) {
                    EXPECT_GT(dealt[i], other.dealt[i]) << "against " << other.piece.name;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Firepower, Family,
                         testing::Values(Slot::body, Slot::wingman, Slot::weapon));
