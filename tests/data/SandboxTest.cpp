/*
 * Checks the sandbox that runs the table scripts: what a script can reach, how its tables are read
 * back, and how the limits on time, memory and nesting stop it. A test runs a source under a name,
 * then asks for a table by its name, global or local, and reads it through Record. Failures arrive
 * as exceptions whose message begins with the name given to the script.
 */
#include "engine/script/Sandbox.h"

#include "data/Shipped.h"
#include "engine/script/Record.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;
using orbilune::failureOf;

namespace {

TEST(Sandbox, HoldsNothingButCloneAndWhatIsOffered)
{
    Sandbox sandbox;
    sandbox.offer("display", {{"width", 640}});
    // The first assignment makes the name globals exist before the copy is taken, so that it is
    // listed too. A copy is needed because a table that contains itself cannot be read back.
    sandbox.run("globals = {} globals = clone(_ENV)", "test");

    std::vector<std::string> names;
    const ScriptTable globals = sandbox.table("globals", "globals");
    for (const ScriptEntry& entry : globals.entries())
        names.push_back(std::get<std::string>(entry.key));
    // ElementsAre compares in order, so this also relies on the entries coming sorted by key.
    EXPECT_THAT(names, ElementsAre("clone", "display", "globals"));
    EXPECT_EQ(Record(globals, "").record("display").number("width"), 640);
}

TEST(Sandbox, ClonesDeeplyAndFindsTheLocalsOfAModule)
{
    Sandbox sandbox;
    // The returned functions keep both locals alive once the script has ended. Changing
    // second.list must leave first.list alone, which a shallow copy would not. Cloning 7 gives 7
    // and cloning nil gives nil, so the list ends at two entries.
    sandbox.run(R"(local first = {list = {1, 2}}
                   local second = clone(first)
                   second.list[2] = clone(7)
                   second.list[3] = clone(nil)
                   return {a = function() return first end, b = function() return second end})",
                "test");

    EXPECT_THAT(Record(sandbox.table("first", ""), "").record("list").integerList(),
                ElementsAre(1, 2));
    EXPECT_THAT(Record(sandbox.table("second", ""), "").record("list").integerList(),
                ElementsAre(1, 7));
}

TEST(Sandbox, StopsAScriptThatNeverEnds)
{
    // The second source is a tail call, which needs no more stack however often it runs, so only
    // the time limit can end it.
    for (const char* source : {"while true do end", "local function f() return f() end f()"}) {
        Sandbox sandbox({.time = 20ms});
        EXPECT_THAT(failureOf([&] { sandbox.run(source, "test"); }),
                    HasSubstr("runs for too long"));
    }
}

TEST(Sandbox, RefusesHostileScriptsAndStaysUsable)
{
    // Here f() is not a tail call, so the stack grows until memory runs out. Thirty rounds of t =
    // {t, t} make only some thirty tables, but there are 2^30 paths through them, so a clone or a
    // reader that follows each path has to be stopped.
    const std::pair<const char*, const char*> cases[] = {
        {"\x1bLua", "attempt to load a binary chunk"},
        {"t = {", "unexpected symbol"},
        {"t = ('x'):rep(9)", "attempt to index a string"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"local function f() return 1 + f() end f()", "not enough memory"},
        {"t = {} t[1] = t clone(t)", "nested too deeply"},
        {"t = {} t[1] = t", "nested too deeply"},
        {"t = {} for i = 1, 30 do t = {t, t} end clone(t)", "not enough memory"},
        {"t = {} for i = 1, 30 do t = {t, t} end", "t is too large"},
        {"t = {row = {[true] = 1}}", "t.row has a boolean for a key"},
        {"t = 1", "t is not a table"},
    };
    for (const auto& [source, message] : cases) {
        Sandbox sandbox({.memory = 1 << 20});
        const std::string_view script = source;
        // A case may fail while running or only when its table is read, so both steps are tried
        // together.
        const std::string failure = failureOf([&] {
            sandbox.run(script, "evil.lua");
            sandbox.table("t", "evil.lua: t");
        });
        EXPECT_THAT(failure, AllOf(StartsWith("evil.lua"), HasSubstr(message))) << source;
        // The same sandbox has to run another script after the failure, with the memory limit
        // still in force.
        EXPECT_NO_THROW(sandbox.run("t = {}", "next")) << source;
    }
}

TEST(Sandbox, GarbageDoesNotCountAgainstTheMemoryLimit)
{
    Sandbox sandbox({.memory = 1 << 20});
    // The tables together hold 300,000 numbers, far more than fits in 1 << 20 bytes, but only one
    // is in use at a time.
    EXPECT_NO_THROW(sandbox.run("for i = 1, 100000 do local t = {i, i, i} end", "test"));
}

TEST(Sandbox, AnErrorCarriesItsTraceback)
{
    Sandbox sandbox;
    const auto run = [&] {
        // The calls are plain statements and not tail calls, so inner and outer both stay on the
        // stack for the traceback, innermost first.
        sandbox.run("local function inner() return nil + 1 end\n"
                    "local function outer() inner() end\n"
                    "outer()",
                    "broken.lua");
    };
    EXPECT_THAT(failureOf(run),
                MatchesRegex("broken.lua:1: attempt to perform arithmetic.*stack traceback:"
                             ".*inner.*broken.lua:2:.*outer.*broken.lua:3:.*"));
}

} // namespace
