#include "engine/ui/Layout.h"

#include "engine/gfx/ResourceReader.h"

namespace engine {

void Layout::reportMissing(std::string_view path) const
{
    reader_.report(file_, "no widget \"" + std::string(path) + "\" of the kind asked for");
}

} // namespace engine
