/*
 * Hands out armatures and particle data through caches keyed by path, and lets go of what is no
 * longer used. Loading an armature ahead of time only fetches the pictures of its sheets; the
 * armature itself is parsed when `armature` is called. Both kinds of data find their frames
 * through the shared `frames`.
 */
#include "engine/scene/Assets.h"

#include "engine/scene/ArmatureData.h"
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace engine {

// Members are built in the order the class declares them, so `reader`, `textures` and `frames`
// must be declared before those that take them.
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

void Assets::loadArmatureAsync(std::string_view path, std::function<void()> done)
{
    std::vector<std::string> pictures;
    // An armature that is in the cache, even as a null one, needs no pictures.
    if (!armatures_.contains(path)) {
        const auto sheets = reader.load(
            path, [](const std::string& text) { return std::optional(armatureSheets(text)); });
        // Kept as `armature` keeps it, so that the loss is reported once.
        if (!sheets)
            armatures_.emplace(path, nullptr);
        for (const std::string& sheet : sheets.value_or(std::vector<std::string>{}))
            std::ranges::move(frames.texturesOf(sheet), std::back_inserter(pictures));
    }
    // Here `done` runs before this call returns. With pictures to load, it goes along with the
    // last of them.
    if (pictures.empty()) {
        done();
        return;
    }
    // The loads are delivered in the order asked, so the last one's answer comes after them all.
    const std::string last = std::move(pictures.back());
    // Taken off so that it is not asked for twice. Of pictures a, b and c, only c carries `done`.
    pictures.pop_back();
    for (const std::string& picture : pictures)
        textures.loadAsync(picture, [] {});
    textures.loadAsync(last, std::move(done));
}

void Assets::removeArmature(std::string_view path)
{
    // Drops the cache's share only; whoever still holds the armature keeps it.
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
    // Unlike `purge`, this leaves the armatures and particles cached. Animations go first, since
    // they hold on to frames.
    eraseUnused(animations);
    textures.purge(frames.release());
}

} // namespace engine
