#pragma once

// What Linux knows about this process.

#include "engine/core/Time.h"

namespace orbilune::process {

/// Since it was launched: to a microsecond where the launcher put the time of the launch in
/// LAUNCHED_AT (seconds of the real-time clock, as bash's EPOCHREALTIME gives them), else to a
/// hundredth of a second.
engine::Seconds age();

/// Of all its threads, which include those of a software renderer.
engine::Seconds processorTime();

double residentMegabytes();

/// The most that has been resident since the last call.
double takePeakMegabytes();

} // namespace orbilune::process
