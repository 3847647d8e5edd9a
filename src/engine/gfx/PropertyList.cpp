/*
 * Reads typed values out of a libplist tree. The public constructor parses the text, and
 * dictionary() hands out further lists that point into the same tree and share its ownership. Each
 * getter looks its key up afresh and checks the node's type before reading it. A missing key is
 * refused by dictionary(), text(), texts() and numbers(), while number() answers its fallback and
 * flag() answers false.
 */
#include "engine/gfx/PropertyList.h"

#include <plist/plist.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Far beyond any size, time or count, and well within an int.
constexpr double largestNumber = 1e6;

[[noreturn]] void refuse(const std::string& key, const char* expected)
{
    throw std::runtime_error("\"" + key + "\" must be " + expected);
}

// The comparison is negated so that NaN, which compares false with everything, is refused too.
// -1000000 passes; 1000001 throws.
double checked(const std::string& key, double number)
{
    if (!(std::abs(number) <= largestNumber))
        refuse(key, "a number of at most a million");
    return number;
}

} // namespace

PropertyList::PropertyList(const std::string& xml)
{
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &node_);
    // The tree gets its owner before the check, so that it is freed when the constructor throws.
    // Text that does not parse leaves the node null, whose type is not PLIST_DICT either.
    document_.reset(node_, plist_free);
    if (plist_get_node_type(node_) != PLIST_DICT)
        throw std::runtime_error("not an XML property list");
}

// `node` points into `document` and is not freed by itself; the shared pointer keeps the whole
// tree alive for as long as a list made from it remains.
PropertyList::PropertyList(std::shared_ptr<void> document, void* node)
    : document_(std::move(document)), node_(node)
{}

std::vector<std::string> PropertyList::keys() const
{
    std::vector<std::string> names;
    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(node_, &cursor);
    for (;;) {
        // libplist allocates each key for the caller, who must free it, as with the cursor after
        // the loop. A null key marks the end.
        char* key = nullptr;
        plist_dict_next_item(node_, cursor, &key, nullptr);
        if (!key)
            break;
        names.emplace_back(key);
        std::free(key);
    }
    std::free(cursor);
    return names;
}

bool PropertyList::has(const std::string& key) const
{
    return plist_dict_get_item(node_, key.c_str()) != nullptr;
}

PropertyList PropertyList::dictionary(const std::string& key) const
{
    plist_t item = plist_dict_get_item(node_, key.c_str());
    // A missing key gives a null item, whose type is PLIST_NONE, so it is refused like a value of
    // the wrong type.
    if (plist_get_node_type(item) != PLIST_DICT)
        refuse(key, "a dictionary");
    return {document_, item};
}

std::string PropertyList::text(const std::string& key) const
{
    plist_t item = plist_dict_get_item(node_, key.c_str());
    const char* value =
        plist_get_node_type(item) == PLIST_STRING ? plist_get_string_ptr(item, nullptr) : nullptr;
    if (!value)
        refuse(key, "a text");
    return value;
}

// An empty array gives an empty vector, but a single element that is not a text refuses the whole
// array.
std::vector<std::string> PropertyList::texts(const std::string& key) const
{
    plist_t array = plist_dict_get_item(node_, key.c_str());
    if (plist_get_node_type(array) != PLIST_ARRAY)
        refuse(key, "an array of texts");
    std::vector<std::string> values;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        plist_t item = plist_array_get_item(array, i);
        const char* value = plist_get_node_type(item) == PLIST_STRING
                                ? plist_get_string_ptr(item, nullptr)
                                : nullptr;
        if (!value)
            refuse(key, "an array of texts");
        values.emplace_back(value);
    }
    return values;
}

double PropertyList::number(const std::string& key, double fallback) const
{
    plist_t item = plist_dict_get_item(node_, key.c_str());
    if (!item)
        return fallback;

    if (plist_get_node_type(item) == PLIST_UINT) {
        std::uint64_t bits = 0;
        plist_get_uint_val(item, &bits);
        // libplist hands integers out as unsigned 64-bit values. The cast to signed brings
        // negative ones back: -5 arrives as 2^64 - 5, and would otherwise fail the range check.
        return checked(key, static_cast<double>(static_cast<std::int64_t>(bits)));
    }
    if (plist_get_node_type(item) != PLIST_REAL)
        refuse(key, "a number");
    double value = 0;
    plist_get_real_val(item, &value);
    return checked(key, value);
}

bool PropertyList::flag(const std::string& key) const
{
    plist_t item = plist_dict_get_item(node_, key.c_str());
    if (item && plist_get_node_type(item) != PLIST_BOOLEAN)
        refuse(key, "true or false");
    return item && plist_bool_val_is_true(item);
}

// Braces, commas and spaces are skipped alike and their nesting is not checked: "{{2,4},{60,80}}"
// and "2 4 60 80" both give 2, 4, 60, 80. An empty text gives no numbers.
std::vector<double> PropertyList::numbers(const std::string& key) const
{
    const std::string list = text(key);
    std::vector<double> values;
    for (std::size_t at = 0; (at = list.find_first_not_of("{}, ", at)) != std::string::npos;) {
        double value = 0;
        const auto [end, error] = std::from_chars(&list[at], list.data() + list.size(), value);
        if (error != std::errc{})
            refuse(key, "a list of numbers");
        values.push_back(checked(key, value));
        // The search goes on right behind the number, so in "4x" the 4 is read and the x is then
        // refused.
        at = end - list.data();
    }
    return values;
}

std::vector<double> PropertyList::numbers(const std::string& key, std::size_t count) const
{
    std::vector<double> values = numbers(key);
    if (values.size() != count)
        refuse(key, ("a list of " + std::to_string(count) + " numbers").c_str());
    return values;
}

} // namespace engine
