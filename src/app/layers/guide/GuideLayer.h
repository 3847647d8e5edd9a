#pragma once

#include "app/Layer.h"

namespace orbilune {

/// A bubble beside a pointer's hole.
struct GuideTip {
    enum class Side { left, right, top, bottom };

    Side dir = Side::top;
    double offset = 0; ///< The gap between the hole and the bubble.
    std::string_view text;
};

/// Dims the screen but for a hole, at which an arrow points. Only touches that begin in the hole
/// reach what lies beneath. It is hidden until shown; screens show it through `Guide`.
class GuideLayer : public Layer {
public:
    explicit GuideLayer(Game& game);

    static std::unique_ptr<GuideLayer> create(Game& game);

    /// The hole is centred on `pos`.
    void showGuideLayer(engine::Vec2 pos, engine::Size size,
                        const std::optional<GuideTip>& tip = {});

    /// The frame, the arrow and the latest tip go along.
    void moveHole(const engine::Rect& hole);

private:
    /// Whether the overlay takes the touch.
    bool onTouchBegan(engine::Vec2 location) const;
    void addTip(const GuideTip& tip);
    void placeTip();

    engine::Rect hole_;
    engine::Node* stencil_;
    engine::Node* kuangSprite_;
    engine::Node* arrowBase_; ///< Carries the arrow along without upsetting its bobbing.
    engine::Handle<engine::Node> bubble_;
    GuideTip tip_;
};

} // namespace orbilune
