#pragma once

#include "engine/gfx/Font.h"
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace engine {

struct ArmatureData;
struct ParticleData;

/// Everything that has been loaded to be shown.
class Assets {
public:
    Assets(const Files& files, Log& log, std::string_view systemFontFile, AsyncDelivery delivery);

    ResourceReader reader;
    TextureCache textures;
    FrameCache frames;
    FontCache fonts;
    ByName<AnimationPtr> animations;

    /// Each reads its file the first time, and answers nothing when it cannot be loaded.
    std::shared_ptr<const ArmatureData> armature(std::string_view path);
    std::shared_ptr<const ParticleData> particles(std::string_view path);

    /// Decodes the pictures of the armature `path` on background threads, and calls `done` from
    /// the textures' `deliver` once they are all loaded, so that `armature` then waits for no
    /// picture. Where the file cannot be read, `done` is called at once, and `armature` reports it.
    void loadArmatureAsync(std::string_view path, std::function<void()> done);

    /// Armatures that are on the screen keep their data.
    void removeArmature(std::string_view path);

    /// Forgets all that no node uses and no hold keeps.
    void purge();

    /// Asks for a purge once the removed nodes are destroyed, such as when a screen goes whose
    /// sheets were added rather than held.
    void purgeSoon() { purgeDue_ = true; }
    bool purgeDue() const { return purgeDue_; }

    /// Forgets the pictures that no node shows and no hold keeps, once a hold has gone, so that a
    /// screen's pictures go with it. Call it after the removed nodes are destroyed.
    void release();

private:
    ByName<std::shared_ptr<const ArmatureData>> armatures_;
    ByName<std::shared_ptr<const ParticleData>> particles_;
    bool purgeDue_ = false;
};

} // namespace engine
