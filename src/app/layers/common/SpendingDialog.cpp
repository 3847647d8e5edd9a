/*
 * Asks the player to confirm a purchase in diamonds and carries it out. The offer functions look
 * at the balance and choose between this dialog and the not-enough-diamonds one. The balance is
 * tested again when the player accepts, because pay makes the actual charge; if that fails, the
 * other dialog takes over with the same purpose and handler. After a charge, supplies, energy and
 * depot places are granted before the handler runs and the battle or the top bar hears of it.
 */
#include "app/layers/common/Grants.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Layouts.h"
#include "engine/ui/ImageView.h"

namespace orbilune::PubDialog {

using namespace engine;
using Battle = MainLayerEvent::Type;

namespace {

Purpose purposeOf(Supplies supplies)
{
    return supplies == Supplies::boom ? Purpose::tenBombs : Purpose::tenShields;
}

// Only looks at the balance; nothing is reserved, so accepting has to reckon with a failed charge.
bool canAfford(Game& game, int price)
{
    return covers(game.dataUser().getDiamond(), price);
}

class SpendingDialog final : public Dialog {
public:
    SpendingDialog(Game& game, NormalDialogOptions options)
        : Dialog(game, GAME_UI::N_NORMAL_DIALOG, "Image_11", Motion::bounce),
          options_(std::move(options))
    {
        layout.get<ImageView>("emblem").setFrame(game.display.newSpriteFrame(emblem()));
        setText("Label_9", firstLine());
        setText("Label_27_2_3", options_.str2);
        onButton("Button_2", [this] { decline(); });
        onButton("Button_3", [this] { accept(); });
    }

private:
    bool is(Purpose purpose) const { return options_.purpose == purpose; }

    bool sellsSupplies() const { return is(Purpose::tenBombs) || is(Purpose::tenShields); }

    std::string_view emblem() const
    {
        if (is(Purpose::revive))
            return "dialog_revive.png";
        if (is(Purpose::tenBombs))
            return itemLook(game_.tables(), bombCode).imgShow;
        if (is(Purpose::tenShields))
            return itemLook(game_.tables(), shieldCode).imgShow;
        // The energy image also serves claim, which has no picture of its own.
        return is(Purpose::expansion) ? "dialog_depot.png" : "dialog_energy.png";
    }

    std::string firstLine() const
    {
        if (is(Purpose::tenBombs))
            return ENGLISH::tenBombsOffer.str();
        if (is(Purpose::tenShields))
            return ENGLISH::tenShieldsOffer.str();
        std::string lead = options_.str1.str();
        // A given money wins over flagLife, and its number comes before the word for diamonds.
        if (options_.money)
            return lead + std::to_string(*options_.money) + ENGLISH::diamonds.str();
        // With neither price set, the lead stands alone.
        if (options_.flagLife == 0)
            return lead;
        // A flagLife of 3 shows 30000, the same product that revive charges.
        return lead + ENGLISH::diamonds.str() + fill("%d", options_.flagLife * priceUnit);
    }

    void decline()
    {
        // A battle has to get its answer on refusal too; other purposes send nothing.
        if (is(Purpose::revive))
            tellBattle(game_, Battle::dead);
        else if (sellsSupplies())
            tellBattle(game_, Battle::resume);
        close();
    }

    void accept()
    {
        switch (options_.purpose) {
        case Purpose::revive:
            revive();
            break;
        case Purpose::refill:
            refill();
            break;
        case Purpose::tenBombs:
            buy(Supplies::boom, ANALYTICS_EVENT_ID::EVENT_BOMB);
            break;
        case Purpose::tenShields:
            buy(Supplies::protect, ANALYTICS_EVENT_ID::EVENT_SHIELD);
            break;
        case Purpose::expansion:
            expand();
            break;
        // No charge and no grant here: the handler does all the work.
        case Purpose::claim:
        case Purpose::goods:
            callIfSet(options_.handler);
            break;
        }
        // Closing comes last because pay still needs this dialog's parent, and most of its callers
        // the z, to place the dialog that takes over.
        close();
    }

    /// Takes the price, or, when the balance no longer covers it, offers the goods instead.
    bool pay(int price, std::string_view analyticsId, Phrase offer, int offerZ)
    {
        // A price of 30000 goes on as 3.0 units, which the next dialog multiplies back. The
        // handler is copied, and the purpose lets that dialog grant the same goods.
        if (!charge(game_.dataUser(), price)) {
            parent()->addChild(
                newMassageDialog(game_, {.purpose = options_.purpose,
                                         .money = static_cast<double>(price) / priceUnit,
                                         .str = offer,
                                         .handler = options_.handler}),
                offerZ);
            return false;
        }
        // Reached only once the diamonds are taken, so a refused charge is not counted.
        game_.app.analyticsEvent(analyticsId);
        return true;
    }

    void revive()
    {
        // On failure nothing is sent to the battle from here: the dialog that pay has opened will
        // answer it, with cbtLife or dead.
        if (!pay(options_.flagLife * priceUnit, ANALYTICS_EVENT_ID::EVENT_REVIVE,
                 ENGLISH::reviveNow, z()))
            return;
        tellBattle(game_, Battle::cbtLife);
        callIfSet(options_.handler);
    }

    void refill()
    {
        if (!pay(refillPrice, ANALYTICS_EVENT_ID::EVENT_HP, ENGLISH::refillNow, z()))
            return;
        grantFullEnergy(game_);
        callIfSet(options_.handler);
        game_.events.send(RefreshTopBar{});
    }

    void buy(Supplies supplies, std::string_view analyticsId)
    {
        if (!pay(suppliesPrice, analyticsId, ENGLISH::buyNow, z()))
            return;
        grantSupplies(game_, supplies);
        callIfSet(options_.handler);
        tellBattle(game_, Battle::resume);
    }

    void expand()
    {
        if (!pay(expansionPrice, ANALYTICS_EVENT_ID::EVENT_DEPOT, ENGLISH::expandNow, expansionZ))
            return;
        grantDepotPlaces(game_);
        callIfSet(options_.handler);
        game_.events.send(RefreshTopBar{});
    }

    NormalDialogOptions options_;
};

} // namespace

DialogPtr newNormalDialog(Game& game, NormalDialogOptions options)
{
    return std::make_unique<SpendingDialog>(game, std::move(options));
}

DialogPtr newEnergyOffer(Game& game, Handler handler)
{
    if (!canAfford(game, refillPrice)) {
        // The braces around refillPrice reject a narrowing conversion, so it has to stay a
        // constant that a double holds exactly; dividing as double keeps a fraction of a unit.
        return newMassageDialog(game, {.purpose = Purpose::refill,
                                       .money = double{refillPrice} / priceUnit,
                                       .str = ENGLISH::refillNow,
                                       .handler = std::move(handler)});
    }
    return newNormalDialog(game, {.purpose = Purpose::refill,
                                  .money = refillPrice,
                                  .str1 = ENGLISH::refillCosts,
                                  .str2 = ENGLISH::askRefill,
                                  .handler = std::move(handler)});
}

DialogPtr newSuppliesOffer(Game& game, Supplies supplies, Handler handler)
{
    if (!canAfford(game, suppliesPrice)) {
        return newMassageDialog(game, {.purpose = purposeOf(supplies),
                                       .money = double{suppliesPrice} / priceUnit,
                                       .str = ENGLISH::buyNow,
                                       .handler = std::move(handler)});
    }
    return newNormalDialog(
        game, {.purpose = purposeOf(supplies),
               .money = suppliesPrice,
               .str1 = supplies == Supplies::boom ? ENGLISH::tenBombsCost : ENGLISH::tenShieldsCost,
               .str2 = ENGLISH::askBuy,
               .handler = std::move(handler)});
}

DialogPtr newReviveOffer(Game& game, Handler handler)
{
    // Whole-number division: the price has to be a multiple of priceUnit, since the dialog charges
    // units times priceUnit. With 25000 it would yield 2 and charge 20000.
    constexpr int units = revivePrice / priceUnit;
    // The handler is left out, because a revive granted without a charge does not call it.
    if (!canAfford(game, revivePrice))
        return newMassageDialog(
            game, {.purpose = Purpose::revive, .money = units, .str = ENGLISH::reviveNow});
    return newNormalDialog(game, {.purpose = Purpose::revive,
                                  .str1 = ENGLISH::reviveCosts,
                                  .str2 = ENGLISH::askRevive,
                                  .flagLife = units,
                                  .handler = std::move(handler)});
}

} // namespace orbilune::PubDialog
