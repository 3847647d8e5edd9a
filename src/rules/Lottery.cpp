/*
 * Turns two integer rolls into a prize by walking cumulative probability lists, first for a
 * quality and then for an item within that quality, and books the prize in the profile. The lookup
 * holds no randomness of its own, so the same rolls and tables give the same prize.
 */
#include "rules/Lottery.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

namespace orbilune {
namespace {

constexpr int qualitySteps = 10;
constexpr int itemSteps = 100;

/// The first entry with which the running sum of the probabilities reaches `roll`.
template <class Entry>
std::optional<Entry> entryAt(const std::vector<Entry>& entries, double roll)
{
    double sum = 0;
    // With probabilities 0.25 and 0.75, a roll of 0.2 stops at the first entry, while 0.3 passes
    // it and stops at the second, where the sum is 1.
    for (const Entry& entry : entries) {
        sum += entry.probability;
        if (sum >= roll)
            return entry;
    }
    // An empty list, or one whose sum stays below the roll, ends here, and the caller keeps the
    // default of its prize.
    return std::nullopt;
}

} // namespace

LotteryPrize prizeFor(const DataProp& dataProp, int tenths, int hundredths)
{
    LotteryPrize prize;
    if (const auto entry = entryAt(dataProp.getLottery2(), tenths / double{qualitySteps}))
        prize.quality = entry->quality;

    LotteryLists lists = dataProp.getLottery();
    if (const auto entry = entryAt(lists[prize.quality], hundredths / double{itemSteps}))
        prize.id = entry->id;
    return prize;
}

LotteryPrize drawPrize(const DataProp& dataProp, engine::Random& random)
{
    // Two statements fix the order in which the generator is used; as arguments of one call the
    // rolls could be drawn in either order.
    const int tenths = random.integer(1, qualitySteps);
    const int hundredths = random.integer(1, itemSteps);
    return prizeFor(dataProp, tenths, hundredths);
}

void grantPrize(DataUser& dataUser, const LotteryPrize& prize)
{
    const PlayerEquipRow row = dataUser.tables().dataProp.getPlayerEquip(prize.id).value();
    dataUser.addEquipment({.id = prize.id, .level = row.buyLevel, .attack = row.initAttack});
    dataUser.setTask({.task45 = dataUser.getTask().task45 + 1});
}

} // namespace orbilune
