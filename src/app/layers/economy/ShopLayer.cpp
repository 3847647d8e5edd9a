/*
 * Lists the goods on sale and sells them for diamonds. Each row hands its own copy of the good to
 * its button; buy charges for it and grants it, or opens the not-enough-diamonds dialog, whose
 * handler grants it with no charge. Both ways end in grant, which reports the quality and shows
 * the toast, while the payment is reported for charged purchases alone.
 */
#include "app/layers/economy/ShopLayer.h"

#include "app/layers/common/ItemRow.h"
#include "app/layers/common/PubDialog.h"
#include "app/layers/common/Toast.h"
#include "config/Analytics.h"
#include "config/Layouts.h"
#include "engine/ui/ListView.h"
#include "rules/Shopping.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int hotGood = 37;

constexpr ItemRow::Wording shopWording{.firstLineEnd = 18,
                                       .secondLineEnd = 50,
                                       .propCaption = ENGLISH::description,
                                       .namesMissingEffect = true};

/// Nothing for equipment, whose row names its family.
std::optional<Phrase> propType(int itemCode)
{
    switch (itemKind(itemCode)) {
    case ItemKind::material:
        return ENGLISH::material;
    case ItemKind::resource:
        return ENGLISH::resource;
    case ItemKind::bomb:
        return ENGLISH::nuke;
    case ItemKind::shield:
        return ENGLISH::shields;
    default:
        return std::nullopt;
    }
}

void addHotBadge(Node& picture, const Display& display)
{
    // Three left of and above the picture's corner, where the badge's own top left corner is
    // pinned.
    const Vec2 corner{-3, picture.size().height + 3};
    picture.addChild(display.newSprite("#remai.png", corner), 1).setAnchor(anchors::topLeft);
}

// Qualities other than 2 and 3 are not reported.
void reportGrant(MyApp& app, int quality)
{
    if (quality == 2)
        app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_EQUIPMENT2);
    else if (quality == 3)
        app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_EQUIPMENT3);
}

void reportPayment(MyApp& app, int itemCode)
{
    using namespace ANALYTICS_EVENT_ID;
    constexpr std::pair<int, std::string_view> events[]{
        {34, EVENT_PLANE2},     {37, EVENT_PLANE3},     {43, EVENT_EQUIPMENT2},
        {52, EVENT_EQUIPMENT2}, {61, EVENT_EQUIPMENT2}, {46, EVENT_EQUIPMENT3},
        {55, EVENT_EQUIPMENT3}, {64, EVENT_EQUIPMENT3}};
    // A good that is not in the table sends no event.
    for (const auto& [good, event] : events) {
        if (good == itemCode)
            app.analyticsEvent(event);
    }
}

} // namespace

ShopLayer::ShopLayer(Game& game) : Layer(game)
{
    Layout& layout = addLayout(GAME_UI::N_SHOP_UI);
    onPress(layout.get<Button>("closeShop"), [this] { removeFromParent(); });
    // Goes to the index scene, whereas the close button merely takes this layer away.
    onAndroidBack([this] { game_.app.enterIndexScene(); });

    ListView& list = layout.get<ListView>("list");
    for (const ShopRow& good : goodsOnSale(game_.tables().dataProp))
        list.addRow(newRow(good));
}

std::unique_ptr<Node> ShopLayer::newRow(const ShopRow& good)
{
    auto row = std::make_unique<ItemRow>(game_, *this, good.goodsID, shopWording);
    if (const auto type = propType(good.goodsID))
        row->setType(*type);
    if (good.goodsID == bombCode)
        row->cell().setPicture("dazhao.png", 1.5);
    if (good.goodsID == hotGood)
        addHotBadge(row->cell(), game_.display);

    Button& button = row->showBuyButton(good.pay);
    button.setName(fill("buy%d", good.goodsID));
    // Captured by value, because the press comes long after the loop's row reference has ended.
    onPress(button, [this, good] { buy(good); });
    return row;
}

void ShopLayer::buy(const ShopRow& good)
{
    if (!charge(game_.dataUser(), good.pay)) {
        // A price of 25000 is passed as 2.5 units. The dialog sends RefreshTopBar itself after the
        // handler, so the handler leaves it out; as a child of this layer, the dialog does not
        // outlast the layer its handler uses.
        addChild(PubDialog::newMassageDialog(
            game_, {.purpose = PubDialog::Purpose::goods,
                    .money = static_cast<double>(good.pay) / PubDialog::priceUnit,
                    .str = ENGLISH::buyNow,
                    .handler = [this, good] { grant(good.goodsID); }}));
        return;
    }

    grant(good.goodsID);
    game_.events.send(RefreshTopBar{});
    reportPayment(game_.app, good.goodsID);
}

void ShopLayer::grant(int itemCode)
{
    grantGood(game_.dataUser(), itemCode);
    reportGrant(game_.app, itemLook(game_.tables(), itemCode).quality);
    // Stays for 1 second instead of the default 1.5.
    Toast::show(game_, ENGLISH::purchased, 1s);
}

} // namespace orbilune
