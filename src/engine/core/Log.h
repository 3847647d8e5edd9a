#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// The console. Every report is one line; values are never read as format directives.
class Log {
public:
    enum class Level {
        info,
        warning, ///< The world let the game down (a full disk, no sound card) and the game coped.
        error,   ///< Something that the game ships or does is broken.
    };

    using Sink = std::function<void(Level, std::string_view)>;

    /// Writes to standard error.
    Log();
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::error, format, fmt::make_format_args(args...));
    }

private:
    void write(Level level, fmt::string_view format, fmt::format_args args);

    Sink sink_;
};

} // namespace engine
