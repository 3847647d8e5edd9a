#pragma once

#include "engine/core/Random.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class FrameCache;

/// A particle file, as docs/resources.md describes it.
struct ParticleData {
    struct Spread {
        double middle = 0;
        double variance = 0;
    };

    FramePtr frame;
    int maxParticles = 0;
    Seconds duration{};
    Spread lifespan, angle, speed, startSize, finishSize, startRotation, finishRotation;
    Vec2 gravity{0, 0};
    Vec2 scatter{0, 0};
    Color startColor, finishColor;
    double startOpacity = opaque;
    double finishOpacity = 0;
    bool additive = false;
};

/// Reads the particle file that is at `path`. Throws when it is malformed.
ParticleData parseParticles(const std::string& xml, std::string_view path, FrameCache& frames);

/// Emits particles, which stay where they were born when the node moves on.
class ParticleSystem : public Node {
public:
    /// Without data it shows nothing.
    explicit ParticleSystem(std::shared_ptr<const ParticleData> data);

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void onTick() override;
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 birthplace; ///< Where the node was.
        Vec2 offset;
        Vec2 velocity;
        double age;
        double lifespan;
        double startSize, finishSize;
        double startRotation, finishRotation;
    };

    void emit();
    double pick(ParticleData::Spread spread);

    std::shared_ptr<const ParticleData> data_;
    std::vector<Particle> particles_;
    Random random_; ///< Its own, so that decoration never shifts the game's draws.
    Seconds elapsed_{};
    double owed_ = 0;
};

} // namespace engine
