#pragma once

#include "app/Navigation.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Files.h"

namespace engine {
class Log;
}

namespace orbilune {

inline constexpr engine::ShaderFiles greyShader{"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"};

/// The game's files: those shipped in `entryFolder`, behind those of an installed update that is
/// newer than `versionCode`. Prints the search paths. Throws std::runtime_error when the shipped
/// resources are missing or the writable folder cannot be created.
engine::Files openFiles(const std::filesystem::path& entryFolder,
                        const std::filesystem::path& writableFolder, int versionCode,
                        engine::Log& log);

/// Every screen of the game, for `MyApp`.
Screens allScreens();

} // namespace orbilune
