#pragma once

#include "app/layers/common/Dialog.h"
#include "app/layers/common/ItemInfo.h"
#include "config/Phrase.h"

/// The shared dialogs. Each comes with its opening already started; the caller adds it above
/// itself, and it removes itself when it is closed.
namespace orbilune::PubDialog {

using DialogPtr = std::unique_ptr<Dialog>;
using Handler = std::function<void()>;

// Prices in diamonds.
inline constexpr int refillPrice = 20000;
inline constexpr int revivePrice = 20000;
inline constexpr int expansionPrice = 20000;
inline constexpr int suppliesPrice = 40000;

/// Some options give their price in this unit.
inline constexpr int priceUnit = 10000;

/// Rounded up.
int inPriceUnits(double price);

/// What the battle sells by the ten.
enum class Supplies { boom, protect };

// Offers: the spending dialog if the balance covers the price, else the not-enough-diamonds dialog.
// Both grant and save the goods themselves, and then call `handler`.

DialogPtr newEnergyOffer(Game& game, Handler handler = {});

/// Resumes the battle, however it is closed.
DialogPtr newSuppliesOffer(Game& game, Supplies supplies, Handler handler = {});

/// Tells the battle `cbtLife` or `dead`. Only a revive that was paid for calls `handler`.
DialogPtr newReviveOffer(Game& game, Handler handler = {});

// Spending diamonds.

struct NormalDialogOptions {
    std::optional<int> money; ///< The price that the first line shows.
    /// Leads the first line and selects the action. Of `ENGLISH`: `reviveCosts`, `refillCosts`,
    /// `tenBombsCost`, `tenShieldsCost`, `expansionCosts` or `energyWillOverflow`.
    Phrase str1;
    Phrase str2;      ///< The question.
    int flagLife = 0; ///< The price of a revive, in `priceUnit`s.
    Handler handler;  ///< Called when the action has succeeded.
};

DialogPtr newNormalDialog(Game& game, NormalDialogOptions options);

// Not enough diamonds. The offer button of these grants without a charge.

struct MassageDialogOptions {
    double money = 0; ///< The price, in `priceUnit`s.
    /// Labels the offer button and, without `tag`, selects the action. Of `ENGLISH`: `reviveNow`,
    /// `refillNow`, `expandNow`, or `buyNow` and `exploreNow`, which leave the grant to `handler`.
    Phrase str;
    std::optional<Supplies> tag;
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

struct ConditionDialogOptions {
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
