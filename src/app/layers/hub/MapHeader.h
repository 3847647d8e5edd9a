#pragma once

#include "app/Layer.h"

namespace orbilune {

/// What lies over the world map: the star total, the combat power, the way back and the list of
/// activities.
class MapHeader : public Layer {
public:
    /// The activities show their rewards' information on `map`, under the top bar.
    MapHeader(Game& game, int stars, MapOptions options, engine::Node& map);

private:
    void goBack();

    engine::Layout& layout_;
    engine::Node& activities_;
};

} // namespace orbilune
