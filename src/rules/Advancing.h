#pragma once

// Advancing turns a piece into the next item of its chain, and keeps its level and experience.

#include "profile/Items.h"
#include "rules/Payment.h"

#include <array>

namespace orbilune {

class DataUser;

enum class AdvanceKind {
    normal, ///< Takes a second copy, three materials and diamonds.
    oneKey, ///< Takes only diamonds, but more of them.
};

/// The first thing that stands in the way, in the order in which they are looked at.
enum class AdvanceStatus { topQuality, levelTooLow, materialsMissing, diamondsShort, ready };

/// Something that a normal advance uses up.
struct Requirement {
    int itemCode = 0;
    std::optional<std::string> heldUuid; ///< The item of the depot that would go, if there is one.
};

/// What advancing a piece would give and take. It is complete whatever the status.
struct AdvancePlan {
    AdvanceKind kind = AdvanceKind::normal;
    AdvanceStatus status = AdvanceStatus::ready;
    EquipmentItem result; ///< The piece afterwards; the same item at the top of its chain.
    std::array<Requirement, 4> requirements; ///< The copy, then the materials.
    int price = 0;
};

/// Neither a worn piece nor `piece` itself counts as the copy. Of several, the weakest is chosen.
AdvancePlan planAdvance(const DataUser& dataUser, const EquipmentItem& piece, AdvanceKind kind);

/// Carries out a fresh plan that is ready, or short only of diamonds that are waived: charges it,
/// uses up what it needs, changes the piece, marks the collection book, counts the daily tasks and
/// writes the profile.
void advancePiece(DataUser& dataUser, EquipmentItem& piece, const AdvancePlan& plan,
                  Payment payment);

} // namespace orbilune
