/*
 * Builds ready-made dialogs for a choice or a notice. Each function loads a layout, fills in its
 * texts, binds its buttons by name and hands the dialog to the caller, who owns it and has to add
 * it to a node. Handlers that the caller passes in are kept by the buttons, and run once the
 * dialog has been told to close.
 */
#include "app/layers/common/GiftLayer.h"
#include "app/layers/common/Grants.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "config/Settings.h"

namespace orbilune::PubDialog {

using namespace engine;
using Motion = Dialog::Motion;

DialogPtr newConditionDialog(Game& game, const ConditionDialogOptions& options)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_XINGXING_DIALOG, "Image_11", Motion::bounce);
    dialog->setText("Label_27_2_3_1", options.str);

    const bool isLocked = options.notice == Notice::levelLocked;
    Label& stars = dialog->layout.get<Label>("Label_27_2_3");
    // The number also brings the closing bracket: a `sum_s` of 12 appends "12)", and a missing one
    // counts as 0.
    stars.setText(ENGLISH::yourStars.str() + fill("%d)", options.sum_s.value_or(0)));
    stars.setVisible(isLocked);
    // Only switches one emblem on and never the other off, so it relies on the layout to hide
    // both.
    dialog->layout.get(isLocked ? "starEmblem" : "clockEmblem").setVisible(true);

    // The reference outlives the local pointer: returning the dialog moves its ownership, not the
    // object.
    dialog->onSilentButton("Button_1", [&self = *dialog] { self.close(Motion::bounce); });
    return dialog;
}

DialogPtr newDepotChooseDialog(Game& game, Handler handler)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_DEPOT_FULL_DIALOG, "Image_11", Motion::none);
    dialog->closeSilentlyOn("Button_1");
    dialog->closeSilentlyOn("Button_2", [&game] { game.app.enterDepotScene(); });
    dialog->closeSilentlyOn("Button_3", [&game, &self = *dialog, handler = std::move(handler)] {
        // The handler is not run here but passed on to a second dialog, which names the price. It
        // is copied, since what this lambda captured is const and cannot be moved out.
        self.parent()->addChild(newNormalDialog(game, {.purpose = Purpose::expansion,
                                                       .money = expansionPrice,
                                                       .str1 = ENGLISH::expansionCosts,
                                                       .str2 = ENGLISH::askExpand,
                                                       .handler = handler}),
                                expansionZ);
        game.events.send(RefreshTopBar{});
    });
    return dialog;
}

DialogPtr newBattleDialog(Game& game, Handler onFight)
{
    constexpr std::string_view giftButton = "Button_13";
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_ZHANDOULI_DIALOG, "Image_11", Motion::none);
    GiftLayer::addShimmer(game, dialog->layout.get(giftButton));

    dialog->closeSilentlyOn("Button_10");
    dialog->closeSilentlyOn(giftButton, [&game, &self = *dialog] {
        // Takes over this dialog's z, so the gifts show at the same depth.
        self.parent()->addChild(GiftLayer::createGiftLayer(game), self.z());
    });
    dialog->closeSilentlyOn("Button_1", [&game] { game.app.enterPlaneScene(); });
    dialog->closeSilentlyOn("Button_1_0", std::move(onFight));
    return dialog;
}

DialogPtr newKuoChongZDialog(Game& game, const std::function<void(Choice)>& onChoice)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_INCREASE_DIALOG, "Image_11", Motion::grow);
    dialog->setText("question", fill(ENGLISH::askExpandFullDepot, expansionPrice));
    dialog->layout.get("Button_14").setVisible(false);
    // Both answers go to the one callback, so each button keeps its own copy. The caller hears of
    // a refusal too, unlike in the sale below.
    dialog->closeOn("Button_3_0", Motion::grow, [onChoice] { onChoice(Choice::no); });
    dialog->closeOn("Button_3", Motion::grow, [onChoice] { onChoice(Choice::yes); });
    return dialog;
}

DialogPtr newSellDialog(Game& game, int amount, Handler onSell)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_SELL_DIALOG_UI, "Image_11_0", Motion::snap);
    dialog->setText("Label_27_2_3_1_0", fill(ENGLISH::saleYields, amount));
    dialog->layout.get("Button_1").setVisible(false);
    // Bound without an action, so declining closes the dialog and tells the caller nothing.
    dialog->closeOn("Button_2_0", Motion::snap);
    dialog->closeOn("Button_3_0", Motion::snap, std::move(onSell));
    return dialog;
}

DialogPtr newFeedbackDialog(Game& game)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_FEEDBACK_DIALOG, "Image_1", Motion::none);
    dialog->setText("number", CUSTOMER_SERVICE_NUMBER);
    dialog->setText("address", CUSTOMER_SERVICE_ADDRESS);
    dialog->closeSilentlyOn("Button_13");
    return dialog;
}

DialogPtr newOpenDialog(Game& game, Handler onOk)
{
    auto dialog = std::make_unique<Dialog>(game, GAME_UI::N_JIESUO_DIALOG, "Panel_1", Motion::none);
    // Motion::none closes without an animation, yet closeOn still plays the touch sound, which
    // closeSilentlyOn would leave out.
    dialog->closeOn("Button_1", Motion::none);
    dialog->closeOn("Button_2", Motion::none, std::move(onOk));
    return dialog;
}

} // namespace orbilune::PubDialog
