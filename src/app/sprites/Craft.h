#pragma once

#include "app/sprites/Guns.h"
#include "app/sprites/Laser.h"
#include "engine/gfx/FrameCache.h"
#include "rules/Fighting.h"

#include <deque>

namespace engine {
class Armature;
}

namespace orbilune {

/// What the player's fighter and its preview have in common: the figure of one of the three models,
/// guns and beams for each fire level, and berserk. It has no size; its origin is its centre.
class Craft : public engine::Node {
public:
    static constexpr int highestLevel = highestFireLevel;
    static constexpr int berserkLevel = highestFireLevel + 1;

    int getLevel() const { return level_; }
    /// 1 to `berserkLevel`. Rebuilds the beams.
    void setLevel(int level);

    bool isBerserk() const { return isBerserk_; }
    /// Starts berserk, or gives it its whole time again.
    virtual void powerful();
    /// Reads the figure of berserk now, where the hull left it to the first berserk.
    void readBerserkFigure();

    /// One frame of its own timers.
    virtual void run() = 0;

    /// One frame of its guns, whose new bullets join `bullets`.
    void fire(Flock<Bullet>& bullets, std::optional<engine::Vec2> target = {});

    /// The live beams. Any change of the fire level replaces them.
    const std::vector<Laser*>& laser() const { return lasers_; }
    void newLaser();

protected:
    /// The movements of the berserk armature; a wingman has the first two.
    enum Movement { unfold, fold, rage };

    /// A piece of equipment that fires.
    struct Battery {
        std::array<Guns, berserkLevel> guns;
        std::array<std::optional<LaserKind>, berserkLevel> beams;
        Node* mount = nullptr; ///< The figure, or a child of it.
    };

    /// Hulls and glows are drawn at twice their size.
    static constexpr double artScale = 0.5;

    /// Stands a quarter of the way up the screen. `hue` is 1 to 5, as a quality is.
    Craft(Game& game, int model, int hue);

    virtual bool isArmed() const { return true; }

    /// Batteries fire in the order added.
    void addBattery(Node& mount, const FireLevels& levels,
                    const std::array<Payload, berserkLevel>& payloads = {});

    /// Counts a frame of berserk. True when that ends it, after `duration` counted frames.
    bool runBerserk(int duration);
    int berserkFrames() const { return berserkFrames_; }

    /// When the figure of berserk is read: with the hull, or as berserk first starts, for a craft
    /// that seldom or never goes berserk.
    enum class BerserkFigure { withHull, atFirstBerserk };

    // The parts of the figure. Those of one z are drawn in the order added.
    void addHull(BerserkFigure berserkFigure = BerserkFigure::withHull);
    void addGlow(double y);
    void addJets(int z);
    void addJet(engine::Vec2 position, int z);
    void addGunFlashes();
    void hideGunFlashes();

    Game& game_;
    const int model_;
    Node& figure_;
    engine::Sprite* body_ = nullptr;
    engine::Armature* berserkBody_ = nullptr; ///< Nothing until it is read.

private:
    std::size_t levelInUse() const;
    void addBerserkBody();

    const int hue_;
    engine::Node* berserkPlace_ = nullptr; ///< Where the figure of berserk goes in the draw order.
    std::vector<engine::SheetHold> sheets_;
    std::deque<Battery> batteries_; ///< Beams refer to their kinds, which therefore never move.
    std::vector<Laser*> lasers_;
    int level_ = 1;
    bool isBerserk_ = false;
    int berserkFrames_ = 0;
};

} // namespace orbilune
