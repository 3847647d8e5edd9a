#pragma once

// Strengthening turns experience into levels, and prices that experience in diamonds.

#include "data/DataProp.h"
#include "profile/Items.h"
#include "rules/Payment.h"

#include <span>

namespace orbilune {

class DataUser;

/// Where a strengthening would leave a piece, and its cost, which is not rounded: the player is
/// charged `diamondsCharged` of it.
struct StrengthenPreview {
    int level = 1;
    double experience = 0;
    double cost = 0;
};

/// The levels of one kind of equipment. A position is a level and the experience gathered in it.
class LevelCurve {
public:
    LevelCurve(const DataProp& dataProp, int equipmentId);

    int maxLevel() const { return row_.maxLevel; }

    /// The experience that fills a level.
    double fullBar(int level) const;

    /// At the highest level, with a full bar.
    bool isAtMaximum(int level, double experience) const;

    /// What it takes to reach the highest level; 0 there.
    double experienceToMaximum(int level, double experience) const;

    /// The result of feeding `gain` experience. What goes beyond the maximum is lost, and free.
    StrengthenPreview preview(int level, double experience, double gain) const;

    /// Straight to the maximum, at a price that is the same from anywhere.
    StrengthenPreview oneKeyPreview() const;

private:
    double priceOf(double experience, int level) const;

    const DataProp& dataProp_;
    PlayerEquipRow row_;
};

/// An item of the depot that can be fed to a piece.
struct Fodder {
    std::string uuid;
    int itemCode = 0;   ///< A resource or a piece of equipment.
    int experience = 0; ///< Fixed by the kind of item: a piece's own level does not count.
};

/// All that may be fed to `chosen`: the resources, then the other pieces, each best first.
std::vector<Fodder> fodderFor(DataUser& dataUser, const EquipmentItem& chosen);

double experienceOf(std::span<const Fodder> fodder);

/// Carries out a preview that the player can afford or need not pay: charges it, raises the piece,
/// uses up the fodder (none for one-key), counts the daily tasks and writes the profile.
void strengthen(DataUser& dataUser, EquipmentItem& piece, const StrengthenPreview& preview,
                std::span<const Fodder> fodder, Payment payment);

} // namespace orbilune
