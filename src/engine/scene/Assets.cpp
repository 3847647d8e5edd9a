#include "engine/scene/Assets.h"

#include "engine/scene/ArmatureData.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

Assets::Assets(const Files& files, Log& log, std::string_view systemFontFile,
               AsyncDelivery delivery)
    : reader(files, log),
      textures(reader, delivery),
      frames(reader, textures),
      fonts(reader, textures, systemFontFile)
{}

std::shared_ptr<const ArmatureData> Assets::armature(std::string_view path)
{
    return cached(armatures_, path, [&] {
        return reader.load(path, [&](const std::string& text) {
            return std::make_shared<const ArmatureData>(parseArmature(text, frames));
        });
    });
}

std::shared_ptr<const ParticleData> Assets::particles(std::string_view path)
{
    return cached(particles_, path, [&] {
        return reader.load(path, [&](const std::string& xml) {
            return std::make_shared<const ParticleData>(parseParticles(xml, path, frames));
        });
    });
}

void Assets::removeArmature(std::string_view path)
{
    armatures_.erase(std::string(path));
}

void Assets::purge()
{
    purgeDue_ = false;
    // Each of these holds on to those after it.
    eraseUnused(animations);
    eraseUnused(armatures_);
    eraseUnused(particles_);
    fonts.purge();
    frames.purge();
    textures.purge();
}

void Assets::release()
{
    eraseUnused(animations);
    textures.purge(frames.release());
}

} // namespace engine
