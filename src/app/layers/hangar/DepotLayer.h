#pragma once

#include "app/Layer.h"
#include "app/layers/common/ItemRow.h"
#include "engine/ui/ListView.h"
#include "rules/Payment.h"
#include "rules/Selling.h"

namespace orbilune {

/// The overlay that lists what the player holds but does not wear, sells it, and buys more room.
/// A row that can be sold is named by its item's uuid.
class DepotLayer : public Layer {
public:
    explicit DepotLayer(Game& game);

private:
    enum class Tab { equipment, resources, materials };

    engine::Button& buttonOf(Tab tab);
    engine::ListView& listOf(Tab tab);
    void select(Tab tab);
    void showCount();

    void list(Tab tab);
    void listEquipment();
    void listResources();
    void listMaterials();
    std::unique_ptr<ItemRow> forSale(std::unique_ptr<ItemRow> row, const std::string& uuid);

    void sellChecked();
    void completeSale();
    void offerExpansion();
    void expand(Payment payment);
    void close();

    engine::Layout& layout_;
    Tab tab_ = Tab::equipment;
    std::array<bool, 3> isListed_{}; ///< By `Tab`.
    /// What the rows of the first two lists show, in their order.
    std::vector<LiveEquipment> equipment_;
    std::vector<LiveDepotItem> resources_;
    Sale checked_;
};

} // namespace orbilune
