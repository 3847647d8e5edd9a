#pragma once

#include "app/layers/common/Dialog.h"
#include "app/layers/common/ItemInfo.h"
#include "config/Phrase.h"
#include "rules/Payment.h"

/// The shared dialogs. Each comes with its opening already started; the caller adds it above
/// itself, and it removes itself when it is closed.
namespace orbilune::PubDialog {

using DialogPtr = std::unique_ptr<Dialog>;
using Handler = std::function<void()>;

/// Some options give their price in this unit.
inline constexpr int priceUnit = 10000;

/// Rounded up.
int inPriceUnits(double price);

/// What the battle sells by the ten.
enum class Supplies { boom, protect };

/// What a spending or a not-enough-diamonds dialog is for. It picks what the dialog does, so that
/// a choice never rests on the wording shown.
enum class Purpose {
    revive,     ///< Tells the battle `cbtLife` or `dead`.
    refill,     ///< Fills the energy.
    tenBombs,   ///< The battle goes on however the dialog closes.
    tenShields, ///< The battle goes on however the dialog closes.
    expansion,  ///< Ten more places in the depot.
    claim,      ///< Only asks: `handler` acts.
    goods,      ///< Not enough diamonds for goods that `handler` grants.
};

// Offers: the spending dialog if the balance covers the price, else the not-enough-diamonds dialog.
// Both grant and save the goods themselves, and then call `handler`.

DialogPtr newEnergyOffer(Game& game, Handler handler = {});

/// Resumes the battle, however it is closed.
DialogPtr newSuppliesOffer(Game& game, Supplies supplies, Handler handler = {});

/// Tells the battle `cbtLife` or `dead`. Only a revive that was paid for calls `handler`.
DialogPtr newReviveOffer(Game& game, Handler handler = {});

// Spending diamonds.

struct NormalDialogOptions {
    Purpose purpose = Purpose::claim; ///< Of all but `goods`.
    std::optional<int> money;         ///< The price that the first line shows.
    Phrase str1;                      ///< Leads the first line.
    Phrase str2;                      ///< The question.
    int flagLife = 0;                 ///< The price of a revive, in `priceUnit`s.
    Handler handler;                  ///< Called when the action has succeeded.
};

DialogPtr newNormalDialog(Game& game, NormalDialogOptions options);

// Not enough diamonds. The offer button of these grants without a charge.

struct MassageDialogOptions {
    Purpose purpose = Purpose::goods; ///< Of all but `claim`.
    double money = 0;                 ///< The price, in `priceUnit`s.
    Phrase str;                       ///< Labels the offer button.
    Handler handler;
};

DialogPtr newMassageDialog(Game& game, MassageDialogOptions options);

/// The message names the price, `amount`, unless `count` is absent. `count` is `inPriceUnits` of
/// it.
DialogPtr newXZBZDialog(Game& game, std::string_view label, std::optional<int> count, double amount,
                        Handler onAccept);

/// The strengthening screen's, whose message always names the price.
DialogPtr newQHXZBZDialog(Game& game, std::string_view label, std::optional<int> count,
                          double amount, Handler onAccept);

// What an item is. `showItemInfo` picks the right one and opens it.

DialogPtr newShowInfoDialog(Game& game, const EquipmentInfo& info);
DialogPtr newShowRMInfoDialog(Game& game, const PropInfo& info);

// Notices and choices.

/// Why a level cannot be started.
enum class Notice { levelLocked, noAttemptsLeft };

struct ConditionDialogOptions {
    Notice notice = Notice::noAttemptsLeft;
    std::string str;
    std::optional<int> sum_s; ///< The player's stars, shown under the notice of a locked level.
};

/// Says why a level cannot be started.
DialogPtr newConditionDialog(Game& game, const ConditionDialogOptions& options);

/// The depot is full: open it or expand it. `handler` is called after a paid expansion.
DialogPtr newDepotChooseDialog(Game& game, Handler handler = {});

/// Warns that the enemy is stronger.
DialogPtr newBattleDialog(Game& game, Handler onFight);

enum class Choice { no, yes };

/// Asks before the depot is expanded. The caller charges and expands.
DialogPtr newKuoChongZDialog(Game& game, const std::function<void(Choice)>& onChoice);

/// Asks before items are sold for `amount` diamonds.
DialogPtr newSellDialog(Game& game, int amount, Handler onSell);

DialogPtr newFeedbackDialog(Game& game);

/// Announces that bombs and shields can be used.
DialogPtr newOpenDialog(Game& game, Handler onOk);

} // namespace orbilune::PubDialog
