#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace orbilune {

class Display;

/// The dotted road of the world map. A stretch has the number of the level that it leads away from.
class MapRoad : public engine::Node {
public:
    /// Lit as far as the level `reached`, and grey beyond.
    MapRoad(const Display& display, int reached);

    /// Lays a lit stretch over a grey one.
    void light(int stretch);

    /// Does the same brightly, dot by dot, and calls `onArrival` just before the last.
    void playUnlock(int stretch, std::function<void()> onArrival);

private:
    void addStretch(int stretch, const engine::FramePtr& frame);
    engine::Node& addDot(int stretch, int dot, const engine::FramePtr& frame);

    engine::FramePtr litDot_;
};

} // namespace orbilune
