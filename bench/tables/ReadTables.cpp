// The data tables, read as a game reads them when it first needs them.

#include "data/DataTables.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace orbilune;

namespace {

void ReadDataTables(benchmark::State& state)
{
    Files files(std::filesystem::temp_directory_path());
    files.addSearchPath(programFolder());
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(loadDataTables(files, {640, 1138}));
}

} // namespace

BENCHMARK(ReadDataTables)->Unit(benchmark::kMillisecond);
