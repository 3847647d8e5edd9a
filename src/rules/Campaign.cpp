/*
 * Derives the player's progress on the map from the level records, and from that the state in
 * which the next level is shown.
 */
#include "rules/Campaign.h"

#include "data/ItemIds.h"
#include "profile/UserData.h"

#include <span>

namespace orbilune {

std::optional<int> CampaignProgress::nextLevel() const
{
    return passed < mapLevelCount ? std::optional(passed + 1) : std::nullopt;
}

CampaignProgress campaignProgress(const std::vector<LevelRecord>& levels)
{
    // Records beyond the last level of the map are left out, of the stars as well.
    CampaignProgress progress{.passed = std::min(static_cast<int>(levels.size()), mapLevelCount)};
    const auto started = std::span(levels).first(static_cast<std::size_t>(progress.passed));
    // Five records whose last has no stars mean four levels passed. The unwon record stays in the
    // sum below, where it adds 0.
    if (!started.empty() && started.back().star == 0)
        --progress.passed;
    for (const LevelRecord& level : started)
        progress.stars += level.star;
    return progress;
}

NextLevelState nextLevelState(const CampaignProgress& progress, int condition, bool isFirstPass)
{
    // With nothing passed, the first level is open whatever the star condition.
    if (progress.passed == 0)
        return NextLevelState::open;
    if (progress.stars < condition)
        return isFirstPass ? NextLevelState::awaitingStars : NextLevelState::locked;
    return isFirstPass ? NextLevelState::unlocking : NextLevelState::open;
}

} // namespace orbilune
