#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Layout.h"
#include "rules/Strengthening.h"

#include <map>

namespace engine {
class CheckBox;
class ListView;
} // namespace engine

namespace orbilune {

class Game;
class ItemCell;

/// Fills a list with tiles of fodder, four to a row, and keeps track of which are checked. A row is
/// built only when it comes into view.
class FodderGrid {
public:
    /// `onChange` is called when the player has checked or unchecked a tile.
    FodderGrid(Game& game, engine::ListView& list, std::function<void()> onChange);

    /// Starts afresh, with nothing checked.
    void show(std::vector<Fodder> fodder);

    /// While the grid is locked, tiles can only be unchecked.
    void setLocked(bool locked);

    std::vector<Fodder> checked() const;

    /// Where the checked tiles are on the screen.
    std::vector<engine::Vec2> checkedPlaces() const;

private:
    /// The parts of a tile that has been built.
    struct Entry {
        engine::Handle<engine::CheckBox> tile;
        engine::Handle<ItemCell> cell;
        engine::Handle<engine::Node> mark;

        bool isChecked() const;
    };

    std::unique_ptr<engine::Node> buildRow(std::size_t first);
    void bindTile(engine::Layout& place, std::size_t index);
    void showState(const Entry& entry) const;

    Game& game_;
    engine::ListView& list_;
    std::function<void()> onChange_;
    std::vector<Fodder> fodder_;
    /// By the fodder's place. Only tiles that have been built can be checked, and a depot may
    /// hold far more than are ever seen.
    std::map<std::size_t, Entry> entries_;
    bool isLocked_ = false;
};

} // namespace orbilune
