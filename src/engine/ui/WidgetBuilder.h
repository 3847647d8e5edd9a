#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Assets;
class Layout;

/// Fills `layout` from a layout file whose styles are written out. Throws when it is malformed.
void buildLayout(Layout& layout, const nlohmann::json& document, Assets& assets);

} // namespace engine
