#pragma once

#include <optional>
#include <vector>

namespace orbilune {

struct LevelRecord;

/// How far the player has come along the world map.
struct CampaignProgress {
    int passed = 0; ///< Levels 1 to this have been won.
    int stars = 0;

    /// Nothing when every level has been won.
    std::optional<int> nextLevel() const;
};

/// A level gets its record when it is first started, so the last record may be of one not yet won.
CampaignProgress campaignProgress(const std::vector<LevelRecord>& levels);

/// Where the next level stands. Its unlock is played once, after the first clear of the one before.
enum class NextLevelState {
    open,
    unlocking,     ///< It is earned, and its unlock is still to be played.
    locked,        ///< Stars are short.
    awaitingStars, ///< Stars are short, and its unlock is still to be played.
};

/// `condition` is the star total that the next level asks for.
NextLevelState nextLevelState(const CampaignProgress& progress, int condition, bool isFirstPass);

} // namespace orbilune
