/*
 * Shows a speech bubble with the guide character over a dimmed screen and calls back on a tap. The
 * constructor builds the fixed parts and leaves them hidden, and the show methods then fill and
 * place them. The variant with a fighter runs the plain one first and overrides the label's place
 * and wrapping.
 */
#include "app/layers/guide/TextGuideLayer.h"

#include "app/layers/guide/GuideArt.h"
#include "app/sprites/Preview.h"
#include "config/Texts.h"

#include <utility>

namespace orbilune {

using namespace engine;

namespace {

constexpr double bubbleWidth = 556;
// Both margins together, so a size 556 wide wraps its text at 476.
constexpr double textMargins = 80;
constexpr double characterScale = 1.5;

} // namespace

TextGuideLayer::TextGuideLayer(Game& game) : Layer(game)
{
    const Display& display = game.display;
    addChild(guideArt::newDimming(display));
    bubble_ = &addChild(guideArt::newBubble(display));
    label_ = &bubble_->addChild(guideArt::newText(display, ""), 1);

    character_ = &bubble_->addChild(display.newArmature("res/guide/NewAnimation2.ExportJson"));
    character_->setScale(characterScale);
    character_->play(0);

    Label& hint = bubble_->addChild(guideArt::newText(display, GAME_GUIDE_TEXT::TEXT_10), 1);
    hint.setAnchor(anchors::bottomRight);
    hint.setPosition({510, 40});
    hint.setScale(0.7);
    hint.setColor(Display::COLOR_RED);
    // The plate is centred on the hint's box, so the hint must have its anchor, place and scale by
    // now.
    bubble_->addChild(display.newSprite("#guide_hintPlate.png", hint.boundingBox().center()));

    setName("guideText");
    setTouchListener({.ended = [this](const Touch&) {
        // The callback is taken out before it runs, so a second tap finds nothing to call. It may
        // also remove this very layer, as the one from Guide does, without destroying the function
        // that is running.
        if (const auto onTap = std::exchange(onTap_, {}))
            onTap();
    }});
    setVisible(false);
}

void TextGuideLayer::showTextGuideLayer(std::string_view text, Vec2 pos, Size size,
                                        std::function<void()> onTap)
{
    setVisible(true);
    bubble_->setPosition(pos);
    bubble_->setSize({bubbleWidth, size.height});

    label_->setText(text);
    label_->setPosition({bubbleWidth / 2, size.height / 2 + 5});
    label_->setWrapWidth(size.width - textMargins);

    // The corner lies 11 below the bubble's top edge, at 189 for a height of 200. The character's
    // centre offset is scaled by the same factor as the character.
    const Vec2 feetCorner{0, size.height - 11};
    character_->setPosition(feetCorner + character_->extent().center() * characterScale);
    // An empty callback leaves an earlier one in place.
    if (onTap)
        onTap_ = std::move(onTap);
}

void TextGuideLayer::showTextGuideLayerWithPlayer(std::string_view text, Vec2 pos, Size size,
                                                  std::function<void()> onTap)
{
    showTextGuideLayer(text, pos, size, std::move(onTap));
    // Must follow the plain call, which centres the label. The text moves to the right two thirds,
    // and a size 556 wide now wraps at about 290.
    label_->setPosition({bubbleWidth * 2 / 3, size.height / 2});
    label_->setWrapWidth(size.width * 2 / 3 - textMargins);

    // Each call adds another fighter, so a layer should be shown this way only once. Guide builds
    // a new layer every time.
    Node& fighter = bubble_->addChild(showPlayer(game_, 1), 1);
    fighter.setPosition({bubbleWidth / 4, size.height / 2 + 30});
    fighter.setScale(1.3);

    Sprite& hitPoint = fighter.addChild(game_.display.newSprite("#hongsequan.png", {0, -5}), 100);
    hitPoint.setColor({255, 100, 0});
    hitPoint.setScale(0.7);
}

} // namespace orbilune
