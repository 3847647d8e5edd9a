#pragma once

#include "engine/script/ScriptValue.h"

#include <cstddef>

struct lua_State;

namespace engine {

/// Deeper than any data needs; a table that holds itself ends here.
inline constexpr int deepestTable = 32;

/// Copies the table on top of the stack out of the state, or throws a ScriptError that begins with
/// `path`. A few shared tables can unfold into a vast tree, so the copy may take `memory` bytes.
ScriptTable copyTable(lua_State* lua, const std::string& path, std::size_t memory);

} // namespace engine
