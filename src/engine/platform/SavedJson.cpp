/*
 * Reads damaged JSON in two passes. The first walks the raw text once and copies it, putting a
 * valid token in place of each one that the parser would refuse and counting these by kind. The
 * second lets nlohmann's SAX parser read the mended copy and drive a builder, which makes the
 * document and chooses between the copies of a repeated key. Both passes report into one list,
 * which reaches the caller only if the parse succeeds. Damage to the structure, such as a missing
 * bracket or comma, is not mended and fails the parse.
 */
#include "engine/platform/SavedJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace engine {

using nlohmann::json;

namespace {

/// The ways in which a text can be mended before it is parsed.
enum class Mend { bareValue, notUtf8, badEscape, control, trailing };

// Indexed by the value of `Mend`, so the order must be that of its enumerators. The length also
// sizes the mender's counters.
constexpr std::array mendDescriptions{
    "bare values that are no JSON value or beyond any double, read as null",
    "bytes that are no UTF-8, read as U+FFFD",
    "escapes that stand for no character, read as U+FFFD",
    "control characters in texts, read as U+FFFD",
    "bytes after its end, which are ignored",
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Whether `c` ends a bare value: a word or a number.
bool endsBareValue(char c)
{
    return isSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' ||
           c == '"';
}

/// JSON's grammar of numbers, which is stricter than that of any library function.
bool isJsonNumber(std::string_view token)
{
    std::size_t at = 0;
    // Steps over a run of digits and says whether there was at least one.
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < token.size() && isDigit(token[at]))
            ++at;
        return at > first;
    };
    if (at < token.size() && token[at] == '-')
        ++at;
    // A leading zero stands alone. In "012" the "12" is left over, so the check for the end of the
    // token refuses it.
    if (at < token.size() && token[at] == '0')
        ++at;
    else if (!digits())
        return false;
    // The comma steps past the point before digits are asked for, so "1." is refused.
    if (at < token.size() && token[at] == '.' && (++at, !digits()))
        return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (!digits())
            return false;
    }
    return at == token.size();
}

bool isSoundBareValue(std::string_view token)
{
    if (token == "true" || token == "false" || token == "null")
        return true;
    // "1e999" fits the grammar, but strtod turns it into infinity. The copy into a string supplies
    // the closing zero that strtod needs and a view lacks.
    return isJsonNumber(token) && std::isfinite(std::strtod(std::string(token).c_str(), nullptr));
}

/// The length of the UTF-8 sequence that starts at `at`, or 0 when there is none.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;

    std::size_t length = 0;
    char32_t code = 0;
    // The leads c0 and c1 could only begin overlong forms, and those from f5 up would pass
    // U+10FFFF, so the ranges leave them out. A continuation byte, 80 to bf, is no lead either.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xc0U) != 0x80)
            return 0;
        code = (code << 6U) | (byte & 0x3fU);
    }
    // A character must take the shortest form. The bytes e0 80 af decode to 0x2f, which is below
    // 0x800 and fits in one byte, so they count as no sequence.
    const bool isOverlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return isOverlong || isSurrogate || code > 0x10ffff ? 0 : length;
}

std::optional<char32_t> hexUnit(std::string_view text, std::size_t at)
{
    // Four digits must be left. An escape cut off by the end of the text is malformed, not short.
    if (at + 4 > text.size())
        return std::nullopt;
    char32_t unit = 0;
    for (const char c : text.substr(at, 4)) {
        const int digit = isDigit(c)             ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // "00e9" goes through 0, 0 and 14 to 14 * 16 + 9 = 233.
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

/// Turns a damaged text into one that the parser takes, value by value.
class Mender {
public:
    explicit Mender(std::string_view text) : text_(text) { mended_.reserve(text.size()); }

    std::string mend()
    {
        // Counts both kinds of bracket alike. A "[" closed by "}" is left for the parser to
        // refuse.
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                mendText();
            } else if (isSpace(c) || c == ',' || c == ':') {
                keep(1);
            } else if (c == '{' || c == '[') {
                ++depth;
                keep(1);
            } else if (c == '}' || c == ']') {
                keep(1);
                // The outermost bracket has closed, so the document is whole and the rest is no
                // part of it.
                if (--depth == 0)
                    skipTrailing();
            } else {
                mendBareValue();
            }
        }
        return std::move(mended_);
    }

    void addFlaws(std::vector<SavedJsonFlaw>& flaws) const
    {
        // Gives one flaw for each kind that occurred, however often it did.
        for (std::size_t kind = 0; kind < counts_.size(); ++kind) {
            if (counts_[kind] > 0)
                flaws.push_back({{},
                                 fmt::format("has {} {}, the first at byte {}", counts_[kind],
                                             mendDescriptions[kind], firsts_[kind])});
        }
    }

private:
    void keep(std::size_t length)
    {
        mended_.append(text_.substr(at_, length));
        at_ += length;
    }

    void replace(std::size_t length, std::string_view by, Mend kind)
    {
        const auto index = static_cast<std::size_t>(kind);
        // The place is an offset from 0 in the damaged text, not in the mended one, whose length
        // may differ.
        if (counts_[index]++ == 0)
            firsts_[index] = at_;
        mended_.append(by);
        at_ += length;
    }

    void skipTrailing()
    {
        // Blanks after the document are dropped without a flaw. Anything else makes the whole tail
        // a single flaw.
        while (at_ < text_.size() && isSpace(text_[at_]))
            ++at_;
        if (at_ < text_.size())
            replace(text_.size() - at_, "", Mend::trailing);
    }

    void mendBareValue()
    {
        // `mend` has already handled each character that ends a bare value, so this one has at
        // least one byte and the walk moves on.
        std::size_t end = at_;
        while (end < text_.size() && !endsBareValue(text_[end]))
            ++end;
        if (isSoundBareValue(text_.substr(at_, end - at_)))
            keep(end - at_);
        else
            replace(end - at_, "null", Mend::bareValue);
    }

    void mendText()
    {
        keep(1);
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                keep(1);
                return;
            }
            if (c == '\\') {
                mendEscape();
            } else if (c < 0x20) {
                // Writes the six characters of the escape, which the parser then turns into
                // U+FFFD.
                replace(1, "\\ufffd", Mend::control);
            } else if (const std::size_t length = utf8Length(text_, at_); length > 0) {
                keep(length);
            } else {
                // Gives up one byte at a time, so a sequence that is cut short cannot swallow the
                // closing quote. With e2 82 before a quote, each of the two bytes becomes U+FFFD
                // and the quote still ends the text.
                replace(1, "\\ufffd", Mend::notUtf8);
            }
        }
    }

    void mendEscape()
    {
        if (at_ + 1 >= text_.size()) {
            keep(1); // The text breaks off, which nothing can mend.
            return;
        }
        const char kind = text_[at_ + 1];
        if (kind != 'u') {
            constexpr std::string_view simple = "\"\\/bfnrt";
            // Keeping both bytes at once also carries the walk past an escaped quote, which
            // `mendText` would otherwise take for the end of the text.
            if (simple.find(kind) != std::string_view::npos)
                keep(2);
            else
                replace(2, "\\ufffd", Mend::badEscape);
            return;
        }

        const std::optional<char32_t> unit = hexUnit(text_, at_ + 2);
        if (!unit) {
            replace(2, "\\ufffd", Mend::badEscape);
        } else if (isHighSurrogate(*unit)) {
            const bool isPaired = text_.substr(at_ + 6, 2) == "\\u" &&
                                  isLowSurrogate(hexUnit(text_, at_ + 8).value_or(0));
            if (isPaired)
                keep(12);
            else
                replace(6, "\\ufffd", Mend::badEscape);
        } else if (isLowSurrogate(*unit)) {
            replace(6, "\\ufffd", Mend::badEscape);
        } else {
            keep(6);
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string mended_;
    std::array<std::size_t, mendDescriptions.size()> counts_{};
    std::array<std::size_t, mendDescriptions.size()> firsts_{};
};

/// How many values `value` is made of, itself included.
std::size_t weight(const json& value)
{
    // Keeps its own stack, so deep nesting cannot exhaust the call stack. [1,[2,3]] weighs 5: two
    // lists and three numbers.
    std::size_t total = 0;
    std::vector<const json*> toCount{&value};
    while (!toCount.empty()) {
        const json* next = toCount.back();
        toCount.pop_back();
        ++total;
        if (next->is_structured()) {
            for (const json& inner : *next)
                toCount.push_back(&inner);
        }
    }
    return total;
}

/// Of two copies of one entry: a list or an object with more members holds more, then one made of
/// more values, then the greater number.
bool holdsMore(const json& copy, const json& than)
{
    // The count of members goes before the weight. {"a":1,"b":2} beats {"a":[1,2,3,4]} with two
    // members to one, though it weighs 3 against 6.
    if (copy.type() == than.type() && copy.is_structured() && copy.size() != than.size())
        return copy.size() > than.size();
    if (const std::size_t a = weight(copy), b = weight(than); a != b)
        return a > b;
    // On a tie this is false, so the copy that came first stays.
    return copy.is_number() && than.is_number() && copy.get<double>() > than.get<double>();
}

/// Builds the document as the parser reads it, weighing the copies of any key given twice.
class Builder {
public:
    Builder(json& root, std::vector<SavedJsonFlaw>& flaws) : root_(root), flaws_(flaws) {}

    // The parser calls these handlers in the order of the text. True tells it to go on, and only
    // `parse_error` stops it.
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(json::binary(std::move(value))); }

    bool start_object(std::size_t)
    {
        // The container enters its parent while still empty, and is then filled in place through
        // the pointer in its frame.
        frames_.push_back({place(json::object())});
        return true;
    }
    bool key(std::string& key)
    {
        frames_.back().key = std::move(key);
        return true;
    }
    bool end_object() { return end(); }
    bool start_array(std::size_t)
    {
        frames_.push_back({place(json::array())});
        return true;
    }
    bool end_array() { return end(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
    {
        return false;
    }

private:
    struct Frame {
        // Points into the document or into the `second` of an outer frame. It stays valid because
        // the parent gains no member until this container has ended.
        json* container;
        std::string key;              ///< In an object, the key of the value being read.
        // Held on the heap, so that pointers into the copy survive when `frames_` grows and moves
        // its frames.
        std::unique_ptr<json> second; ///< Another copy of that key's value, being read.
    };

    bool add(json value)
    {
        place(std::move(value));
        settle();
        return true;
    }

    bool end()
    {
        // The parent's frame must be on top before settling, since the container that has just
        // ended may be the parent's `second`.
        frames_.pop_back();
        settle();
        return true;
    }

    // Puts a value where it belongs and returns its address there, through which a container's
    // members are added later.
    json* place(json value)
    {
        if (frames_.empty())
            return &(root_ = std::move(value));

        Frame& frame = frames_.back();
        if (frame.container->is_array()) {
            frame.container->push_back(std::move(value));
            return &frame.container->back();
        }
        // The key is taken. The new copy waits apart, as the two can be compared only when it is
        // whole.
        if (frame.container->contains(frame.key)) {
            frame.second = std::make_unique<json>(std::move(value));
            return frame.second.get();
        }
        return &((*frame.container)[frame.key] = std::move(value));
    }

    /// A value is whole: if it is a second copy, only the copy that holds more stays.
    void settle()
    {
        // Runs after each whole value, and has nothing to do unless that value was another copy. A
        // third copy meets the winner of the first two.
        if (frames_.empty() || !frames_.back().second)
            return;

        Frame& frame = frames_.back();
        json& first = frame.container->at(frame.key);
        const bool isLaterKept = holdsMore(*frame.second, first);
        if (isLaterKept)
            first = std::move(*frame.second);
        // Cleared, or the next value in this object would be taken for a copy too.
        frame.second.reset();
        flaws_.push_back({placeOfValue(), isLaterKept
                                              ? "is given twice, and the later copy holds more"
                                              : "is given twice, and the earlier copy holds more"});
    }

    std::vector<std::string> placeOfValue() const
    {
        std::vector<std::string> place;
        for (const Frame& frame : frames_) {
            // The value being read is already the last in its list, so the list's size is its
            // place counted from 1. The second "b" in {"a":[{"b":1,"b":2}]} gives "a", "1", "b".
            place.push_back(frame.container->is_array() ? std::to_string(frame.container->size())
                                                        : frame.key);
        }
        return place;
    }

    json& root_;
    std::vector<SavedJsonFlaw>& flaws_;
    std::vector<Frame> frames_;
};

} // namespace

bool readSavedJson(std::string_view text, json& document, std::vector<SavedJsonFlaw>& flaws)
{
    Mender mender(text);
    const std::string mended = mender.mend();
    // Collected apart, so that a failed read adds nothing to the caller's list.
    std::vector<SavedJsonFlaw> found;
    mender.addFlaws(found);

    Builder builder(document, found);
    document = nullptr;
    if (!json::sax_parse(mended, &builder)) {
        // Drops what was built before the parser gave up.
        document = nullptr;
        return false;
    }
    flaws.insert(flaws.end(), found.begin(), found.end());
    return true;
}

} // namespace engine
