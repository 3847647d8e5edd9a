#pragma once

#include "engine/ui/Layout.h"

namespace orbilune {

class Game;

/// One piece of equipment in the collection book, with the button that claims its reward. The
/// button is named "claim" and the piece's id.
class CollectionCell : public engine::Node {
public:
    static constexpr double width = 136;

    /// A tall cell also names its piece and shows its stars.
    static constexpr double tallHeight = 272;
    static constexpr double shortHeight = 220;

    CollectionCell(Game& game, int equipmentId, double height);

private:
    void showDetails();
    void showState();
    void openInfo();
    void claim();

    Game& game_;
    int id_;
    engine::Layout& layout_;
    engine::Widget& claimButton_;
};

} // namespace orbilune
