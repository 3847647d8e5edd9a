#pragma once

#include "data/DataPlayer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

namespace orbilune {

class Game;

/// The beam of one fire level with its pictures, which are loaded ahead of the fight.
struct LaserKind {
    LaserKind(Game& game, LaserDef definition, std::optional<SkillRow> gunSkill);

    LaserDef def;
    std::optional<SkillRow> skill;
    std::vector<engine::FramePtr> column;
    engine::AnimationPtr spark;
    double sparkScaleX = 1;
};

/// A beam of the fighter: a column of light that ends, in a spark, at the first enemy above it.
class Laser : public engine::Node {
public:
    /// The length of a beam that touches nothing.
    static constexpr double freeLength = 1140;

    /// `kind` must outlive the beam's last update.
    static std::unique_ptr<Laser> newLaser(const LaserKind& kind)
    {
        return std::make_unique<Laser>(kind);
    }

    explicit Laser(const LaserKind& kind);

    /// Damage a frame.
    double attack() const { return attack_; }

    /// On the screen, and as high as the whole column whatever its length.
    engine::Rect getBox() const;

    /// `target` is what it touches in this frame, if anything. A "Sharp" beam locks on once it
    /// has touched the same target in two frames running.
    void setLength(double length, const engine::Node* target = nullptr);

    /// One frame.
    void update();

private:
    bool isSharp() const;
    void sharpen();
    void animate();

    const LaserKind& kind_;
    engine::CroppedSprite& column_;
    engine::Sprite& spark_;
    double attack_;
    double length_;
    /// What it touched in the frame before. Enemies are told apart by themselves, not by their
    /// tags, which all reinforcements share.
    engine::Handle<const engine::Node> lastTarget_;
    bool isLocked_ = false;
    int rampCount_ = 0;
    int tickCount_ = 0;
    std::size_t nextFrame_ = 0;
};

} // namespace orbilune
