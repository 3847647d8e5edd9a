#pragma once

// What stands in for the world when the game runs without one.

#include "engine/audio/SilentAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/Host.h"

#include <string>
#include <vector>

namespace orbilune {

/// A clock that moves only with the game's ticks, or when it is set.
class VirtualClock final : public engine::Clock {
public:
    explicit VirtualClock(const engine::DateTime& start) { set(start); }

    std::int64_t now() const override { return ticks_ / engine::ticksPerSecond; }
    engine::DateTime localTime() const override { return engine::toDateTime(now()); }

    void set(const engine::DateTime& time) { ticks_ = toSeconds(time) * engine::ticksPerSecond; }
    void jump(std::chrono::seconds by) { ticks_ += by.count() * engine::ticksPerSecond; }
    void tick() { ++ticks_; }

private:
    std::int64_t ticks_ = 0;
};

class RecordingHost final : public engine::Host {
public:
    int getVersionCode() override { return versionCode; }
    void analyticsEvent(std::string_view id) override
    {
        events.emplace_back(id);
        calls.push_back("analyticsEvent " + events.back());
    }
    void sendString(std::string_view text) override
    {
        strings.emplace_back(text);
        calls.push_back("sendString " + strings.back());
    }
    void setAlarmNotif(int seconds) override
    {
        alarms.push_back(seconds);
        calls.push_back("setAlarmNotif " + std::to_string(seconds));
    }
    bool isConnect() override { return false; }
    std::string getDeviveId() override { return "recording-host"; }

    int versionCode = 12;
    std::vector<std::string> events;
    std::vector<std::string> strings;
    std::vector<int> alarms;
    /// The three kinds above, in the order that they came, each written as its method and value.
    std::vector<std::string> calls;
};

/// Keeps the names of the files that were played.
class RecordingAudio final : public engine::SilentAudio {
public:
    void playMusic(std::string_view file, bool) override { music.emplace_back(file); }
    void playEffect(std::string_view file, bool) override { effects.emplace_back(file); }
    void setMusicVolume(double volume) override { musicVolume = volume; }

    std::vector<std::string> music;
    std::vector<std::string> effects;
    double musicVolume = 1;
};

} // namespace orbilune
