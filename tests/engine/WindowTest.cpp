/*
 * Checks the window's arithmetic and its input without opening a window. The viewport tests work
 * out visible sizes and bars from plain numbers. The input tests feed hand-made SDL events to one
 * InputTranslator and compare its answers as short texts; as it remembers which fingers are down,
 * the order of the events within a test matters.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// A width of 640, with a height that may run from 960 to 1400.
constexpr DesignResolution portrait{640, 960, 1400};

TEST(Viewport, TheVisibleHeightFollowsTheShapeWithinLimits)
{
    // 640 × 1920 / 1080 is 1137.8, rounded to 1138. The other two shapes would give 360 and 1920,
    // and are held at the limits.
    EXPECT_EQ(visibleSizeFor({1080, 1920}, portrait), (Size{640, 1138}));
    EXPECT_EQ(visibleSizeFor({1920, 1080}, portrait), (Size{640, 960}));
    EXPECT_EQ(visibleSizeFor({300, 900}, portrait), (Size{640, 1400}));
}

TEST(Viewport, TheDefaultWindowFitsEveryDesktopAndShowsTheSame)
{
    for (WindowSize desktop : {WindowSize{1366, 728}, {3840, 2160}, {1080, 2400}}) {
        const WindowSize window = windowSizeFor(desktop);
        EXPECT_LT(window.width, desktop.width);
        EXPECT_LT(window.height, desktop.height);
        // A height of 1138 means that the window has a shape of 9 to 16 on each desktop, wide or
        // tall.
        EXPECT_EQ(visibleSizeFor(window, portrait), (Size{640, 1138}));
    }
}

TEST(Viewport, BarsFillWhatTheShapeLeaves)
{
    // Height decides here: half scale makes the picture 320 wide, and the 680 left over are split
    // into 340 a side.
    EXPECT_EQ(fitViewport({640, 960}, {1000, 480}), (Viewport{340, 0, 320, 480}));
    EXPECT_EQ(fitViewport({640, 960}, {1280, 2000}), (Viewport{0, 40, 1280, 1920}));
}

/// A window at half scale, with a bar of 100 on each side.
class Input : public testing::Test {
protected:
    std::string mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        // SDL_Event is a union, so a motion must be filled in through its own member.
        if (type == SDL_MOUSEMOTION)
            return send({.motion = {.type = type, .x = x, .y = y}});
        return send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    std::string finger(Uint32 type, SDL_FingerID id, float y)
    {
        // SDL gives finger places as fractions of the window, so x is always the middle, 320 in
        // the picture.
        return send({.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = 0.5f, .y = y}});
    }

    std::string send(const SDL_Event& event)
    {
        // The picture is 320 wide at half scale, which leaves the bars of 100 in a window of 520.
        const auto answer = input_.translate(event, {520, 480});
        if (!answer)
            return "nothing";
        const auto* touches = std::get_if<TouchEvent>(&*answer);
        if (!touches)
            return std::holds_alternative<BackKeyEvent>(*answer) ? "back" : "quit";

        // Indexed by the phase's number, so the order must match the enum's.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        std::string text = phases.at(static_cast<std::size_t>(touches->phase));
        for (const Touch& touch : touches->touches)
            text += fmt::format(" #{} {},{}", touch.id, touch.location.x, touch.location.y);
        return text;
    }

private:
    InputTranslator input_{{640, 960}};
};

TEST_F(Input, TheLeftButtonIsAFingerThatMustStartOnThePictureButMayLeaveIt)
{
    EXPECT_EQ(mouse(SDL_MOUSEMOTION, 110, 20), "nothing");
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONDOWN, 110, 20, SDL_BUTTON_RIGHT), "nothing");
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONDOWN, 90, 20), "nothing");
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONUP, 110, 20), "nothing");

    // (110 - 100) × 2 is 20, and y is turned to grow upwards: 960 - 20 × 2 is 920.
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONDOWN, 110, 20), "began #0 20,920");
    EXPECT_EQ(mouse(SDL_MOUSEMOTION, 420, 480), "moved #0 640,0");
    // A release outside the window still ends the touch, at a place outside the picture.
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONUP, -50, 500), "ended #0 -300,-40");
    EXPECT_EQ(mouse(SDL_MOUSEMOTION, 110, 20), "nothing");
}

TEST_F(Input, FingersKeepTheirIdsAndLosingTheFocusCancelsThem)
{
    EXPECT_EQ(finger(SDL_FINGERDOWN, 70, 0.25f), "began #0 320,720");
    EXPECT_EQ(finger(SDL_FINGERDOWN, 71, 0.5f), "began #1 320,480");
    // The second finger keeps number 1 after the first has lifted.
    EXPECT_EQ(finger(SDL_FINGERUP, 70, 0.25f), "ended #0 320,720");
    EXPECT_EQ(finger(SDL_FINGERMOTION, 71, 0.75f), "moved #1 320,240");

    // The event carries no place, so the touch is cancelled where it was last seen.
    EXPECT_EQ(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}),
              "cancelled #1 320,240");
    EXPECT_EQ(finger(SDL_FINGERUP, 71, 0.75f), "nothing");
}

TEST_F(Input, TheBackKeyActsOnRelease)
{
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        EXPECT_EQ(send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}), "nothing");
        EXPECT_EQ(send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}), "back");
    }
    EXPECT_EQ(send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}}), "nothing");
}

} // namespace
} // namespace engine
