#include "rules/Payment.h"

#include "profile/DataUser.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

int diamondsCharged(double price)
{
    // A price worked out from rates can miss a whole number by a rounding error, which must not
    // cost the player a diamond.
    constexpr double noise = 1e-9;
    return static_cast<int>(std::ceil(price - noise * std::max(1.0, std::abs(price))));
}

bool covers(int balance, double price)
{
    return balance >= diamondsCharged(price);
}

bool charge(DataUser& dataUser, double price)
{
    if (!covers(dataUser.getDiamond(), price))
        return false;
    dataUser.increaseDiamond(-diamondsCharged(price));
    return true;
}

} // namespace orbilune
