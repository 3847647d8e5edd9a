#pragma once

#include "app/Layer.h"
#include "rules/Campaign.h"

namespace orbilune {

class Guide;
class MapLevels;
class ParallaxView;

/// The world map, from which the player picks a level. It shows the profile as it is when the map
/// is built.
class MapLayer : public Layer {
public:
    MapLayer(Game& game, MapOptions options);

private:
    void addPlanes();
    void pointAtFirstLevel();
    void openBriefing(int level);
    void showStarNotice(int level);
    bool isCovered() const;

    std::vector<engine::SheetHold> sheets_;
    const CampaignProgress progress_;
    ParallaxView& view_;
    Guide& guide_;
    MapLevels* levels_ = nullptr;
    engine::Handle<engine::Node> dialog_; ///< What the last tap on a level has opened.
};

} // namespace orbilune
