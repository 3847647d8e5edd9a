#pragma once

#include "engine/ui/Layout.h"
#include "rules/Lottery.h"

namespace orbilune {

class Game;

inline constexpr engine::Seconds lotteryRevealTime{7.5};

/// Plays a draw in the lottery's layout: the doors open, the pane behind them shatters, and the
/// prize comes out of a wormhole. The doors stay open until the screen is built anew.
void playLotteryReveal(Game& game, engine::Layout& layout, const LotteryPrize& prize);

} // namespace orbilune
