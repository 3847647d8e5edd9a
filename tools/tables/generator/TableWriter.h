#pragma once

#include "engine/script/Record.h"

#include <string>

namespace orbilune::tables {

/// The Lua text of a top-level table: one line a row, keys in sorted order. Strings are written
/// as they are. Throws an engine::ScriptError for a key or a value that the text cannot hold.
std::string tableText(const engine::Record& table);

} // namespace orbilune::tables
