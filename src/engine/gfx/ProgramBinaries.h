#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The two halves of a shader program, as source text.
struct ProgramSources {
    std::string_view vertex;
    std::string_view fragment;
};

/// Keeps linked shader programs in a folder as the driver's own binaries, so that a later start
/// links them from there in place of compiling: the driver's compiler takes several milliseconds to
/// start, which the first frame would wait for. A binary belongs to one driver and its version; one
/// that the driver refuses is compiled afresh and replaced. Needs the current GL context.
class ProgramBinaries {
public:
    /// With an empty folder, or a driver that cannot hand out binaries, nothing is kept.
    explicit ProgramBinaries(std::filesystem::path folder);

    /// A program linked from the binary kept for `sources`, or 0 when there is none that the
    /// driver takes.
    unsigned load(const ProgramSources& sources) const;

    /// Keeps the binary of `program`, linked from `sources`. Writing waits for the disk.
    void keep(unsigned program, const ProgramSources& sources) const;

private:
    std::filesystem::path fileOf(const ProgramSources& sources) const;

    std::filesystem::path folder_;
    std::string driver_;
};

} // namespace engine
