#pragma once

#include "app/layers/common/Dialog.h"

/// The shared dialogs. Each comes with its opening already started; the caller adds it above
/// itself, and it removes itself when it is closed.
namespace orbilune::PubDialog {

using DialogPtr = std::unique_ptr<Dialog>;

/// Asks before items are sold for `amount` diamonds.
DialogPtr newSellDialog(Game& game, int amount, std::function<void()> onSell);

} // namespace orbilune::PubDialog
