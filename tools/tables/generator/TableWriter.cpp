/*
 * Writes a design table as Lua source. tableText opens the outer braces and writeEntries walks the
 * entries, calling itself for nested tables and using keyText and scalarText for the rest. What
 * Lua could not read back as meant is reported through the Record, whose path shows where it lies.
 */
#include "tables/generator/TableWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace engine;
using namespace std::string_view_literals;

namespace orbilune::tables {

namespace {

// Lua does not accept these as bare keys: `end = 1` inside a table is a syntax error.
constexpr std::array reservedWords{
    "and"sv,      "break"sv,  "do"sv,   "else"sv, "elseif"sv, "end"sv,  "false"sv, "for"sv,
    "function"sv, "goto"sv,   "if"sv,   "in"sv,   "local"sv,  "nil"sv,  "not"sv,   "or"sv,
    "repeat"sv,   "return"sv, "then"sv, "true"sv, "until"sv,  "while"sv};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNameCharacter(char c)
{
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && !isDigit(name.front()) && std::ranges::all_of(name, isNameCharacter) &&
           std::ranges::count(reservedWords, name) == 0;
}

/// The only escape that a design text may carry is the line break's.
bool fitsBetweenQuotes(std::string_view text)
{
    // Text goes out unescaped, so a backslash must already start a `\n`. `a\nb` passes, while
    // `a\tb`, a doubled backslash and a lone one at the end are refused.
    for (auto at = text.find('\\'); at != text.npos; at = text.find('\\', at + 1)) {
        if (!text.substr(at).starts_with("\\n"))
            return false;
    }
    // The sv suffix matters: as a plain C string the set would end at its zero byte, and that byte
    // would go unnoticed in a text.
    return text.find_first_of("\"\n\r\0"sv) == text.npos;
}

std::string keyText(const Record& table, const ScriptKey& key)
{
    if (const auto* name = std::get_if<std::string>(&key)) {
        if (!isPlainName(*name))
            table.fail(key, "has a key that is not a plain name");
        return *name;
    }

    const double number = std::get<double>(key);
    const std::string text = numberText(number);
    // The key must read back as the same number, or two close keys could merge into one. 0.1 + 0.2
    // shortens to 0.3 in 14 digits, so it is refused. Values get no such check and may be rounded.
    if (!std::isfinite(number) || std::strtod(text.c_str(), nullptr) != number)
        table.fail(key, "has a key that does not fit in 14 digits");
    return '[' + text + ']';
}

std::string scalarText(const Record& table, const ScriptEntry& entry)
{
    if (const auto* number = std::get_if<double>(&entry.value)) {
        if (!std::isfinite(*number))
            table.fail(entry.key, "is not a finite number");
        return numberText(*number);
    }
    if (const auto* text = std::get_if<std::string>(&entry.value)) {
        if (!fitsBetweenQuotes(*text))
            table.fail(entry.key, "holds a double quote, a raw line break or a stray backslash");
        return '"' + *text + '"';
    }
    table.fail(entry.key, "is not a number, a string or a table");
}

void writeEntries(const Record& table, std::string_view beforeEachTable, std::string& out)
{
    for (const ScriptEntry& entry : table.table().entries()) {
        const std::string key = keyText(table, entry.key);
        if (const auto* nested = std::get_if<ScriptTable>(&entry.value)) {
            // The prefix goes before tables only, and nested calls pass an empty one, so each row
            // stays on one line: `[1] = {hp = 5, }, `. Lua allows the trailing comma.
            out.append(beforeEachTable).append(key).append(" = {");
            writeEntries({*nested, pathTo(table.path(), entry.key)}, "", out);
            out += "}, ";
        } else {
            out.append(key).append(" = ").append(scalarText(table, entry)).append(", ");
        }
    }
}

} // namespace

std::string tableText(const Record& table)
{
    std::string out = "{";
    writeEntries(table, "\n\t", out);
    return out + "\n}\n\n";
}

} // namespace orbilune::tables
