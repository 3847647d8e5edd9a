#pragma once

namespace engine {

/// The kind of device that the game behaves as. It is a value, so every path runs everywhere.
enum class Platform { android, iphone, mac, desktop };

} // namespace engine
