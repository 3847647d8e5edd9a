/*
 * Points standard error at /dev/null and keeps a duplicate of the old descriptor to restore it
 * from.
 */
#include "engine/platform/MutedStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStderr::MutedStderr() : original_(dup(STDERR_FILENO))
{
    if (original_ < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        // Standard error now holds /dev/null open by itself.
        close(nowhere);
    }
}

MutedStderr::~MutedStderr()
{
    if (original_ < 0)
        return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

} // namespace engine
