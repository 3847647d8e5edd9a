/*
 * Sorts the shipped resources by kind and mirrors their tree with symbolic links, so that single
 * files can be damaged while the originals are only read. Paths are relative to the program folder
 * and start with "res", so a result of shippedFiles also fits shippedContents, remove and replace.
 */
#include "robustness/Installation.h"

#include "engine/platform/Files.h"

#include <algorithm>

namespace orbilune {

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::optional<ResourceKind> kindOf(const fs::path& file)
{
    const fs::path ending = file.extension();
    const auto holds = [&](std::string_view key) {
        return readFile(file).value().find(key) != std::string::npos;
    };
    // The ending does not settle the kind here, so the contents do: a "bones" key makes an
    // armature, anything else a layout.
    if (ending == ".ExportJson" || ending == ".json")
        return holds("\"bones\"") ? ResourceKind::armature : ResourceKind::layout;
    if (ending == ".plist")
        return holds("<key>frames<") || holds("<key>pages<") ? ResourceKind::frameList
                                                             : ResourceKind::particles;
    if (ending == ".fnt" || ending == ".ttf")
        return ResourceKind::font;
    if (ending == ".png" || ending == ".jpg" || ending == ".ccz")
        return ResourceKind::picture;
    if (ending == ".lua")
        return ResourceKind::table;
    return std::nullopt;
}

} // namespace

std::vector<std::string> shippedFiles(ResourceKind kind)
{
    const fs::path top = programFolder();
    std::vector<std::string> files;
    for (const fs::path& file : fs::recursive_directory_iterator(top / "res")) {
        // Folders come up in the iteration too; one without a known ending gives nullopt, which
        // equals no kind.
        if (kindOf(file) == kind)
            files.push_back(file.lexically_relative(top));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

std::string shippedContents(const std::string& path)
{
    return readFile(programFolder() / path).value();
}

Installation::Installation()
{
    const fs::path top = programFolder();
    for (const auto& entry : fs::recursive_directory_iterator(top / "res")) {
        const fs::path link = path() / entry.path().lexically_relative(top);
        fs::create_directories(link.parent_path());
        if (entry.is_regular_file())
            fs::create_symlink(entry, link);
    }
}

void Installation::remove(const std::string& file) const
{
    // This deletes the link itself, not the file it points to.
    fs::remove(path() / file);
}

void Installation::replace(const std::string& file, std::string_view contents) const
{
    // Writing through the link would damage the shipped file.
    remove(file);
    folder_.write(file, contents);
}

} // namespace orbilune
