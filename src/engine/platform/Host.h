#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The native application around the game on a phone. Every call returns once the host has
/// answered.
class Host {
public:
    virtual ~Host() = default;

    virtual int getVersionCode() = 0;
    virtual void analyticsEvent(std::string_view id) = 0;

    /// Passes on a request such as "exit".
    virtual void sendString(std::string_view text) = 0;

    /// Asks for a local notification so many seconds from now.
    virtual void setAlarmNotif(int seconds) = 0;

    /// Whether the device is online.
    virtual bool isConnect() = 0;
    virtual std::string getDeviveId() = 0;
};

} // namespace engine
