#pragma once

#include "game/TestGame.h"

namespace orbilune {

/// Someone who has just installed the game, and does all that they do by touches.
class Newcomer : public TestGame {
public:
    using TestGame::TestGame;

    enum class Flying { well, recklessly };

    /// Does the one thing that the game asks for next, and answers what that was: "bubble",
    /// "battle", or the name of the control that was pointed at. Where nothing is asked, it heads
    /// for the fighter in the hangar, and answers "unled" and the control's name.
    std::string follow(Flying flying = Flying::well);

    /// Follows until no step of the walkthrough is left.
    std::vector<std::string> followToTheEnd(Flying flying = Flying::well);

    bool isWalkthroughOver();

    /// Rams whatever comes until the fighter is out, and declines the revive.
    void loseBattle();

    /// Until the hub scene has built itself and its fade is over.
    void waitForHub();

private:
    std::optional<std::string> tryStep(Flying flying);
    void fly(Flying flying);
    bool sees(std::string_view overlay);
    std::string pressWhatIsPointedAt();
    void ramAnEnemy();
};

} // namespace orbilune
