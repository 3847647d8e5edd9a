/*
 * Works out what advancing a piece takes and gives, and carries it out as a separate step.
 * Planning only reads the tables and the depot, and notes the uuids of the items that would go;
 * carrying out removes exactly those. A plan therefore holds only as long as the depot and the
 * piece stay as they were when it was made.
 */
#include "rules/Advancing.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

#include <algorithm>

namespace orbilune {

namespace {

Requirement findCopy(const Depot& depot, int id, const EquipmentItem& piece)
{
    // Pairs compare by level first and by experience only between equal levels, so level 2 with 90
    // experience is weaker than level 3 with none.
    const auto progress = [](const EquipmentItem& item) {
        return std::pair(item.level, item.experience);
    };
    const EquipmentItem* weakest = nullptr;
    for (const auto& [uuid, other] : depot.equipment) {
        // Leaving out the piece's own uuid keeps an advance from using up the very piece it
        // improves.
        const bool isCopy = other.id == id && uuid != piece.uuid;
        if (isCopy && (!weakest || progress(other) < progress(*weakest)))
            weakest = &other;
    }
    // The item code is filled in even when no copy is held, so the plan can still name what is
    // lacking.
    return {codeOfEquipment(id), weakest ? std::optional(weakest->uuid) : std::nullopt};
}

Requirement findMaterial(const Depot& depot, int id)
{
    for (const auto& [uuid, material] : depot.material) {
        if (material.id == id)
            return {id, uuid};
    }
    return {id, std::nullopt};
}

AdvanceStatus statusOf(const AdvancePlan& plan, const EquipmentItem& piece,
                       const EquimentUpRow& step, int diamonds)
{
    const auto isHeld = [](const Requirement& needed) { return needed.heldUuid.has_value(); };

    // A step that does not lead to a higher id marks the top of the chain.
    if (piece.id >= step.afterID)
        return AdvanceStatus::topQuality;
    if (piece.level < step.level)
        return AdvanceStatus::levelTooLow;
    // A one-key advance passes this test whatever the depot holds.
    if (plan.kind == AdvanceKind::normal && !std::ranges::all_of(plan.requirements, isHeld))
        return AdvanceStatus::materialsMissing;
    return !covers(diamonds, plan.price) ? AdvanceStatus::diamondsShort : AdvanceStatus::ready;
}

void useUp(DataUser& dataUser, const Requirement& needed)
{
    // Each requirement must have a held uuid by now, because value() throws on an empty one.
    if (itemKind(needed.itemCode) == ItemKind::equipment)
        dataUser.sellEquipment(needed.heldUuid.value());
    else
        dataUser.sellMaterial(needed.heldUuid.value());
}

} // namespace

AdvancePlan planAdvance(const DataUser& dataUser, const EquipmentItem& piece, AdvanceKind kind)
{
    const DataProp::Tables& rows = dataUser.tables().dataProp.tables();
    const EquimentUpRow& step = rows.equimentUp.at(piece.id);
    const Depot& depot = dataUser.getDepot();

    // The requirements are looked up for a one-key advance too, although only a normal one uses
    // them up.
    AdvancePlan plan{
        .kind = kind,
        .result = piece,
        .requirements = {findCopy(depot, step.material1, piece),
                         findMaterial(depot, step.material2), findMaterial(depot, step.material3),
                         findMaterial(depot, step.material4)},
        .price = kind == AdvanceKind::normal ? step.diamond
                                             : rows.playerEquip.at(piece.id).onekeyUpdradeDiamond,
    };
    plan.result.id = step.afterID;
    // The attack is that of the next item at the piece's present level. Level, experience and uuid
    // come along unchanged, since the result began as a copy of the piece.
    plan.result.attack = rows.playerEquip.at(step.afterID).attackAt(piece.level);
    plan.status = statusOf(plan, piece, step, dataUser.getDiamond());
    return plan;
}

void advancePiece(DataUser& dataUser, EquipmentItem& piece, const AdvancePlan& plan,
                  Payment payment)
{
    if (payment == Payment::charged)
        dataUser.increaseDiamond(-plan.price);
    if (plan.kind == AdvanceKind::normal) {
        for (const Requirement& needed : plan.requirements)
            useUp(dataUser, needed);
    }

    // The whole record is overwritten, so a change made to the piece after planning would be lost
    // here.
    piece = plan.result;
    // By now the piece has its new id, so it is the new item that gets marked.
    dataUser.markOwned(piece.id);

    const TaskRecord& task = dataUser.getTask();
    dataUser.setTask({.task43 = task.task43 + 1, .task44 = task.task44 + 1});
}

} // namespace orbilune
