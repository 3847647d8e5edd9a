/*
 * Throws when the game stays too long in a state that it may only pass through, or when its saved
 * profile is bad. Every tenth call of `check` looks at the current scene and hands each such state
 * to `forbid` as a condition with a time limit. `forbid` remembers when the state was seen and
 * throws once the spell outlasts the limit. A bad profile gets no such grace and throws at once.
 */
#include "robustness/Watchdog.h"

#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/PauseDialog.h"
#include "app/layers/common/Dialog.h"
#include "app/layers/guide/GuideLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/hangar/IllustrationsLayer.h"
#include "harness/Harness.h"
#include "profile/ProfileJson.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksBetweenChecks = 10;

/// Long enough for any dialog to open or close.
constexpr Seconds moment = 1s;

/// The tutorial holds the player on the lottery screen for 6 s, with nothing to show for it.
constexpr Seconds longestWait = 8s;

/// Whether the scene, or one of its layers, has a child of one of these classes.
template <class... Kinds>
bool holds(const Node& node, int depth = 2)
{
    return depth > 0 && std::ranges::any_of(node.children(), [&](const Node* child) {
               return holds<Kinds...>(*child, depth - 1) ||
                      (dynamic_cast<const Kinds*>(child) || ...);
           });
}

bool showsGuide(const Node& scene)
{
    return holds<GuideLayer, TextGuideLayer>(scene, 1);
}

} // namespace

void Watchdog::check()
{
    if (++ticks_ % ticksBetweenChecks != 0)
        return;

    Game& game = harness_.game();
    const Node& scene = game.scene();
    const bool isGuiding = game.app.gIsGuiding;
    forbid("gIsGuiding is set with no guide on the screen", isGuiding && !showsGuide(scene),
           longestWait);
    forbid("the loading screen stays", scene.name() == "loading", longestWait);
    if (scene.name() == "hub")
        checkHub();
    else if (scene.name() == "battle")
        checkBattle();
    checkSavedProfile();
}

void Watchdog::checkHub()
{
    const Node& scene = harness_.game().scene();
    const Node* content = scene.childByTag(hub::contentTag);
    forbid("the hub scene has no content", !content, longestWait);

    // Missing content is left to the rule above, which allows it more time.
    forbid("the hub scene's content is hidden, and not by the collection book",
           content && !content->isVisible() && !holds<Illustrations>(scene, 1), moment);
}

void Watchdog::checkBattle()
{
    const Node& scene = harness_.game().scene();
    const MainLayer& battle = harness_.battle();
    const Battlefield& field = battle.field();
    const bool isOpen = battle.verdict() == Ending::Verdict::open;
    const bool isAsking = showsGuide(scene) || holds<Dialog, PauseDialog>(scene);

    // This rule and the next are opposites: with nothing to answer the battle must run, and with a
    // dialog or guide up it must be paused. Both allow a moment, as the two do not change in the
    // same tick.
    forbid("the battle is held with nothing to answer",
           isOpen && !isAsking && (field.isPaused || field.fighter.state() == P_STATE_INACTIVE),
           moment);
    forbid("the battle goes on behind a dialog",
           isOpen && isAsking && !field.isPaused && field.fighter.isInPlay(), moment);
    forbid("the battle is decided and stays", !isOpen, longestWait);
}

void Watchdog::checkSavedProfile()
{
    const std::optional<std::string> text = readFile(harness_.saveDir() / "data5.dat");
    // A text that has already passed is not decoded again, which spares the work on most checks
    // between saves.
    if (!text || text == soundProfile_)
        return;

    const auto profile = decodeProfile(*text, harness_.game().tables());
    if (!profile)
        throw std::runtime_error("the saved profile cannot be read");
    if (!profile->repairs.empty())
        throw std::runtime_error("the saved profile needs a repair: " + profile->repairs.front());
    soundProfile_ = *text;
}

void Watchdog::forbid(std::string_view fault, bool isSo, Seconds limit)
{
    if (!isSo)
        return;

    // The map keeps views of the keys, so `fault` must outlive the watchdog, as string literals
    // do.
    auto& [first, last] = spells_.try_emplace(fault, ticks_, ticks_).first->second;
    // A gap of more than 10 ticks means that a check came between and did not see the state, so a
    // new spell starts. Seen at 10, 20 and 40, it counts from 40.
    if (ticks_ - last > ticksBetweenChecks)
        first = ticks_;
    last = ticks_;
    if ((last - first) * tickLength > limit) {
        throw std::runtime_error(
            fmt::format("{}, with: {}", fault, fmt::join(harness_.look().texts, " | ")));
    }
}

} // namespace orbilune
