#include "app/Display.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ParticleSystem.h"

namespace orbilune {

using namespace engine;

// Members are initialised in the order of their declaration, so size must stay ahead of width and
// height, and these ahead of cx and cy. An area of 540 by 960 gives a centre of 270, 480.
Display::Display(Size visibleSize, Assets& assets, Log& log)
    : size(visibleSize),
      width(size.width),
      height(size.height),
      cx(width / 2),
      cy(height / 2),
      assets_(assets),
      log_(log)
{}

std::unique_ptr<Node> Display::newScene() const
{
    return newLayer();
}

std::unique_ptr<Node> Display::newLayer() const
{
    return std::make_unique<Node>(size);
}

std::unique_ptr<Node> Display::newNode()
{
    return std::make_unique<Node>();
}

std::unique_ptr<ColorLayer> Display::newColorLayer(Color color, double opacity,
                                                   std::optional<Size> area) const
{
    return std::make_unique<ColorLayer>(color, opacity, area.value_or(size));
}

// An empty source gives a sprite without a frame and logs nothing. "#ship.png" looks for
// "ship.png" in the loaded sheets, and "ship.png" is read as an image file.
std::unique_ptr<Sprite> Display::newSprite(std::string_view source, Vec2 position) const
{
    if (source.empty())
        return newSprite(FramePtr{}, position);
    if (source.starts_with('#'))
        return newSprite(newSpriteFrame(source.substr(1)), position);

    return newSprite(imageFrame(source), position);
}

std::unique_ptr<Sprite> Display::newSprite(FramePtr frame, Vec2 position)
{
    auto sprite = std::make_unique<Sprite>(std::move(frame));
    sprite->setPosition(position);
    return sprite;
}

FramePtr Display::findSpriteFrame(std::string_view name) const
{
    return assets_.frames.find(name);
}

FramePtr Display::newSpriteFrame(std::string_view name) const
{
    return orStandIn(assets_.frames.find(name), "display.newSpriteFrame() - invalid frameName",
                     name);
}

FramePtr Display::imageFrame(std::string_view file) const
{
    return orStandIn(assets_.frames.image(file),
                     "display.newSprite() - create sprite failure, filename", file);
}

// Reports each time a frame is null, so a missing picture asked for repeatedly is logged
// repeatedly.
FramePtr Display::orStandIn(FramePtr frame, std::string_view problem,
                            std::string_view subject) const
{
    if (frame)
        return frame;
    echoError(problem, subject);
    return assets_.frames.standIn();
}

AnimationPtr Display::newAnimation(std::string_view pattern, int count, Seconds frameTime) const
{
    auto animation = std::make_shared<Animation>();
    animation->frameTime = frameTime;
    // The pattern is known only at run time, so fmt cannot check it when compiling, and a
    // malformed one throws here.
    for (int number = 1; number <= count; ++number)
        animation->frames.push_back(newSpriteFrame(fmt::format(fmt::runtime(pattern), number)));
    return animation;
}

AnimationPtr Display::cachedAnimation(std::string_view name, std::string_view pattern, int count,
                                      Seconds frameTime) const
{
    // The maker runs only when the name is not cached. On a hit the pattern, count and frame time
    // are ignored, so different animations need different names.
    return cached(assets_.animations, name,
                  [&] { return newAnimation(pattern, count, frameTime); });
}

std::unique_ptr<Label> Display::newLabel(std::string_view text, int fontSize) const
{
    return std::make_unique<Label>(assets_.fonts.system(fontSize), text);
}

std::unique_ptr<Label> Display::newBitmapLabel(std::string_view text, std::string_view font) const
{
    return std::make_unique<Label>(assets_.fonts.bitmap(font), text);
}

std::unique_ptr<Armature> Display::newArmature(std::string_view file, Size standInSize) const
{
    return std::make_unique<Armature>(assets_.armature(file), assets_.frames.standIn(standInSize));
}

std::unique_ptr<ParticleSystem> Display::newParticles(std::string_view file) const
{
    return std::make_unique<ParticleSystem>(assets_.particles(file));
}

void Display::addSpriteFramesWithFile(std::string_view list, std::string_view texture) const
{
    assets_.frames.addSheet(list, texture);
}

SheetHold Display::holdSpriteFramesWithFile(std::string_view list, std::string_view texture) const
{
    return assets_.frames.hold(list, texture);
}

void Display::removeSpriteFramesWithFile(std::string_view list) const
{
    assets_.frames.removeSheet(list);
}

void Display::echoError(std::string_view problem, std::string_view subject) const
{
    log_.error("{} {}", problem, subject);
}

} // namespace orbilune
