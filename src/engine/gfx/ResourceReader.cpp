/*
 * Turns the file layer's empty answers into exceptions, which `guard` in the header catches and
 * reports with the path, so that a parser runs only on contents that were really read.
 */
#include "engine/gfx/ResourceReader.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

std::string siblingPath(std::string_view path, std::string_view name)
{
    // Without a slash `rfind` answers npos, which the + 1 wraps to 0, leaving `name` alone;
    // "a/b.png" and "c.png" give "a/c.png".
    return std::string(path.substr(0, path.rfind('/') + 1)).append(name);
}

std::string ResourceReader::read(std::string_view path) const
{
    if (auto contents = files_.read(path))
        return std::move(*contents);
    throw std::runtime_error("the file is missing or cannot be read");
}

std::string ResourceReader::readStart(std::string_view path, std::size_t count) const
{
    if (auto start = files_.readStart(path, count))
        return std::move(*start);
    throw std::runtime_error("the file is missing or cannot be read");
}

void ResourceReader::report(std::string_view path, std::string_view problem) const
{
    log_.error("{}: {}", path, problem);
}

} // namespace engine
