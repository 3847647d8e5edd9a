#include "engine/core/Traceback.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

struct Walk {
    backtrace_state* symbols;
    std::string text;
};

void ignoreError(void*, const char*, int) {}

std::string demangled(const char* symbol)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : symbol;
}

const char* symbolAt(backtrace_state* symbols, std::uintptr_t address)
{
    const auto keep = [](void* found, std::uintptr_t, const char* symbol, std::uintptr_t,
                         std::uintptr_t) { *static_cast<const char**>(found) = symbol; };
    const char* found = nullptr;
    backtrace_syminfo(symbols, address, keep, ignoreError, &found);
    return found;
}

int addCall(void* data, std::uintptr_t address, const char* file, int line, const char* function)
{
    Walk& walk = *static_cast<Walk*>(data);
    if (!function)
        function = symbolAt(walk.symbols, address);
    if (function)
        walk.text += "\n\t" + demangled(function);
    else if (address != UINTPTR_MAX) // marks the bottom of the stack
        walk.text += fmt::format("\n\t{:#x}", address);
    if (function && file)
        walk.text += fmt::format(" at {}:{}", file, line);
    return 0;
}

/// One address may stand for several inlined calls, or have no debugging information at all.
int addAddress(void* data, std::uintptr_t address)
{
    Walk& walk = *static_cast<Walk*>(data);
    const std::size_t before = walk.text.size();
    backtrace_pcinfo(walk.symbols, address, addCall, ignoreError, &walk);
    if (walk.text.size() == before)
        addCall(&walk, address, nullptr, 0, nullptr);
    return 0;
}

} // namespace

std::string traceback()
{
    // The library cannot free what it has read of the program, so that is read only once.
    static backtrace_state* const symbols =
        backtrace_create_state(nullptr, /*threaded=*/1, ignoreError, nullptr);

    Walk walk{symbols, "stack traceback:"};
    if (symbols)
        backtrace_simple(symbols, /*skip=*/1, addAddress, ignoreError, &walk);
    return walk.text;
}

} // namespace engine
