/*
 * Fills the "%d" marks of a text from left to right, one number to each.
 */
#include "config/Phrase.h"

namespace orbilune {

std::string fillPlaceholders(std::string_view text, std::initializer_list<double> numbers)
{
    constexpr std::string_view placeholder = "%d";

    std::string filled;
    for (const double number : numbers) {
        const auto place = text.find(placeholder);
        // Numbers left over are dropped; marks left over stay in the text as they are.
        if (place == std::string_view::npos)
            break;
        filled += text.substr(0, place);
        // The cast cuts towards zero, so 12.9 gives "12". The number must fit a long long.
        filled += std::to_string(static_cast<long long>(number));
        // Dropping the part already copied keeps the search from finding the same mark again:
        // "Attack %d/s" goes on with "/s".
        text.remove_prefix(place + placeholder.size());
    }
    return filled += text;
}

} // namespace orbilune
