#pragma once

// The lottery draws a quality, and then a piece of equipment from that quality's list.

namespace engine {
class Random;
}

namespace orbilune {

class DataProp;
class DataUser;

struct LotteryPrize {
    int id = 2; ///< An equipment id.
    int quality = 2;

    bool operator==(const LotteryPrize&) const = default;
};

/// What a player's free first draw always gives.
inline constexpr LotteryPrize firstPrize{4, 2};

/// The prize for a quality roll of 1 to 10 and an item roll of 1 to 100. As the rolls are this
/// coarse, the real odds are not quite those that the tables list.
LotteryPrize prizeFor(const DataProp& dataProp, int tenths, int hundredths);

LotteryPrize drawPrize(const DataProp& dataProp, engine::Random& random);

/// Puts the prize in the depot, full or not, counts the daily task and writes the profile.
void grantPrize(DataUser& dataUser, const LotteryPrize& prize);

} // namespace orbilune
