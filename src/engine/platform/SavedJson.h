#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something that reading a saved document worked round.
struct SavedJsonFlaw {
    /// The keys, and the list places counted from 1, that lead to the value concerned. Empty when
    /// the flaw lies in the text rather than in one value.
    std::vector<std::string> place;
    std::string what;
};

/// Reads JSON as a crash, a failing disk or a hand edit may have left it, so that one damaged
/// token costs only the value it stands for. A number beyond any double, a malformed number and a
/// word that is no JSON value read as null; bytes that are no UTF-8, control characters and lone
/// surrogates in a text read as U+FFFD; whatever follows the document is ignored; of a key given
/// twice, the copy that holds more is kept. Each of these is a flaw. Says false, and leaves
/// `document` null, when no document can be made out at all, as when the text breaks off.
bool readSavedJson(std::string_view text, nlohmann::json& document,
                   std::vector<SavedJsonFlaw>& flaws);

} // namespace engine
