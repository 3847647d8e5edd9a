#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

/// The GL driver never frees what it allocates as it starts and first draws. While one of these
/// lives, the leak check looks away.
#ifdef __SANITIZE_ADDRESS__
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

} // namespace testing_support
