#include "Recipe.h"

#include <lua.hpp>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// art/lib/art.lua runs the recipe, checks what it declares and answers with plain tables.
constexpr const char* driver = R"(
    local folder, name = ...
    package.path = folder .. "/lib/?.lua;" .. folder .. "/?.lua"
    return require("art").run(folder, name)
)";

/// Reads the fields of the table on top of the Lua stack.
class Reader {
public:
    explicit Reader(lua_State* lua) : lua_(lua) {}

    std::string text(const char* key)
    {
        lua_getfield(lua_, -1, key);
        std::string value = topText();
        lua_pop(lua_, 1);
        return value;
    }

    template <class Number = double>
    Number number(const char* key)
    {
        lua_getfield(lua_, -1, key);
        const double value = topNumber();
        lua_pop(lua_, 1);
        return static_cast<Number>(value);
    }

    /// Calls `readElement` with each element of a list on top of the stack.
    template <class Read>
    auto list(const char* key, Read readElement)
    {
        std::vector<decltype(readElement())> elements;
        if (lua_getfield(lua_, -1, key) == LUA_TTABLE) {
            for (int index = 1; lua_geti(lua_, -1, index) != LUA_TNIL; ++index) {
                elements.push_back(readElement());
                lua_pop(lua_, 1);
            }
            lua_pop(lua_, 1);
        }
        lua_pop(lua_, 1);
        return elements;
    }

    std::string topText() { return lua_isstring(lua_, -1) ? lua_tostring(lua_, -1) : ""; }
    double topNumber() { return lua_tonumber(lua_, -1); }

private:
    lua_State* lua_;
};

Drawing readDrawing(Reader& in)
{
    return {in.text("name"), in.text("svg"), in.number<int>("width"), in.number<int>("height")};
}

FrameRecipe readFrame(Reader& in)
{
    FrameRecipe frame{readDrawing(in), in.number("density")};
    if (const auto caps = in.list("slice", [&] { return in.topNumber(); }); caps.size() == 4)
        frame.slice = {caps[0], caps[1], caps[2], caps[3]};
    return frame;
}

SheetRecipe readSheet(Reader& in)
{
    return {in.text("list"), in.text("texture"),
            in.list("contents", [&] { return readFrame(in); })};
}

FontRecipe readFont(Reader& in)
{
    return {
        .path = in.text("path"),
        .face = in.text("face"),
        .bold = in.text("weight") == "bold",
        .size = in.number("size"),
        .density = in.number("density"),
        .outline = in.number("outline"),
        .outlineColor = in.number<unsigned>("outlineColor"),
        .topColor = in.number<unsigned>("top"),
        .bottomColor = in.number<unsigned>("bottom"),
        .characters = in.list("codes", [&] { return static_cast<char32_t>(in.topNumber()); }),
    };
}

} // namespace

Recipe readRecipe(const std::filesystem::path& artFolder, const std::string& name)
{
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    luaL_loadstring(lua, driver);
    lua_pushstring(lua, artFolder.c_str());
    lua_pushstring(lua, name.c_str());

    Reader in(lua);
    if (lua_pcall(lua, 2, 1, 0) != LUA_OK)
        throw std::runtime_error(in.topText());

    return {in.list("sheets", [&] { return readSheet(in); }),
            in.list("images", [&] { return readDrawing(in); }),
            in.list("fonts", [&] { return readFont(in); }),
            in.list("inputs", [&] { return in.topText(); })};
}

} // namespace bake
