/*
 * Shows the depot as three tabs and lets the player sell checked rows or buy more places. Choosing
 * a tab goes through select(), which fills that tab's list on first use and then swaps what is
 * visible. Equipment and resource rows carry a check box that toggles the item's uuid in checked_,
 * so one sale can span both tabs. Selling and expanding run through dialogs whose callbacks change
 * the user data and then draw the count again; a sale also discards the two sellable lists and
 * goes back through select().
 */
#include "app/layers/hangar/DepotLayer.h"

#include "app/layers/common/Grants.h"
#include "config/Analytics.h"
#include "config/Layouts.h"

#include <algorithm>
#include <utility>

namespace orbilune {

using namespace engine;

namespace {

constexpr ItemRow::Wording wording{.firstLineEnd = 35, .secondLineEnd = 70};
constexpr Seconds closingTime = 0.05s;
constexpr Color roomyColor{255, 255, 255};
constexpr Color fullColor{255, 120, 104};

struct TabParts {
    std::string_view button;
    std::string_view list;
    std::string_view emptyText;
};

/// In the order of `Tab`.
constexpr std::array<TabParts, 3> tabParts{{
    {"equipmentTab", "equipmentList", ENGLISH::noEquipment},
    {"resourceTab", "resourceList", ENGLISH::noResources},
    {"materialTab", "materialList", ENGLISH::noItems},
}};

} // namespace

DepotLayer::DepotLayer(Game& game) : Layer(game), layout_(addLayout(GAME_UI::N_DEPOT_UI))
{
    for (const Tab tab : {Tab::equipment, Tab::resources, Tab::materials})
        onPress(buttonOf(tab), [this, tab] { select(tab); });
    onPress(layout_.get<Widget>("sell"), [this] { sellChecked(); });
    onPress(layout_.get<Widget>("expand"), [this] { offerExpansion(); });
    onPress(layout_.get<Widget>("closeDepot"), [this] { close(); });
    onAndroidBack([this] { close(); });

    showCount();
    select(Tab::equipment);
}

Button& DepotLayer::buttonOf(Tab tab)
{
    return layout_.get<Button>(tabParts[static_cast<std::size_t>(tab)].button);
}

ListView& DepotLayer::listOf(Tab tab)
{
    return layout_.get<ListView>(tabParts[static_cast<std::size_t>(tab)].list);
}

// Listing comes first because the empty notice below reads the list's row count. The old tab is
// switched off before the new one is switched on, so choosing the tab that is already open, as the
// constructor and completeSale() do, leaves it selected and visible.
void DepotLayer::select(Tab tab)
{
    list(tab);
    buttonOf(tab_).setSelected(false);
    listOf(tab_).setVisible(false);
    tab_ = tab;
    buttonOf(tab).setSelected(true);
    listOf(tab).setVisible(true);

    // Materials are only ever shown, so their tab does not ask for any.
    layout_.get("empty").setVisible(tab != Tab::materials && listOf(tab).rowCount() == 0);
    layout_.get<Label>("emptyText").setText(tabParts[static_cast<std::size_t>(tab)].emptyText);
}

void DepotLayer::showCount()
{
    const int used = game_.dataUser().getPropCount();
    const int capacity = game_.dataUser().getDepotMaxCapacity();
    Label& count = layout_.get<Label>("count");
    count.setText(fill("%d/%d", used, capacity));
    // A depot that is exactly full takes the second color: 60 of 60 is not below capacity.
    count.setColor(used < capacity ? roomyColor : fullColor);
    // 45 of 60 places give 75 percent. The lower bound of 1 avoids dividing by a capacity of zero.
    layout_.get<ProgressBar>("fullness").setPercent(100.0 * used / std::max(capacity, 1));
}

void DepotLayer::list(Tab tab)
{
    // A tab is listed when it is first shown, since a list costs what its depot holds.
    bool& isListed = isListed_[static_cast<std::size_t>(tab)];
    // exchange() sets the flag and hands back its old value, so the first call goes on to list and
    // later calls stop here until completeSale() clears the flag.
    if (std::exchange(isListed, true))
        return;
    switch (tab) {
    case Tab::equipment:
        return listEquipment();
    case Tab::resources:
        return listResources();
    case Tab::materials:
        return listMaterials();
    }
}

void DepotLayer::listEquipment()
{
    // The row builder looks pieces up by index in this member, so it must be filled before the
    // rows are added and keep its order while they exist.
    equipment_ = game_.dataUser().getDepotEquiment();
    listOf(Tab::equipment).addRows(equipment_.size(), ItemRow::height, [this](std::size_t i) {
        const EquipmentItem& piece = *equipment_[i];
        return forSale(std::make_unique<ItemRow>(game_, *this, piece, wording), piece.uuid);
    });
}

void DepotLayer::listResources()
{
    resources_ = game_.dataUser().getDepotResource();
    listOf(Tab::resources).addRows(resources_.size(), ItemRow::height, [this](std::size_t i) {
        const DepotItem& item = *resources_[i];
        return forSale(std::make_unique<ItemRow>(game_, *this, item.id, wording), item.uuid);
    });
}

void DepotLayer::listMaterials()
{
    const std::vector<LiveDepotItem> materials = game_.dataUser().getDepotMaterial();
    // Items with the same id share one row, in the order in which the ids first appear: ids 7, 9,
    // 7 give a row for 7 with a count of 2, then one for 9 with a count of 1.
    std::map<int, int> counts;
    std::vector<int> ids;
    for (const LiveDepotItem& material : materials) {
        if (++counts[material->id] == 1)
            ids.push_back(material->id);
    }

    for (const int id : ids) {
        // The count is captured by value because `counts` is gone once this function returns.
        listOf(Tab::materials).addRow(ItemRow::height, [this, id, count = counts[id]] {
            auto row = std::make_unique<ItemRow>(game_, *this, id, wording);
            row->cell().setCount(std::to_string(count));
            return row;
        });
    }
}

std::unique_ptr<ItemRow> DepotLayer::forSale(std::unique_ptr<ItemRow> row, const std::string& uuid)
{
    row->setName(uuid);
    const int price = saleValue(game_.dataUser(), {uuid});
    CheckBox& box = row->showCheckBox(ENGLISH::salePrice.str() + fill("  %d", price));
    // The record of what is to be sold is checked_, not the box, so a newly built row takes its
    // state from there.
    box.setSelected(checked_.contains(uuid));
    onPress(box, [this, uuid] {
        // erase() returns 0 when the uuid was not checked, and then it is added; otherwise the
        // erasing has already unchecked it.
        if (checked_.erase(uuid) == 0)
            checked_.insert(uuid);
    });
    return row;
}

void DepotLayer::sellChecked()
{
    const int price = saleValue(game_.dataUser(), checked_);
    if (price <= 0)
        return;

    addChild(PubDialog::newSellDialog(game_, price, [this] { completeSale(); }));
}

void DepotLayer::completeSale()
{
    // checked_ is emptied in the same step, so the rows listed below start unchecked and no sold
    // uuid counts towards the next price.
    sell(game_.dataUser(), std::exchange(checked_, {}));
    game_.events.send(RefreshDiamond{});

    // Listing anew is simpler than closing the gaps; the player keeps the place they had.
    const double place = listOf(tab_).offset();
    for (const Tab sold : {Tab::equipment, Tab::resources}) {
        listOf(sold).clearRows();
        isListed_[static_cast<std::size_t>(sold)] = false;
    }
    showCount();
    // Both sellable lists are marked as unlisted by now, so this refills the open one and leaves
    // the other until its tab is chosen.
    select(tab_);
    listOf(tab_).jumpTo(place);
}

void DepotLayer::offerExpansion()
{
    using namespace PubDialog;
    const auto onChoice = [this](Choice choice) {
        if (choice == Choice::yes)
            expand(Payment::charged);
    };
    // With enough diamonds, a yes leads to a charge in expand(). With too few, the other dialog is
    // given the price, and its callback expands without charging here.
    addChild(covers(game_.dataUser().getDiamond(), expansionPrice)
                 ? newKuoChongZDialog(game_, onChoice)
                 : newXZBZDialog(game_, ENGLISH::expandNow, inPriceUnits(expansionPrice),
                                 expansionPrice, [this] { expand(Payment::waived); }),
             expansionZ);
}

void DepotLayer::expand(Payment payment)
{
    if (payment == Payment::charged) {
        // The balance was checked when the dialog was built, not now. If the charge fails, no
        // places are granted and the offer is chosen afresh from the current balance.
        if (!charge(game_.dataUser(), expansionPrice)) {
            offerExpansion();
            return;
        }
        game_.events.send(RefreshDiamond{});
        game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_DEPOT);
    }
    PubDialog::grantDepotPlaces(game_);
    showCount();
}

void DepotLayer::close()
{
    after(closingTime, [this] { removeFromParent(); });
}

} // namespace orbilune
