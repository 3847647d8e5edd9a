#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a frame. A frame with caps is stretched over the box; any other is scaled to
/// fit it and keeps its shape.
class ImageView : public Widget {
public:
    /// Takes the frame's size.
    explicit ImageView(FramePtr frame = nullptr);

    const FramePtr& frame() const { return frame_; }

    /// Keeps the widget's size, unless it has none yet.
    void setFrame(FramePtr frame);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;
    void drawFrame(DrawList& list, const DrawState& state, const FramePtr& frame) const;

private:
    FramePtr frame_;
};

/// A widget that groups others, over a frame or a flat colour if it is given one. A touchable panel
/// that covers the screen is modal: nothing beneath it can be touched.
class Panel : public ImageView {
public:
    void setFill(Color color, double opacity);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    Color fill_;
    double fillOpacity_ = 0;
};

/// Shows so many percent of its frame, from the left.
class ProgressBar : public ImageView {
public:
    using ImageView::ImageView;

    double percent() const { return percent_; }

    /// Held to 0 to 100.
    void setPercent(double percent);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    double percent_ = 100;
};

} // namespace engine
