#pragma once

#include "app/Layer.h"

namespace orbilune {

/// Dims the screen and lets the guide character say something. It swallows every touch, and the
/// first tap calls back. It is hidden until shown; screens show it through `Guide`.
class TextGuideLayer : public Layer {
public:
    explicit TextGuideLayer(Game& game);

    /// The bubble is always as wide; the width of `size` only decides where the text wraps.
    void showTextGuideLayer(std::string_view text, engine::Vec2 pos, engine::Size size,
                            std::function<void()> onTap);

    /// With a fighter, its hit point marked, in the bubble's left third.
    void showTextGuideLayerWithPlayer(std::string_view text, engine::Vec2 pos, engine::Size size,
                                      std::function<void()> onTap);

    void setText(std::string_view text) { label_->setText(text); }

private:
    engine::Node* bubble_;
    engine::Label* label_;
    engine::Armature* character_;
    std::function<void()> onTap_;
};

} // namespace orbilune
