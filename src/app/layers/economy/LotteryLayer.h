#pragma once

#include "app/Layer.h"
#include "app/layers/guide/Guide.h"

namespace orbilune {

/// The lottery, a content layer. It makes one draw, and after the reveal is replaced by a new one.
class LotteryLayer : public Layer {
public:
    explicit LotteryLayer(Game& game);

protected:
    void onExit() override;

private:
    bool isFirstDraw() const;
    void showPrice();
    void explore();
    void leaveWalkthroughStep();
    void drawOnce();

    engine::Layout& layout_;
    Guide& guide_;
    engine::Handle<engine::Node> offer_; ///< The not-enough-diamonds dialog, which is the scene's.
    bool hasDrawn_ = false;
    bool isRebuilding_ = false;
};

} // namespace orbilune
