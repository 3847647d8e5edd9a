#pragma once

#include "game/TestGame.h"

namespace orbilune {

/// A game that has been through its tutorial, on the screen that a level of the campaign is flown
/// on: the levels take turns at the shortest, the usual and the tallest screen. It is flown and
/// never shown, so it reads only the sizes of its pictures.
class CampaignGame : public HubGame {
public:
    explicit CampaignGame(int level);

    /// The screen that `level` is flown on.
    static engine::Size screenFor(int level);

    /// Turns a game that no level has been started in yet to `level`, which must be flown on the
    /// same screen: it is then as if it had been made for that level.
    void turnTo(int level);

    int enemyPower();

    /// Four matching pieces of about the level's enemy power, as a player would have by then; the
    /// starting gear stays on where it is enough. The levels take turns at the art models, too.
    void wearMatchingGear();

private:
    int level_;
};

} // namespace orbilune
