/*
 * Ties each equipment slot to its field of WornItems through one table of member pointers, which
 * both index operators share.
 */
#include "profile/UserData.h"

namespace orbilune {

namespace {

EquipmentItem WornItems::*memberFor(Slot slot)
{
    constexpr std::array members{&WornItems::body, &WornItems::armor, &WornItems::wingman,
                                 &WornItems::weapon};
    // Slot values count from 1 in the order of the table, so 1 is the body; at() throws for a slot
    // outside it.
    return members.at(static_cast<std::size_t>(slot) - 1);
}

} // namespace

Collection startingCollection()
{
    const WornItems startingGear;
    // Value-initialising sets the entries to neverOwned, the enumerator 0. The starting body, id
    // 1, then opens index 0.
    Collection collection{};
    for (const Slot slot : allSlots)
        collection.at(startingGear[slot].id - 1) = CollectionState::rewardOpen;
    return collection;
}

EquipmentItem& WornItems::operator[](Slot slot)
{
    return this->*memberFor(slot);
}

const EquipmentItem& WornItems::operator[](Slot slot) const
{
    return this->*memberFor(slot);
}

} // namespace orbilune
