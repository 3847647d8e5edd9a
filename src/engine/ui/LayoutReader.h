#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/ui/Layout.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Assets;

/// Builds widgets from layout files, which docs/resources.md describes. Each file is read once.
class LayoutReader {
public:
    /// `stylesFile` holds the styles and names the sheets that all layouts share.
    LayoutReader(Assets& assets, std::string_view stylesFile, Size visibleSize)
        : assets_(assets), stylesFile_(stylesFile), visibleSize_(visibleSize)
    {}

    /// A new copy of the layout, its bottom left corner at the origin. A file that is missing or
    /// malformed is reported, and gives as much as could be built.
    std::unique_ptr<Layout> load(std::string_view file);

    /// Forgets the files that have been read.
    void purge() { files_.clear(); }

private:
    using Document = std::shared_ptr<const nlohmann::json>;

    Document read(std::string_view file);

    Assets& assets_;
    std::string stylesFile_;
    Size visibleSize_;
    ByName<Document> files_;
};

} // namespace engine
