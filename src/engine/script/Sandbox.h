#pragma once

#include "engine/script/ScriptValue.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

struct lua_State;

namespace engine {

struct ScriptLimits {
    std::chrono::milliseconds time{5000}; ///< Of the processor, for each call into the sandbox.
    std::size_t memory = 64 << 20;        ///< Bytes, for the state and for each table read out.
};

/// A Lua state for scripts that describe data. A script is given `clone`, the deep copy of a table,
/// and what the host offers; it has no library, so it cannot reach files, processes or the network.
/// Every failure is a ScriptError, with a traceback when the script was running.
class Sandbox {
public:
    explicit Sandbox(ScriptLimits limits = {});
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Gives scripts a global table of numbers.
    void offer(const char* name, std::initializer_list<std::pair<const char*, double>> fields);

    /// Opens the standard library, with a `require` that looks in `folder`. This takes the walls
    /// down: it is for tools that run their user's own scripts.
    void trust(const std::filesystem::path& folder);

    /// Runs source text; compiled chunks are refused. `name` stands for it in messages.
    void run(std::string_view source, std::string_view name);

    /// Copies out the table that the last script calls `name`: a local that the functions of its
    /// returned module hold on to, or else a global. `path` stands for the table in messages.
    ScriptTable table(const std::string& name, const std::string& path);

private:
    struct Budget;

    void protect(const std::function<void(lua_State*)>& work);

    std::unique_ptr<Budget> budget_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

} // namespace engine
