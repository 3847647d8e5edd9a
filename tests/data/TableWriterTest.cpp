/*
 * Checks how a table is turned into Lua source, and what is refused because the text could not
 * hold it. Each case is a piece of Lua that a sandbox evaluates, so the writer gets the same kind
 * of table as it does from a design.
 */
#include "tables/generator/TableWriter.h"

#include "data/Shipped.h"
#include "engine/script/Sandbox.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;

namespace {

// The path "t" is where messages start, which is why the refusals below begin with it.
std::string written(const std::string& table)
{
    Sandbox sandbox;
    sandbox.run("t = " + table, "test");
    return tables::tableText({sandbox.table("t", "t"), "t"});
}

TEST(TableWriter, WritesOneLineARowWithSortedKeys)
{
    // Only rows that are tables get a line of their own; plain fields follow the brace directly.
    // Number keys come before names and sort by value, so 9 stands before 18323. The backslash and
    // the n are written as they are, and become a line break when the module is loaded.
    EXPECT_EQ(written("{}"), "{\n}\n\n");
    EXPECT_EQ(written("{5, name = 'x'}"), "{[1] = 5, name = \"x\", \n}\n\n");
    EXPECT_EQ(written(R"({[18323] = {scale = 0.45, trace = {shape = 5, angle = 141}, hp = 10},
                          [9] = {leave = {}, {'a\\nb'}}})"),
              "{\n"
              "\t[9] = {[1] = {[1] = \"a\\nb\", }, leave = {}, }, \n"
              "\t[18323] = {hp = 10, scale = 0.45, trace = {angle = 141, shape = 5, }, }, \n"
              "}\n\n");
}

TEST(TableWriter, RoundsNumbersToFourteenDigits)
{
    // In Lua -0.0 is a float that keeps its sign, while -0 is the integer 0. The last case has
    // fifteen digits, so it is rounded and loses its final 6.
    const std::pair<std::string, std::string> cases[] = {
        {"60.0", "60"},
        {"-200", "-200"},
        {"-0.0", "-0"},
        {"-0", "0"},
        {"8 / 120", "0.066666666666667"},
        {"6 / 0.44", "13.636363636364"},
        {"0.0001", "0.0001"},
        {"0.00001", "1e-05"},
        {"12345678901234", "12345678901234"},
        {"123456789012346", "1.2345678901235e+14"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(written("{n = " + number + "}"), "{n = " + text + ", \n}\n\n");
}

TEST(TableWriter, RefusesWhatTheTextCannotHold)
{
    // Strings go between quotes unescaped, so a quote, a raw line break, a \t or a final backslash
    // is refused, while \n is accepted. Names are written bare, which rules out spaces, a leading
    // digit and reserved words. A fifteen-digit key is refused, as rounding would turn it into
    // another key.
    const std::pair<std::string, std::string> cases[] = {
        {"a = 1 / 0", "t[7].a "},
        {"a = 0 / 0", "t[7].a "},
        {"a = true", "t[7].a "},
        {"a = clone", "t[7].a "},
        {R"(a = 'say "hi"')", "t[7].a "},
        {R"(a = 'raw\nbreak')", "t[7].a "},
        {R"(a = 'fine\\n stray\\t')", "t[7].a "},
        {R"(a = 'last\\')", "t[7].a "},
        {"['two words'] = 1", "t[7].two words "},
        {"['1st'] = 1", "t[7].1st "},
        {"['end'] = {}", "t[7].end "},
        {"[1 / 0] = 1", "t[7][inf] "},
        {"[123456789012346] = 1", "t[7][1.2345678901235e+14] "},
    };
    // Each place ends with a space, so the whole path has to match and not just its beginning.
    for (const auto& [field, place] : cases) {
        const std::string table = "{[7] = {" + field + "}}";
        EXPECT_THAT(failureOf([&] { written(table); }), testing::StartsWith(place));
    }
}

} // namespace
