#pragma once

#include "engine/gfx/FrameCache.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Assets;
class Log;
class ParticleSystem;
} // namespace engine

namespace orbilune {

/// The visible area, and the makers of what is shown in it. Whatever is missing is reported, and
/// the caller gets something empty that it can use as usual.
class Display {
public:
    static constexpr engine::Color COLOR_WHITE{255, 255, 255};
    static constexpr engine::Color COLOR_BLACK{0, 0, 0};
    static constexpr engine::Color COLOR_RED{255, 0, 0};
    static constexpr engine::Color COLOR_GREEN{0, 255, 0};
    static constexpr engine::Color COLOR_BLUE{0, 0, 255};

    Display(engine::Size visibleSize, engine::Assets& assets, engine::Log& log);

    const engine::Size size;
    const double width;
    const double height;
    const double cx;
    const double cy;

    engine::Vec2 center() const { return {cx, cy}; }

    /// Scenes and layers cover the visible area; a plain node has no size.
    std::unique_ptr<engine::Node> newScene() const;
    std::unique_ptr<engine::Node> newLayer() const;
    static std::unique_ptr<engine::Node> newNode();
    std::unique_ptr<engine::ColorLayer> newColorLayer(engine::Color color, double opacity,
                                                      std::optional<engine::Size> area = {}) const;

    /// A source that begins with "#" names a frame of the loaded sheets; any other an image file.
    std::unique_ptr<engine::Sprite> newSprite(std::string_view source = {},
                                              engine::Vec2 position = {0, 0}) const;
    static std::unique_ptr<engine::Sprite> newSprite(engine::FramePtr frame,
                                                     engine::Vec2 position = {0, 0});
    /// A frame that is in none of the loaded sheets is reported, and shown as a plain box.
    engine::FramePtr newSpriteFrame(std::string_view name) const;
    /// The same, or nothing when no loaded sheet has it.
    engine::FramePtr findSpriteFrame(std::string_view name) const;
    /// The whole of an image file; one that cannot be loaded is reported, and shown as a plain box.
    engine::FramePtr imageFrame(std::string_view file) const;

    /// The frames named `pattern` with 1 to `count` in the place of its "{}".
    engine::AnimationPtr newAnimation(std::string_view pattern, int count,
                                      engine::Seconds frameTime) const;

    /// The animation that is cached under `name`, which is made as above when there is none.
    engine::AnimationPtr cachedAnimation(std::string_view name, std::string_view pattern, int count,
                                         engine::Seconds frameTime) const;

    /// In the system font, "arial".
    std::unique_ptr<engine::Label> newLabel(std::string_view text, int fontSize) const;
    std::unique_ptr<engine::Label> newBitmapLabel(std::string_view text,
                                                  std::string_view font) const;

    /// An armature that cannot be loaded is reported, and shows a plain box of `standInSize`.
    std::unique_ptr<engine::Armature> newArmature(std::string_view file,
                                                  engine::Size standInSize = {160, 160}) const;
    std::unique_ptr<engine::ParticleSystem> newParticles(std::string_view file) const;

    /// Without `texture` the frames are cut from the texture that the list names.
    void addSpriteFramesWithFile(std::string_view list, std::string_view texture = {}) const;
    void removeSpriteFramesWithFile(std::string_view list) const;
    /// Loads a sheet for as long as the hold lives.
    [[nodiscard]] engine::SheetHold holdSpriteFramesWithFile(std::string_view list,
                                                             std::string_view texture = {}) const;

private:
    void echoError(std::string_view problem, std::string_view subject) const;
    /// `frame`, or else the plain box, with `problem` reported.
    engine::FramePtr orStandIn(engine::FramePtr frame, std::string_view problem,
                               std::string_view subject) const;

    engine::Assets& assets_;
    engine::Log& log_;
};

} // namespace orbilune
