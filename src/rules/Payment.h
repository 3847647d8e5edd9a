#pragma once

namespace orbilune {

/// Whether a purchase takes its diamonds. The offers made to a player who is short of them do not.
enum class Payment { charged, waived };

} // namespace orbilune
