#pragma once

#include "app/Layer.h"

namespace orbilune {

/// The scenery of a battle: up to three planes that scroll down at their own speeds, paused or not.
class MainBg : public Layer {
public:
    MainBg(Game& game, int levelID);

    /// Loads the pictures of a scene in place of any other's; their frames share names.
    static void loadScene(Game& game, int sceneID);

private:
    struct Plane {
        int z;
        double speed;
        double scale;
    };

    /// A sprite that has sunk more than `depth` below the screen's foot comes round again.
    struct Scroller {
        engine::Sprite& sprite;
        double speed;
        double depth;
        double loop;          ///< How far up it is put back.
        bool wanders = false; ///< It comes back anywhere across the screen.
    };

    void addForeground(int sceneID, const Plane& middle, const Plane& front);
    engine::Sprite& addSprite(const Plane& plane, std::string_view source, engine::Vec2 foot);
    void addTiles(const Plane& plane, std::string_view source);
    void addWanderer(const Plane& plane, std::string_view source, double y, double period,
                     int periodsUp);
    double anyX();
    void scroll();

    std::vector<Scroller> scrollers_;
};

} // namespace orbilune
