#include "engine/platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

// A signal handler can reach nothing but a static.
std::atomic<bool> arrived = false;

void noteSignal(int)
{
    arrived = true;
}

} // namespace

QuitSignals::QuitSignals()
    : formerInterrupt_(std::signal(SIGINT, noteSignal)),
      formerTerminate_(std::signal(SIGTERM, noteSignal))
{}

QuitSignals::~QuitSignals()
{
    std::signal(SIGINT, formerInterrupt_);
    std::signal(SIGTERM, formerTerminate_);
}

bool QuitSignals::hasArrived() const
{
    return arrived;
}

} // namespace engine
