/*
 * Tells the player that diamonds are short and offers the goods through a button. MassageDialog
 * decides by its purpose what that button grants and what the battle is told, so callers pass a
 * purpose and, where one is used, a handler. The plain offers act through their callback alone and
 * differ in layout and in when the price is shown. Both kinds use the same panel and label names,
 * so each layout has to contain them.
 */
#include "app/layers/common/Grants.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "rules/Payment.h"

#include <algorithm>
#include <cmath>

namespace orbilune::PubDialog {

using namespace engine;
using Battle = MainLayerEvent::Type;
using Motion = Dialog::Motion;

namespace {

struct ShortageLayout {
    std::string_view file;
    std::string_view closeButton;
    std::string_view offerButton;
};

constexpr ShortageLayout usualLayout{GAME_UI::N_MESSAGE_DIALOG, "Button_10", "Button_1"};
constexpr ShortageLayout strengthenLayout{GAME_UI::N_QH_MESSAGE_DIALOG, "Button_2", "Button_3"};

constexpr std::string_view panel = "Image_11";
constexpr std::string_view messageLabel = "Label_9";
constexpr std::string_view offerLabel = "BitmapLabel_34";

class MassageDialog final : public Dialog {
public:
    MassageDialog(Game& game, MassageDialogOptions options)
        : Dialog(game, usualLayout.file, panel, Motion::bounce), options_(std::move(options))
    {
        // The price comes in units, and is whole diamonds again once it is multiplied back.
        setText(messageLabel,
                is(Purpose::refill)
                    ? ENGLISH::diamondsNeededForRefill.str()
                    : ENGLISH::diamondsNeeded.str() +
                          std::to_string(diamondsCharged(options_.money * priceUnit)));
        setText(offerLabel, options_.str);
        if (const auto supplies = suppliesOffered()) {
            layout.get("shortage").setVisible(false);
            layout.get("goodsStrip").setVisible(true);
            setText("goods",
                    supplies == Supplies::boom ? ENGLISH::getTenBombs : ENGLISH::getTenShields);
        }
        onButton(usualLayout.closeButton, [this] { decline(); });
        onButton(usualLayout.offerButton, [this] { accept(); });
    }

private:
    bool is(Purpose purpose) const { return options_.purpose == purpose; }

    // An empty result also serves as the test for a purpose that is not a battle purchase.
    std::optional<Supplies> suppliesOffered() const
    {
        if (is(Purpose::tenBombs))
            return Supplies::boom;
        if (is(Purpose::tenShields))
            return Supplies::protect;
        return std::nullopt;
    }

    // A supplies offer resumes the battle and a refused revive reports death; the other purposes
    // merely close.
    void decline()
    {
        close();
        if (suppliesOffered())
            tellBattle(game_, Battle::resume);
        else if (is(Purpose::revive))
            tellBattle(game_, Battle::dead);
    }

    void accept()
    {
        // The code below still reads options_, so the dialog has to outlive this call.
        close();
        if (const auto supplies = suppliesOffered()) {
            grantSupplies(game_, *supplies);
            // The handler runs while the battle has not yet been told to go on.
            callIfSet(options_.handler);
            tellBattle(game_, Battle::resume);
        } else if (is(Purpose::revive)) {
            // No handler here: it is kept for a revive that was paid for.
            tellBattle(game_, Battle::cbtLife);
        } else {
            grantInHub();
            // Sent after the grant, so that whoever redraws the bar reads the new amounts.
            game_.events.send(RefreshTopBar{});
        }
    }

    void grantInHub()
    {
        // Returns before the handler, which for an expansion is reserved for one that was paid
        // for.
        if (is(Purpose::expansion)) {
            grantDepotPlaces(game_);
            return;
        }
        if (is(Purpose::refill))
            grantFullEnergy(game_);
        callIfSet(options_.handler);
    }

    MassageDialogOptions options_;
};

DialogPtr newPlainOffer(Game& game, const ShortageLayout& layout, std::string_view label,
                        std::optional<double> amount, Handler onAccept)
{
    auto dialog = std::make_unique<Dialog>(game, layout.file, panel, Motion::grow);
    dialog->setText(offerLabel, label);
    if (amount) {
        dialog->setText(messageLabel, fill(ENGLISH::diamondsNeededAmount, *amount));
    } else {
        dialog->setText(messageLabel, ENGLISH::diamondsNeeded);
        Node& message = dialog->layout.get(messageLabel);
        // With no number after it, the message is set 20 lower.
        message.setPosition(message.position() - Vec2{0, 20});
    }
    dialog->closeOn(layout.closeButton, Motion::grow);
    dialog->closeOn(layout.offerButton, Motion::grow, std::move(onAccept));
    return dialog;
}

} // namespace

// 25000 gives 2.5 and so 3, while 20000 gives exactly 2.
int inPriceUnits(double price)
{
    return static_cast<int>(std::ceil(price / priceUnit));
}

DialogPtr newMassageDialog(Game& game, MassageDialogOptions options)
{
    return std::make_unique<MassageDialog>(game, std::move(options));
}

DialogPtr newXZBZDialog(Game& game, std::string_view label, std::optional<int> count, double amount,
                        Handler onAccept)
{
    // Only the presence of count matters here; the number shown is amount.
    return newPlainOffer(game, usualLayout, label, count ? std::optional(amount) : std::nullopt,
                         std::move(onAccept));
}

DialogPtr newQHXZBZDialog(Game& game, std::string_view label, std::optional<int> /*count*/,
                          double amount, Handler onAccept)
{
    return newPlainOffer(game, strengthenLayout, label, amount, std::move(onAccept));
}

} // namespace orbilune::PubDialog
