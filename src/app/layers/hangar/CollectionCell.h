#pragma once

#include "engine/ui/Layout.h"

namespace orbilune {

class Game;

/// One piece of equipment in the collection book, with the button that claims its reward. The
/// button is named "claim" and the piece's id.
class CollectionCell : public engine::Node {
public:
    static constexpr double width = 136;

    /// A cell is tall, and names its piece, if it is given this much `room`; otherwise short.
    static constexpr double tallHeight = 272;
    static constexpr double shortHeight = 220;

    /// A tap on the picture opens the piece's pop-up on `host`, the book.
    CollectionCell(Game& game, engine::Node& host, int equipmentId, double room);

private:
    void showDetails();
    void showState();
    void claim();

    Game& game_;
    int id_;
    engine::Layout& layout_;
    engine::Widget& claimButton_;
};

} // namespace orbilune
