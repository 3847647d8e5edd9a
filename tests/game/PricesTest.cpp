/*
 * Compares the price or gain that a screen shows with what the diamonds really do. Each Deal pairs
 * an offer, which prepares the game, opens the screen and returns the figure, with an accept,
 * which presses the button. The one test runs each deal in a game of its own and reads the balance
 * between the two calls. The helpers strengthening, advancing and pressing build these functions
 * for the screens that are tried more than once.
 */
#include "config/English.h"
#include "config/Keys.h"
#include "game/HangarGame.h"

#include <regex>

namespace orbilune {
namespace {

using namespace engine;

constexpr int gemOf1000 = 21;
constexpr int gemOf2000 = 20;

/// The first whole number in a visible text that holds `words`.
int figureBeside(TestGame& player, std::string_view words)
{
    // A text that holds the words but no digit is passed over. The match is the first run of
    // digits, so a figure written as 1,000 would be read as 1.
    for (const std::string& text : player.look().texts) {
        std::smatch number;
        if (text.find(words) != std::string::npos &&
            std::regex_search(text, number, std::regex(R"(\d+)")))
            return std::stoi(number.str());
    }
    ADD_FAILURE() << "no figure beside " << words;
    // The 0 also fails the test's demand for a figure above 0.
    return 0;
}

/// Something that a screen sells or buys, with the figure that it shows beforehand.
struct Deal {
    const char* what;
    std::function<int(HangarGame&)> offer; ///< Opens the screen and reads its figure.
    std::function<void(HangarGame&)> accept;
    // Turns the sign of the expected change: a price is a loss, a sale is a gain.
    bool paysThePlayer = false;
};

std::function<int(HangarGame&)> strengthening(int id, int level, double experience,
                                              std::vector<int> gems, std::string price)
{
    // Captures by value, because the function is called long after the parameters of strengthening
    // are gone.
    return [=](HangarGame& player) {
        player.wear(id, level, experience);
        for (const int gem : gems)
            player.profile().addResource(gem);
        player.open("body", "strengthen");
        // The tiles are numbered from 1. With no gems nothing is pressed, which leaves the choice
        // to the one-key button.
        for (std::size_t tile = 1; tile <= gems.size(); ++tile)
            player.press("fodder" + std::to_string(tile));
        // Read last, when the chosen gems have had their effect on the price. stoi stops at the
        // first character that is not a digit, so any fraction shown would be cut off.
        return std::stoi(player.textOf(price));
    };
}

std::function<int(HangarGame&)> advancing(int id, std::string price)
{
    return [=](HangarGame& player) {
        player.wear(id, 40);
        // Three copies of the worn item and three materials are handed out so that the advance can
        // be made.
        for (int copy = 0; copy < 3; ++copy)
            player.profile().addEquipment({.id = id});
        for (const int material : {7, 8, 9})
            player.profile().addMaterial(material);
        player.open("body", "advance");
        return std::stoi(player.textOf(price));
    };
}

std::function<void(HangarGame&)> pressing(std::string control)
{
    return [=](HangarGame& player) { player.press(control); };
}

TEST(Prices, WhatAScreenShowsIsWhatTheBalanceLosesOrGains)
{
    const std::vector<Deal> deals{
        {"strengthening with a fraction of a diamond",
         strengthening(3, 37, 1000, {gemOf2000, gemOf2000, gemOf2000, gemOf1000}, "price/amount"),
         pressing("confirm")},
        {"strengthening in whole diamonds", strengthening(3, 38, 1000, {gemOf2000}, "price/amount"),
         pressing("confirm")},
        {"strengthening by one key", strengthening(3, 37, 1000, {}, "oneKeyPrice/amount"),
         pressing("oneKey")},
        {"advancing", advancing(2, "price/amount"), pressing("confirm")},
        {"advancing by one key", advancing(4, "oneKeyPrice/amount"), pressing("oneKey")},
        {"the shop",
         [](HangarGame& player) {
             player.press("Shop");
             // The price is looked up from the parent of the button, as other offers in the shop
             // may have a label of the same name.
             const Node& offer = *player.game().scene().findByName("buy37")->parent();
             return std::stoi(dynamic_cast<const Label&>(*offer.findByName("price")).text());
         },
         pressing("buy37")},
        {"the lottery",
         [](HangarGame& player) {
             // The free first draw has to be gone, or accepting would cost nothing.
             player.game().store.setBool(GAME_KEY::FIRST_LOTTERY, false);
             player.game().app.enterLotteryScene();
             player.wait(1);
             return std::stoi(player.textOf("price/amount"));
         },
         pressing("explore")},
        {"a depot expansion",
         [](HangarGame& player) {
             player.press("Depot");
             player.press("expand");
             return figureBeside(player, "Expand for");
         },
         pressing("Expand")},
        {"a depot sale",
         [](HangarGame& player) {
             // The depot needs an item that can be ticked for sale.
             player.profile().addEquipment({.id = 12});
             player.press("Depot");
             player.tap(player.game().scene().findByName("check")->worldBox().center());
             player.press("sell");
             return figureBeside(player, "Sell for");
         },
         pressing("Sell"), true},
    };

    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.what);
        HangarGame player(1'000'000);
        const int shown = deal.offer(player);
        // Taken after the offer, so that nothing done to prepare the deal counts as part of the
        // change.
        const int before = player.diamonds();
        deal.accept(player);
        const int change = player.diamonds() - before;
        // Without this, a figure of 0 and a balance that did not move would agree and pass.
        EXPECT_GT(shown, 0);
        // A price of 500 takes 1000000 to 999500: the change is -500, and its negative is compared
        // with 500.
        EXPECT_EQ(deal.paysThePlayer ? change : -change, shown);
    }
}

} // namespace
} // namespace orbilune
