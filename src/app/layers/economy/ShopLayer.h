#pragma once

#include "app/Layer.h"

namespace orbilune {

/// The shop, a panel over the hub scene that sells the goods of the shop table for diamonds.
class ShopLayer : public Layer {
public:
    static std::unique_ptr<ShopLayer> createShopLayer(Game& game)
    {
        return std::make_unique<ShopLayer>(game);
    }

    explicit ShopLayer(Game& game);

private:
    std::unique_ptr<engine::Node> newRow(const ShopRow& good);
    void buy(const ShopRow& good);
    void grant(int itemCode);
};

} // namespace orbilune
