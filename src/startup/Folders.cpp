#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/UpdateManager.h"
#include "startup/Startup.h"

namespace orbilune {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder that cannot be had stops the start with the error hook's block, as any other failure
// from here to the first scene does, so that the report says where it happened.

void preferInstalledUpdate(Files& files, int versionCode)
{
    const fs::path& writable = files.writableFolder();
    const UpdateManager updates({std::string(UPDATE_PACKAGE_URL), std::string(UPDATE_VERSION_URL)},
                                writable);
    if (!updates.hasUpdateNewerThan(versionCode))
        return;

    std::vector<fs::path> paths{writable, writable / "res", writable / "src"};
    paths.insert(paths.end(), files.searchPaths().begin(), files.searchPaths().end());
    files.setSearchPaths(std::move(paths));
}

} // namespace

Files openFiles(const fs::path& entryFolder, const fs::path& writableFolder, int versionCode,
                Log& log)
{
    std::error_code error;
    const fs::path resources = entryFolder / "res";
    if (!fs::is_directory(resources, error))
        throw std::runtime_error("The resource folder " + resources.string() + " is missing.");
    fs::create_directories(writableFolder, error);
    if (error) {
        throw std::runtime_error(fmt::format("The writable folder {} cannot be created: {}.",
                                             writableFolder.string(), error.message()));
    }

    Files files(fs::absolute(writableFolder));
    files.addSearchPath(entryFolder);
    files.addSearchPath(resources);
    files.addResolutionFolder("src");
    files.addResolutionFolder("res");
    preferInstalledUpdate(files, versionCode);

    for (const fs::path& path : files.searchPaths())
        log.info("{}", path.string());
    return files;
}

} // namespace orbilune
