/*
 * Walks a piece through its levels, filling one bar after another and pricing each part at the
 * rate of the level it fills. A preview only calculates; `strengthen` then applies its level,
 * experience and cost to the profile. Costs stay fractional over all levels and are rounded once,
 * at the charge.
 */
#include "rules/Strengthening.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

#include <algorithm>

namespace orbilune {

// Keeps a reference to the tables, which must outlive the curve, but its own copy of the row. An
// unknown id throws.
LevelCurve::LevelCurve(const DataProp& dataProp, int equipmentId)
    : dataProp_(dataProp), row_(dataProp.getPlayerEquip(equipmentId).value())
{}

double LevelCurve::fullBar(int level) const
{
    return dataProp_.getUpgrade(level).value().experience(row_.quality);
}

double LevelCurve::priceOf(double experience, int level) const
{
    // Dividing last keeps a whole price whole, where a hair too much would cost a diamond.
    return dataProp_.getUpgrade(level).value().price(row_.quality) * experience / fullBar(level);
}

bool LevelCurve::isAtMaximum(int level, double experience) const
{
    return level == maxLevel() && experience >= fullBar(level);
}

// Adds up the bars from this level to the one before the last, less what is already gathered. With
// bars of 100 and 150 before the maximum, level 1 with 40 gives 210.
double LevelCurve::experienceToMaximum(int level, double experience) const
{
    double missing = -experience;
    for (; level < maxLevel(); ++level)
        missing += fullBar(level);
    return std::max(missing, 0.0);
}

// Take bars of 100 and 150 for levels 1 and 2, the maximum further off, and a piece at level 1
// with 40. A gain of 60 leaves it at level 1 with 100; a gain of 70 spends 60 there and 10 at
// level 2, each at its own level's price.
StrengthenPreview LevelCurve::preview(int level, double experience, double gain) const
{
    StrengthenPreview result{level, experience};
    // Both lambdas work on `result` and `gain` by reference, so the room is measured afresh after
    // every step.
    const auto room = [&] { return fullBar(result.level) - result.experience; };
    const auto take = [&](double amount) {
        result.cost += priceOf(amount, result.level);
        result.experience += amount;
        gain -= amount;
    };

    if (level == maxLevel()) {
        take(room());
        return result;
    }

    // A gain that just fills the piece's own level leaves it there with a full bar, unless the next
    // level is the last.
    if (gain > room() || level + 1 == maxLevel()) {
        // Once the loop is entered, a gain that exactly fills a bar does raise the level, and the
        // next one starts at 0.
        while (result.level < maxLevel() && gain >= room()) {
            take(room());
            ++result.level;
            result.experience = 0;
        }
    }

    // Arriving at the last level fills its bar at no cost, and the gain that remains is dropped.
    if (result.level == maxLevel())
        result.experience = fullBar(maxLevel());
    else
        take(gain);
    return result;
}

StrengthenPreview LevelCurve::oneKeyPreview() const
{
    return {maxLevel(), fullBar(maxLevel()), static_cast<double>(row_.onekeyConsolidateDiamond)};
}

std::vector<Fodder> fodderFor(DataUser& dataUser, const EquipmentItem& chosen)
{
    const DataProp::Tables& rows = dataUser.tables().dataProp.tables();
    std::vector<Fodder> fodder;
    for (const DepotItem* gem : dataUser.depotResourcesInOrder())
        fodder.push_back({gem->uuid, gem->id, rows.prop.at(gem->id).experience});
    for (const EquipmentItem* piece : dataUser.depotEquipmentInOrder()) {
        // The piece being raised must not be used up by its own strengthening.
        if (piece->uuid != chosen.uuid) {
            fodder.push_back({piece->uuid, codeOfEquipment(piece->id),
                              rows.playerEquip.at(piece->id).experience});
        }
    }
    return fodder;
}

double experienceOf(std::span<const Fodder> fodder)
{
    double sum = 0;
    for (const Fodder& item : fodder)
        sum += item.experience;
    return sum;
}

// The balance is not tested here, so the caller does that first. The fodder must not include
// `piece`, which is changed in place and has to stay in the depot.
void strengthen(DataUser& dataUser, EquipmentItem& piece, const StrengthenPreview& preview,
                std::span<const Fodder> fodder, Payment payment)
{
    if (payment == Payment::charged)
        dataUser.increaseDiamond(-diamondsCharged(preview.cost));

    piece.level = preview.level;
    piece.experience = preview.experience;
    for (const Fodder& item : fodder) {
        if (itemKind(item.itemCode) == ItemKind::equipment)
            dataUser.sellEquipment(item.uuid);
        else
            dataUser.sellResource(item.uuid);
    }

    const TaskRecord& task = dataUser.getTask();
    // One strengthening counts towards two daily tasks, each with its own counter, as claiming one
    // must not disturb the other.
    dataUser.setTask({.task41 = task.task41 + 1, .task42 = task.task42 + 1});
}

} // namespace orbilune
