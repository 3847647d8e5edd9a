#include "rules/Payment.h"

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

} // namespace orbilune
