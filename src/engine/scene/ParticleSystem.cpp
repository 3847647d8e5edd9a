/*
 * Reads particle files and runs the emitters that use them. In each tick the living particles move
 * and age, the expired ones go, and new ones are born as owed_ reaches whole numbers; drawing then
 * blends size, rotation, colour and opacity by the share of its life that a particle has spent.
 * The data is shared and constant, while the particles belong to one system. Without data or a
 * frame, ticking is never enabled, so there are no particles and the drawing loop never touches
 * data_.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/PropertyList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A file's count is clamped to this before it becomes an int: 5000 gives 2000, and -3 gives 0.
constexpr double mostParticles = 2000;

} // namespace

ParticleData parseParticles(const std::string& xml, std::string_view path, FrameCache& frames)
{
    const PropertyList file(xml);
    // The key "speed" also reads "speedVariance". The fallback stands in for the middle only.
    const auto spread = [&](const std::string& key, double fallback = 0) {
        return ParticleData::Spread{file.number(key, fallback), file.number(key + "Variance")};
    };
    const auto color = [&](const std::string& key) {
        return file.has(key) ? parseColor(file.text(key)) : Color{};
    };

    return {
        .frame = frames.image(siblingPath(path, file.text("textureFileName"))),
        .maxParticles =
            static_cast<int>(std::clamp(file.number("maxParticles", 20), 0.0, mostParticles)),
        .duration = Seconds{file.number("duration", -1)},
        .lifespan = spread("particleLifespan", 1),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .startSize = spread("startParticleSize", 16),
        .finishSize = spread("finishParticleSize"),
        .startRotation = spread("rotationStart"),
        .finishRotation = spread("rotationEnd"),
        .gravity = {file.number("gravityx"), file.number("gravityy")},
        .scatter = {file.number("sourcePositionVariancex"), file.number("sourcePositionVariancey")},
        .startColor = color("startColor"),
        .finishColor = color("finishColor"),
        .startOpacity = file.number("startOpacity", opaque),
        .finishOpacity = file.number("finishOpacity"),
        .additive = file.flag("additive"),
    };
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleData> data) : data_(std::move(data))
{
    if (!data_ || !data_->frame)
        return;
    enableOnTick();
    // A duration of zero is a single burst: the whole count is owed at the first tick, and onTick
    // adds nothing to it later.
    if (data_->duration == 0s)
        owed_ = data_->maxParticles;
}

// A middle of 10 with a variance of 3 gives a value from 7 to 13.
double ParticleSystem::pick(ParticleData::Spread spread)
{
    return spread.middle + random_.between(-spread.variance, spread.variance);
}

void ParticleSystem::emit()
{
    const ParticleData& data = *data_;
    const Vec2 heading = direction(pick(data.angle));
    // The birthplace is kept apart from the offset so that drawSelf can allow for the node's later
    // moves. A lifespan is at least one tick, so that dividing by it is always possible.
    particles_.push_back({
        .birthplace = position(),
        .offset = {pick({0, data.scatter.x}), pick({0, data.scatter.y})},
        .velocity = heading * pick(data.speed),
        .age = 0,
        .lifespan = std::max(pick(data.lifespan), tickLength.count()),
        .startSize = pick(data.startSize),
        .finishSize = pick(data.finishSize),
        .startRotation = pick(data.startRotation),
        .finishRotation = pick(data.finishRotation),
    });
}

void ParticleSystem::onTick()
{
    const double step = tickLength.count();
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity += data_->gravity * step;
        particle.offset += particle.velocity * step;
    }
    // Expired particles go before new ones are born, which frees their places under the maximum.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // The rate replaces a full set once per mean lifespan: 20 particles living 2 seconds make 10 a
    // second. A negative duration never ends.
    if (data_->duration < 0s || elapsed_ < data_->duration)
        owed_ += data_->maxParticles * step / std::max(data_->lifespan.middle, step);
    elapsed_ += tickLength;
    // Whole particles are paid off even when there is no room for them, so no backlog bursts out
    // later. The fraction carries over to the next tick.
    for (; owed_ >= 1; --owed_) {
        if (std::ssize(particles_) < data_->maxParticles)
            emit();
    }
}

void ParticleSystem::drawSelf(DrawList& list, const DrawState& state) const
{
    for (const Particle& particle : particles_) {
        const SpriteFrame& frame = *data_->frame;
        const double spent = particle.age / particle.lifespan;
        // Variance can pick a size below zero, which would mirror the picture.
        const double width =
            std::max(std::lerp(particle.startSize, particle.finishSize, spent), 0.0);
        // Taking off the present position leaves the particle behind: born at 100 with offset 5,
        // it is drawn at -25 once the node stands at 130. The size is a width, so 16 on a frame 64
        // wide scales by 0.25.
        const Transform place = Transform::placed(
            particle.birthplace - position() + particle.offset,
            direction(std::lerp(particle.startRotation, particle.finishRotation, spent)),
            Vec2(width / frame.size.width));
        const double opacity = std::lerp(data_->startOpacity, data_->finishOpacity, spent) / opaque;
        // The shift makes the frame turn and scale about its centre. The colour and blending come
        // from the data, not from the node's own.
        list.addFrame(state.transform * place.shifted(-frame.size.center()), frame,
                      {mix(data_->startColor, data_->finishColor, spent), state.opacity * opacity,
                       data_->additive, state.grey});
    }
}

} // namespace engine
