/*
 * Damages the contents of a file, either blindly or with regard to its format. Changes to raw
 * bytes tend to break the syntax, while those to JSON, text lines, Lua fields and picture headers
 * leave most of it in order, so that an odd value gets further into a reader. Every choice is
 * drawn from the caller's `Random`, so the same contents and the same seed give the same mutant.
 * The functions work on strings alone and leave reading and writing files to the caller.
 */
#include "robustness/Mutations.h"

#include "robustness/Seeds.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <iostream>

namespace orbilune {

using engine::Random;
using nlohmann::json;

namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

// The numbers are texts because they are spliced into files, and each must also parse as JSON.
// Among them are the limits of 32-bit and 64-bit integers and values too large for a float. Zero
// is listed twice and so comes up in 2 of 20 draws.
std::string oddNumber(Random& random)
{
    return pick(
        random,
        {"0",      "0",       "-1",         "1",           "2",          "0.5",
         "1e-9",   "1e-300",  "37",         "255",         "1000",       "-1000",
         "999999", "-999999", "2147483647", "-2147483648", "4294967296", "9223372036854775807",
         "1e300",  "-1e300"});
}

// `size` must be at least 1, since the last index is `size` - 1.
std::size_t placeIn(std::size_t size, Random& random)
{
    return static_cast<std::size_t>(random.integer(0, static_cast<int>(size) - 1));
}

/// Where a value stands in a document.
struct Place {
    // Both members point into the document, so places hold only until it is changed; `mutateJson`
    // therefore collects them first and makes its one change last.
    json* holder;
    json::iterator value;
};

// Lists a value before what it contains, and leaves out the root: {"a": [1, 2]} gives the array, 1
// and 2.
void collectPlaces(json& holder, std::vector<Place>& places)
{
    if (!holder.is_structured())
        return;
    for (auto value = holder.begin(); value != holder.end(); ++value) {
        places.push_back({&holder, value});
        collectPlaces(*value, places);
    }
}

/// The likeliest to get past a reader's checks is another value of the same type.
json oddTwinOf(const json& value, const std::vector<Place>& places, Random& random)
{
    if (value.is_number())
        return json::parse(oddNumber(random));
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_string() && random.chance(0.3))
        return pick<std::string>(random, {"", "%s{}", "\u0416\n", std::string(3000, 'W')});

    // The value itself is among the places, so there is at least one twin to pick, though picking
    // it changes nothing.
    std::vector<const json*> twins;
    for (const Place& place : places) {
        if (place.value->type() == value.type())
            twins.push_back(&*place.value);
    }
    // The twin may contain the value or lie within it, so a copy is returned before anything is
    // overwritten.
    return *pick(random, twins);
}

std::string lineAt(const std::string& text, std::size_t at)
{
    // On the first line `rfind` gives npos, and npos + 1 is 0. A position on a line break belongs
    // to the line after it: in "ab\ncd", 1 gives "ab" and 2 gives "cd".
    const std::size_t start = text.rfind('\n', at) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

void putBigEndian(std::string& bytes, std::size_t at, std::size_t word)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>(word >> (24 - 8 * i));
}

void scribble(std::string& bytes, std::size_t from, std::size_t count, Random& random)
{
    for (int strokes = random.integer(1, 3); strokes > 0; --strokes)
        bytes.at(from + placeIn(count, random)) = static_cast<char>(pick(random, {0, 1, 8, 0xff}));
}

Bytef* raw(std::string& bytes, std::size_t from = 0)
{
    return reinterpret_cast<Bytef*>(&bytes.at(from));
}

std::string mutatePvr(std::string file, Random& random)
{
    constexpr std::size_t sizeAt = 12, streamAt = 16, pvrHeaderSize = 52;
    uLongf size = 0;
    // The size is stored with its highest byte first: 00 01 00 34 gives 65588. `raw` makes the
    // bytes unsigned, so none of them spreads a sign.
    for (std::size_t i = sizeAt; i < streamAt; ++i)
        size = size << 8 | *raw(file, i);
    std::string pvr(size, 0);
    uncompress(raw(pvr), &size, raw(file, streamAt), file.size() - streamAt);

    if (random.chance(0.8))
        scribble(pvr, 0, pvrHeaderSize, random);
    else
        pvr.resize(1 + placeIn(2 * pvrHeaderSize, random));

    // The bound makes room for the worst case; `compress2` then sets the true length, to which the
    // result is cut.
    uLongf packedSize = compressBound(pvr.size());
    file.resize(streamAt + packedSize);
    compress2(raw(file, streamAt), &packedSize, raw(pvr), pvr.size(), Z_NO_COMPRESSION);
    // The stored size must match the new data, or a reader could stop at the wrapper and not reach
    // the damaged header.
    putBigEndian(file, sizeAt, pvr.size());
    return file.substr(0, streamAt + packedSize);
}

} // namespace

std::string mutateBytes(std::string bytes, Random& random)
{
    const std::size_t at = placeIn(bytes.size(), random);
    const std::size_t length = 1 + placeIn(64, random);
    switch (random.integer(0, 4)) {
    case 0:
        return bytes.replace(at, 1, 1, static_cast<char>(random.integer(0, 255)));
    case 1:
        return bytes.erase(at, length);
    case 2:
        return bytes.insert(at, bytes.substr(placeIn(bytes.size(), random), length));
    case 3:
        // A long run of opening brackets asks a reader for 20,000 levels of nesting.
        return bytes.insert(at, 20'000, pick(random, {'[', '{', '(', '9', '\0'}));
    default:
        // One in five of these cuts leaves an empty file, about 4% of all calls.
        return bytes.substr(0, random.chance(0.2) ? 0 : at);
    }
}

std::string mutateJson(const std::string& text, Random& random)
{
    json document = json::parse(text);
    std::vector<Place> places;
    collectPlaces(document, places);
    if (places.empty())
        return text;

    const auto [holder, value] = pick(random, places);
    const double draw = random.real();
    // One draw shares out the changes: 60% get an odd twin, 15% another type, and 10% are repeated
    // if they stand in an array. The rest are erased, which makes 15% in arrays and 25% in
    // objects, whose keys cannot repeat.
    if (draw < 0.6)
        *value = oddTwinOf(*value, places, random);
    else if (draw < 0.75)
        *value = json::parse(pick(random, {"null", "true", "7", "\"x\"", "[]", "{}", "[[0], {}]"}));
    else if (draw < 0.85 && holder->is_array())
        holder->insert(value, pick<std::size_t>(random, {1, 60}), json(*value));
    else
        holder->erase(value);
    return document.dump();
}

std::string mutateLines(std::string text, Random& random)
{
    const std::size_t at = placeIn(text.size(), random);
    const std::size_t number = text.find_first_of(digits, at);
    if (number != std::string::npos && random.chance(0.7)) {
        // The match starts at a digit, so a minus sign before it stays: "-12" may become "--1". A
        // position inside a number replaces just its tail.
        return text.replace(number, text.find_first_not_of(".0123456789", number) - number,
                            random.chance(0.1) ? pick(random, {"nan", "inf"}) : oddNumber(random));
    }
    // An empty replacement leaves a blank line, as the line break itself is kept.
    const std::string other = random.chance(0.5) ? lineAt(text, placeIn(text.size(), random)) : "";
    return text.replace(text.rfind('\n', at) + 1, lineAt(text, at).size(), other);
}

std::string mutateField(const std::string& text, Random& random)
{
    // The places of the plain values, by their field's name; those in lists go together.
    std::map<std::string, std::vector<std::size_t>> fields;
    for (std::size_t at = 0; (at = text.find(" = ", at + 1)) != std::string::npos;) {
        const std::size_t value = at + 3;
        // Steps back over the name: "{hp = 12" gives "hp". In "[1] = 5" the bracket ends the
        // search at once, so list items share the empty name.
        const std::size_t name = text.find_last_not_of(std::string(letters).append(digits), at - 1);
        if (text[value] == '-' || digits.find(text[value]) != std::string::npos)
            fields[text.substr(name + 1, at - name - 1)].push_back(value);
    }
    if (fields.empty())
        return mutateLines(text, random);

    const auto [field, places] = pick(random, fields);
    const std::string odd =
        random.chance(0.15) ? pick(random, {"nil", "{}", "'x'", "0/0", "1/0"}) : oddNumber(random);
    const double share = pick(random, {1.0, 1.0, 0.3});
    std::cout << "  " << field << " = " << odd << std::endl;

    std::string mutant;
    std::size_t copied = 0;
    for (const std::size_t place : places) {
        // Places ascend, so one pass copies the text between them. In "{hp = 12, mp = 3}",
        // replacing the value at 6 moves `copied` to the comma at 8.
        if (place >= copied && random.chance(share)) {
            mutant.append(text, copied, place - copied).append(odd);
            copied = text.find_first_of(",}\n", place);
        }
    }
    return mutant.append(text, copied);
}

std::string mutatePicture(std::string bytes, Random& random)
{
    if (bytes.starts_with("CCZ!"))
        return mutatePvr(std::move(bytes), random);

    if (bytes.starts_with("\x89PNG")) {
        constexpr std::size_t chunkAt = 12, fieldsAt = 16, checksumAt = 29;
        scribble(bytes, fieldsAt, checksumAt - fieldsAt, random);
        // The checksum covers the chunk's type and its fields, 17 bytes from 12 to 28; without a
        // new one, a reader could refuse the file before it looks at the fields.
        putBigEndian(bytes, checksumAt, crc32(0, raw(bytes, chunkAt), checksumAt - chunkAt));
    } else {
        // npos is the largest value, so `min` gives the marker that is present, or the first if
        // both are.
        const std::size_t frameHeader = std::min(bytes.find("\xff\xc0"), bytes.find("\xff\xc2"));
        scribble(bytes, frameHeader + 4, 8, random);
    }
    return bytes;
}

} // namespace orbilune
