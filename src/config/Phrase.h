#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbilune {

/// One row of the text table. Wherever a text is wanted, a phrase stands for its shown text.
struct Phrase {
    std::string_view key; ///< The source phrase, by which translators know the row.
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    std::string str() const { return std::string(text); }

    constexpr bool operator==(std::string_view other) const { return text == other; }
    constexpr bool operator==(const Phrase& other) const { return text == other.text; }
};

/// Puts the numbers, less their fractions, in the places marked "%d". All else is plain text.
std::string fillPlaceholders(std::string_view text, std::initializer_list<double> numbers);

template <class... Numbers>
std::string fill(std::string_view text, Numbers... numbers)
{
    return fillPlaceholders(text, {static_cast<double>(numbers)...});
}

} // namespace orbilune
