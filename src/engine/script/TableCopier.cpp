/*
 * Rebuilds a Lua table as a ScriptTable, depth first: copy walks one table, and copyValue calls it
 * again for each table inside. The whole walk draws on one memory allowance and keeps one trail of
 * keys, which gives both the depth and the place named in errors.
 */
#include "engine/script/TableCopier.h"

#include <fmt/format.h>
#include <lua.hpp>

namespace engine {

namespace {

class TableCopier {
public:
    TableCopier(lua_State* lua, const std::string& path, std::size_t memory)
        : lua_(lua), path_(path), memoryLeft_(memory)
    {}

    ScriptTable copy()
    {
        // The trail has one key for each enclosing table, so 32 levels pass and the next one
        // fails. The two stack slots are for the key and value that lua_next pushes.
        if (trail_.size() >= deepestTable || !lua_checkstack(lua_, 2))
            fail("is nested too deeply");

        constexpr std::size_t usualRow = 16;
        std::vector<ScriptEntry> entries;
        entries.reserve(usualRow);
        lua_pushnil(lua_);
        while (lua_next(lua_, -2)) {
            spend(sizeof(ScriptEntry));
            ScriptKey key = copyKey();
            // The trail points at the local key, so it must let go before the key is moved into
            // the entry.
            trail_.push_back(&key);
            ScriptValue value = copyValue();
            trail_.pop_back();
            entries.push_back({std::move(key), std::move(value)});
            // Takes off the value but leaves the key, from which lua_next goes on.
            lua_pop(lua_, 1);
        }
        return ScriptTable(std::move(entries));
    }

private:
    ScriptKey copyKey()
    {
        switch (lua_type(lua_, -2)) {
        // Numbers are read as numbers because lua_tolstring would turn the key on the stack into a
        // string, which confuses lua_next.
        case LUA_TNUMBER:
            return lua_tonumber(lua_, -2);
        case LUA_TSTRING:
            return copyString(-2);
        default:
            fail(fmt::format("has a {} for a key", luaL_typename(lua_, -2)));
        }
    }

    ScriptValue copyValue()
    {
        switch (lua_type(lua_, -1)) {
        case LUA_TNUMBER:
            return lua_tonumber(lua_, -1);
        case LUA_TSTRING:
            return copyString(-1);
        case LUA_TTABLE:
            return copy();
        default:
            // Lua's type names are static strings, so the view stays good after the state has
            // closed.
            return ForeignValue{luaL_typename(lua_, -1)};
        }
    }

    std::string copyString(int index)
    {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(lua_, index, &length);
        spend(length);
        // The length is passed on so that zero bytes within the string survive.
        return {bytes, length};
    }

    void spend(std::size_t bytes)
    {
        // Comparing first keeps the unsigned subtraction from wrapping round.
        if (bytes > memoryLeft_)
            throw ScriptError(path_ + " is too large");
        memoryLeft_ -= bytes;
    }

    [[noreturn]] void fail(std::string_view problem) const
    {
        std::string place = path_;
        // From "enemy", the keys 7 and "trace" build "enemy[7].trace".
        for (const ScriptKey* key : trail_)
            place = pathTo(place, *key);
        throw ScriptError(fmt::format("{} {}", place, problem));
    }

    lua_State* lua_;
    const std::string& path_;
    std::size_t memoryLeft_;
    std::vector<const ScriptKey*> trail_;
};

} // namespace

ScriptTable copyTable(lua_State* lua, const std::string& path, std::size_t memory)
{
    return TableCopier(lua, path, memory).copy();
}

} // namespace engine
