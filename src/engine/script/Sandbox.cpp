#include "engine/script/Sandbox.h"

#include "engine/script/TableCopier.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <cstdlib>
#include <ctime>
#include <new>

namespace engine {

namespace {

constexpr int collectorPause = 100;
constexpr int collectorStepMultiplier = 1000; // About the most that Lua 5.4 can store.
constexpr int instructionsBetweenChecks = 100;
constexpr const char* lastModuleKey = "engine.lastModule";

void pushClone(lua_State* lua, int depth)
{
    const int source = lua_gettop(lua);
    if (!lua_istable(lua, source)) {
        lua_pushvalue(lua, source);
        return;
    }
    if (depth >= deepestTable)
        luaL_error(lua, "the table to clone is nested too deeply");
    luaL_checkstack(lua, 5, nullptr);

    lua_newtable(lua);
    lua_pushnil(lua);
    while (lua_next(lua, source)) {
        pushClone(lua, depth + 1);
        lua_pushvalue(lua, -3); // The key.
        lua_insert(lua, -2);
        lua_rawset(lua, source + 1);
        lua_pop(lua, 1);
    }
}

int clone(lua_State* lua)
{
    lua_settop(lua, 1);
    pushClone(lua, 0);
    return 1;
}

int addTraceback(lua_State* lua)
{
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

int doWork(lua_State* lua)
{
    const auto* work = static_cast<std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    try {
        (*work)(lua);
        return 0;
    } catch (const std::exception& error) {
        // Lua would catch it too, but would lose the message.
        return luaL_error(lua, "%s", error.what());
    }
}

/// Pushes the local called `name` of the function on top of the stack, if it holds on to one.
bool pushUpvalue(lua_State* lua, const std::string& name)
{
    for (int index = 1; const char* upvalue = lua_getupvalue(lua, -1, index); ++index) {
        if (name == upvalue)
            return true;
        lua_pop(lua, 1);
    }
    return false;
}

/// Leaves the variable on top of the stack.
void findVariable(lua_State* lua, const std::string& name)
{
    if (lua_getfield(lua, LUA_REGISTRYINDEX, lastModuleKey) == LUA_TTABLE) {
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_isfunction(lua, -1) && pushUpvalue(lua, name))
                return;
        }
    }
    lua_getglobal(lua, name.c_str());
}

} // namespace

struct Sandbox::Budget {
    using Clock = std::chrono::steady_clock;

    ScriptLimits limits;
    std::size_t memoryUsed = 0;
    std::chrono::nanoseconds processorTimeAtStart{};
    Clock::time_point deadline;

    /// The processor time of this thread. Asking for it is slow, so it is asked only once the
    /// clock on the wall, which never runs slower, has passed the limit.
    static std::chrono::nanoseconds processorTime()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    void start()
    {
        processorTimeAtStart = processorTime();
        deadline = Clock::now() + limits.time;
    }

    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize)
    {
        Budget& budget = *static_cast<Budget*>(self);
        // Without a block, Lua passes the kind of the new object for the old size.
        const std::size_t others = budget.memoryUsed - (block ? oldSize : 0);
        if (newSize == 0) {
            std::free(block);
            budget.memoryUsed = others;
            return nullptr;
        }
        if (newSize > budget.limits.memory - others)
            return nullptr;

        void* resized = std::realloc(block, newSize);
        if (resized)
            budget.memoryUsed = others + newSize;
        return resized;
    }

    static void checkTime(lua_State* lua, lua_Debug*)
    {
        void* self = nullptr;
        lua_getallocf(lua, &self);
        Budget& budget = *static_cast<Budget*>(self);
        if (Clock::now() <= budget.deadline)
            return;

        // On a busy machine the script may have waited for much of that time, which it is not
        // charged for: what counts is the time that it has had.
        const auto used = processorTime() - budget.processorTimeAtStart;
        if (used > budget.limits.time)
            luaL_error(lua, "the script runs for too long");
        budget.deadline = Clock::now() + (budget.limits.time - used);
    }
};

Sandbox::Sandbox(ScriptLimits limits)
    : budget_(std::make_unique<Budget>(Budget{.limits = limits})),
      state_(lua_newstate(Budget::allocate, budget_.get()), lua_close)
{
    if (!state_)
        throw std::bad_alloc();

    lua_gc(state_.get(), LUA_GCCOLLECT);
    lua_gc(state_.get(), LUA_GCINC, collectorPause, collectorStepMultiplier, 0);
    lua_sethook(state_.get(), Budget::checkTime, LUA_MASKCOUNT, instructionsBetweenChecks);
    protect([](lua_State* lua) { lua_register(lua, "clone", clone); });
}

Sandbox::~Sandbox() = default;

void Sandbox::offer(const char* name, std::initializer_list<std::pair<const char*, double>> fields)
{
    protect([&](lua_State* lua) {
        lua_newtable(lua);
        for (const auto& [field, number] : fields) {
            lua_pushnumber(lua, number);
            lua_setfield(lua, -2, field);
        }
        lua_setglobal(lua, name);
    });
}

void Sandbox::trust(const std::filesystem::path& folder)
{
    protect([&](lua_State* lua) {
        luaL_openlibs(lua);
        lua_getglobal(lua, "package");
        lua_pushstring(lua, (folder / "?.lua").c_str());
        lua_setfield(lua, -2, "path");
    });
}

void Sandbox::run(std::string_view source, std::string_view name)
{
    const std::string chunkName = fmt::format("@{}", name);
    try {
        protect([&](lua_State* lua) {
            lua_pushcfunction(lua, addTraceback);
            if (luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t") !=
                    LUA_OK ||
                lua_pcall(lua, 0, 1, -2) != LUA_OK)
                lua_error(lua);
            lua_setfield(lua, LUA_REGISTRYINDEX, lastModuleKey);
        });
    } catch (const ScriptError& error) {
        // Not every message of Lua's says which script it is about.
        if (std::string_view(error.what()).starts_with(name))
            throw;
        throw ScriptError(fmt::format("{}: {}", name, error.what()));
    }
}

ScriptTable Sandbox::table(const std::string& name, const std::string& path)
{
    ScriptTable copy;
    protect([&](lua_State* lua) {
        findVariable(lua, name);
        if (!lua_istable(lua, -1))
            throw ScriptError(path + (lua_isnil(lua, -1) ? " is missing" : " is not a table"));
        copy = copyTable(lua, path, budget_->limits.memory);
    });
    return copy;
}

void Sandbox::protect(const std::function<void(lua_State*)>& work)
{
    lua_State* lua = state_.get();
    budget_->start();

    // A collector this eager would sweep the whole of a growing table after every allocation, so it
    // waits until the work is done. Lua still collects before it gives up for want of memory.
    lua_gc(lua, LUA_GCSTOP);
    lua_pushcfunction(lua, doWork);
    lua_pushlightuserdata(lua, const_cast<std::function<void(lua_State*)>*>(&work));
    const bool failed = lua_pcall(lua, 1, 0, 0) != LUA_OK;
    const std::string message = failed ? lua_tostring(lua, -1) : "";
    lua_settop(lua, 0);
    lua_gc(lua, LUA_GCRESTART);

    if (failed)
        throw ScriptError(message);
}

} // namespace engine
