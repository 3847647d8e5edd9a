#pragma once

#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace orbilune {

enum class ResourceKind { layout, armature, frameList, particles, font, picture, table };

/// The paths, such as "res/boss/b1.ExportJson", of all shipped files of a kind, in order.
std::vector<std::string> shippedFiles(ResourceKind kind);

std::string shippedContents(const std::string& path);

/// The shipped resources in a folder of their own, where they can be damaged. It is made of links.
class Installation {
public:
    Installation();

    const std::filesystem::path& path() const { return folder_.path(); }

    void remove(const std::string& file) const;
    void replace(const std::string& file, std::string_view contents) const;

private:
    testing_support::TempFolder folder_;
};

} // namespace orbilune
