#pragma once

// Every screen that sells follows one rule: when the balance covers the price, the price is taken
// and then the goods are granted; when it does not, the goods are offered without a charge.

namespace orbilune {

class DataUser;

/// Whether a purchase takes its diamonds. The offers made to a player who is short of them do not.
enum class Payment { charged, waived };

// Fixed prices, in diamonds.
inline constexpr int lotteryPrice = 20000;
inline constexpr int refillPrice = 20000;
inline constexpr int revivePrice = 20000;
inline constexpr int expansionPrice = 20000;
inline constexpr int suppliesPrice = 40000; ///< Ten bombs or ten shields.

/// The whole diamonds that a price takes from the balance, which holds no fractions: a part of one
/// is a whole one. Screens show this figure, and the charge is this figure, so the two agree.
int diamondsCharged(double price);

/// Whether `balance` pays for `price`; a balance that equals the charge does.
bool covers(int balance, double price);

/// Takes the price when the balance covers it, and says whether it did. The caller grants the
/// goods after a charge, and offers them otherwise.
bool charge(DataUser& dataUser, double price);

} // namespace orbilune
