#pragma once

#include "app/Layer.h"

namespace engine {
class PageView;
}

namespace orbilune {

class FiringDemo;

/// The showcase, a content layer: a carousel of the three fighter models, each firing, of which two
/// can be bought. Paging past either end leads back to the hub screen.
class PlaneShowLayer : public Layer {
public:
    /// Opens on the first fighter when `start` is 0, and otherwise on the last.
    PlaneShowLayer(Game& game, int start);

protected:
    void onExit() override;

private:
    void addPages();
    void wireArrow(std::string_view name, int step);
    void turnTo(int page);
    void showFighter(int id);
    void showSkill(int skillId);
    void pressBuy();
    void grant(int id);

    engine::Layout& layout_;
    engine::PageView& carousel_;
    std::vector<FiringDemo*> demos_; ///< One to a model.
    int page_ = 0; ///< The page that the panel describes, also while the carousel slides away.
};

} // namespace orbilune
