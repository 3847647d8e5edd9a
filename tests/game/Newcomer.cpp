/*
 * Plays the game's opening by touch, going by what is on the screen. Each call of follow polls
 * tryStep until that has done one thing, and followToTheEnd repeats this until the stored steps of
 * the walkthrough are all 0. A battle counts as one step: fly wins or loses it and returns once
 * the hub is up.
 */
#include "game/Newcomer.h"

#include "app/layers/battle/MainLayer.h"
#include "config/Keys.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr Vec2 anywhere{320, 400};
// Bounds followToTheEnd, so that a walkthrough going round in circles ends with 30 steps to look
// at.
constexpr std::size_t mostSteps = 30;

} // namespace

std::string Newcomer::follow(Flying flying)
{
    std::optional<std::string> step;
    // The condition also acts: the call of tryStep that first returns a value has already made its
    // touch.
    waitUntil("the next step", [&] { return (step = tryStep(flying)).has_value(); });
    return *step;
}

std::vector<std::string> Newcomer::followToTheEnd(Flying flying)
{
    std::vector<std::string> steps;
    while (!isWalkthroughOver() && steps.size() < mostSteps)
        steps.push_back(follow(flying));
    return steps;
}

bool Newcomer::isWalkthroughOver()
{
    using namespace GAME_KEY;
    return std::ranges::all_of(
        std::array{FIGHTING_GUIDE, LOTTERY_PROGRESS, USE_EQUIMENT, CONSOLIDATE_PROGRESS},
        [&](std::string_view step) { return game().store.getInt(step, 1) == 0; });
}

void Newcomer::loseBattle()
{
    waitForScene("battle");
    waitUntil(
        "the fighter to be out",
        [&] {
            // The gift is closed before any ramming goes on.
            if (canPress("closeGift"))
                press("closeGift");
            else
                ramAnEnemy();
            return battle().field().fighter.state() == P_STATE_INACTIVE;
        },
        300s);
    // The offer comes with either of two buttons to decline it, and whichever is there is pressed.
    waitUntil("the revive offer", [&] { return canPress("Button_10") || canPress("Cancel"); });
    press(canPress("Cancel") ? "Cancel" : "Button_10");
}

void Newcomer::waitForHub()
{
    waitForScene("hub");
    waitUntil("the top bar", [&] { return sees("topBar"); });
}

std::optional<std::string> Newcomer::tryStep(Flying flying)
{
    // The order of these checks matters. Nothing is touched during a fade, a bubble is tapped away
    // before the pointer is followed, and the unled controls are a last resort.
    if (game().director.isFading())
        return std::nullopt;
    if (game().scene().name() == "battle") {
        fly(flying);
        return "battle";
    }
    if (sees("guideText")) {
        tap(anywhere);
        wait(0.5s);
        return "bubble";
    }
    if (sees("guidePointer"))
        return pressWhatIsPointedAt();
    for (const std::string control : {"start", "closeGift", "hangar", "body"}) {
        if (canPress(control)) {
            press(control);
            return "unled " + control;
        }
    }
    return std::nullopt;
}

void Newcomer::fly(Flying flying)
{
    if (flying == Flying::well)
        EXPECT_TRUE(fight().won);
    else
        loseBattle();
    waitForHub();
}

bool Newcomer::sees(std::string_view overlay)
{
    // Tells that the node exists, not that it is visible.
    return game().scene().findByName(overlay) != nullptr;
}

std::string Newcomer::pressWhatIsPointedAt()
{
    // What is within reach is in the pointer's hole. Of several things, the first will do.
    const std::vector<Control> controls = look().controls;
    const auto target = std::ranges::find_if(controls, [](const Control& control) {
        return control.name != "guidePointer" && control.name != "fodder";
    });
    if (target == controls.end())
        throw std::runtime_error("the pointer leaves nothing to press");
    tap(target->position);
    wait(0.5s);
    // The name is still valid after the tap because controls is this function's own vector.
    return target->name;
}

/// The drag's end also taps through a tip.
void Newcomer::ramAnEnemy()
{
    const Battlefield& field = battle().field();
    Vec2 way{0, 0};
    for (const Enemy& enemy : field.enemies.members()) {
        // The last enemy that fits is the one rammed. With none, way stays zero and the drag goes
        // nowhere, but it still ends in a touch.
        if (enemy.isEligible() && game().scene().bounds().contains(enemy.position()))
            way = enemy.position() - field.fighter.position();
    }
    // An enemy 200 to the right and 400 up gives a drag of 50 and 100.
    drag(anywhere, anywhere + way / 4.0, 2);
}

} // namespace orbilune
