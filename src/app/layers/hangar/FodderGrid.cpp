/*
 * Lays fodder out as rows of four tiles and reports which are checked. show() resets the state and
 * hands the list a row builder; building a row binds its tiles and records their handles in
 * entries_, keyed by the fodder's index. Taps, locking and the queries all work on those entries,
 * so a tile that has not been built counts as unchecked.
 */
#include "app/layers/hangar/FodderGrid.h"

#include "app/Game.h"
#include "app/layers/common/ItemCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view placeLayout = "res/cui/newui/qianghua_tile.json";
constexpr std::size_t columns = 4;
constexpr double rowHeight = 141.2;
constexpr Color lockedTint{100, 100, 100};

} // namespace

// An empty handle reads as unchecked.
bool FodderGrid::Entry::isChecked() const
{
    return tile && tile->isSelected();
}

FodderGrid::FodderGrid(Game& game, ListView& list, std::function<void()> onChange)
    : game_(game), list_(list), onChange_(std::move(onChange))
{}

void FodderGrid::show(std::vector<Fodder> fodder)
{
    list_.clearRows();
    entries_.clear();
    isLocked_ = false;
    fodder_ = std::move(fodder);

    // Vacant places fill what the items leave of the view.
    const auto rowsInView = static_cast<std::size_t>(std::ceil(list_.viewLength() / rowHeight));
    // With 5 items and a view 500 long, 4 rows are in view, so there are 16 places and 11 stay
    // vacant. With 18 items the items decide, and rounding up gives 5 rows, the last with 2 vacant
    // places.
    const std::size_t places = std::max(fodder_.size(), rowsInView * columns);
    list_.addRows((places + columns - 1) / columns, rowHeight,
                  [this](std::size_t row) { return buildRow(row * columns); });
}

std::unique_ptr<Node> FodderGrid::buildRow(std::size_t first)
{
    auto row = std::make_unique<Node>(Size{list_.size().width, rowHeight});
    for (std::size_t column = 0; column < columns; ++column) {
        Layout& place = row->addChild(game_.layouts.load(placeLayout));
        place.setPosition(place.position() +
                          Vec2{static_cast<double>(column) * place.size().width, 0});
        if (first + column < fodder_.size())
            bindTile(place, first + column);
    }
    return row;
}

void FodderGrid::bindTile(Layout& place, std::size_t index)
{
    // This creates the entry on first use. References into a map stay valid when other tiles are
    // added later.
    Entry& entry = entries_[index];
    const int code = fodder_[index].itemCode;
    place.get("vacant").setVisible(false);
    entry.cell = ItemCell::placeIn(place.get("picture"), game_, code);
    place.get<Label>("name").setText(itemName(game_.tables(), code));

    CheckBox& tile = place.get<CheckBox>("tile");
    tile.setName("fodder" + std::to_string(index + 1));
    tile.setVisible(true);
    tile.onTap([this, index] {
        // The tile's look is brought up to date before the owner hears of the change, as the owner
        // may answer by calling setLocked().
        showState(entries_[index]);
        onChange_();
    });
    entry.tile = tile;
    entry.mark = place.get("mark");
    showState(entry);
}

void FodderGrid::showState(const Entry& entry) const
{
    if (!entry.tile)
        return;
    // A checked tile stays free even when the grid is locked, so the player can still take it
    // back. Once unchecked under the lock, it is disabled and tinted like the rest.
    const bool isFree = entry.isChecked() || !isLocked_;
    entry.tile->setEnabled(isFree);
    entry.cell->setTint(isFree ? Color{} : lockedTint);
    entry.mark->setVisible(entry.isChecked());
}

void FodderGrid::setLocked(bool locked)
{
    // The flag is stored as well as applied, because rows built later read it when their tiles are
    // bound.
    isLocked_ = locked;
    for (const auto& [index, entry] : entries_)
        showState(entry);
}

std::vector<Fodder> FodderGrid::checked() const
{
    // The map is walked by rising index, so the result keeps the order of the list given to
    // show(), not the order of tapping.
    std::vector<Fodder> fodder;
    for (const auto& [index, entry] : entries_) {
        if (entry.isChecked())
            fodder.push_back(fodder_[index]);
    }
    return fodder;
}

std::vector<Vec2> FodderGrid::checkedPlaces() const
{
    std::vector<Vec2> places;
    for (const auto& [index, entry] : entries_) {
        if (entry.isChecked())
            places.push_back(entry.tile->worldBox().center());
    }
    return places;
}

} // namespace orbilune
