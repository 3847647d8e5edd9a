#pragma once

#include "harness/Harness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orbilune {

/// A whole game in a folder of its own, just launched. Any error that it logs fails the test.
class TestGame : public testing_support::TempFolder, public Harness {
public:
    explicit TestGame(HarnessOptions options = {});

    DataUser& profile() { return game().dataUser(); }

    /// The profile as a crash at this moment would leave it.
    UserData savedProfile() const;

    /// Marks every step of the tutorial as done, and the gift pack as offered often enough.
    void skipTutorial();

    /// From the splash to the built hub scene, by a tap.
    void enterHub();

    /// Taps the topmost control with that name or text, once it can be reached, and lets half a
    /// second pass, in which any dialog opens or closes.
    void press(std::string_view control);

    std::optional<Control> findControl(std::string_view control) const;
    bool canPress(std::string_view control) const { return findControl(control).has_value(); }

    /// Whether any visible text holds `text`.
    bool shows(std::string_view text) const;
};

/// A game that has been through its tutorial and stands on the hub screen.
class HubGame : public TestGame {
public:
    explicit HubGame(HarnessOptions options = {});
};

inline const HarnessOptions onAndroid{.platform = engine::Platform::android};

} // namespace orbilune
