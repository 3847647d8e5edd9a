#pragma once

namespace orbilune {

/// Whether a purchase takes its diamonds. The offers made to a player who is short of them do not.
enum class Payment { charged, waived };

/// The whole diamonds that a price takes from the balance, which holds no fractions: a part of one
/// is a whole one. Screens show this figure, and the charge is this figure, so the two agree.
int diamondsCharged(double price);

} // namespace orbilune
