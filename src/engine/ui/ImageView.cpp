/*
 * Draws frames fitted to a view's box, with a coloured fill behind them for panels and a partial
 * width for progress bars. Frames with caps are stretched as nine slices, while plain ones are
 * drawn as parts of the picture.
 */
#include "engine/ui/ImageView.h"

#include "engine/gfx/DrawList.h"

#include <algorithm>

namespace engine {

ImageView::ImageView(FramePtr frame)
{
    setFrame(std::move(frame));
}

void ImageView::setFrame(FramePtr frame)
{
    frame_ = std::move(frame);
    // Only a view without a size takes the frame's, so a size set earlier stays, and so does the
    // first frame's when another replaces it.
    if (frame_ && size() == Size{})
        setSize(frame_->size);
}

void ImageView::drawSelf(DrawList& list, const DrawState& state) const
{
    drawFrame(list, state, frame_);
}

void ImageView::drawFrame(DrawList& list, const DrawState& state, const FramePtr& frame) const
{
    if (!frame)
        return;
    if (frame->caps) {
        list.addNineSlice(state.transform, *frame, *frame->caps, bounds(), paint(state));
        return;
    }

    const Size whole = frame->size;
    // The smaller ratio keeps the proportions: a 100 by 50 frame in a 50 by 50 box gets 0.5 and is
    // drawn 50 by 25, centred.
    const double fit = std::min(size().width / whole.width, size().height / whole.height);
    list.addFramePart(state.transform, *frame, {0, 0, whole.width, whole.height},
                      Rect::around(size().center(), whole * fit), paint(state));
}

void Panel::setFill(Color color, double opacity)
{
    fill_ = color;
    fillOpacity_ = opacity;
}

void Panel::drawSelf(DrawList& list, const DrawState& state) const
{
    // The fill is added before the picture, with its own opacity scaled by the inherited one.
    if (fillOpacity_ > 0)
        list.addRect(state.transform, bounds(), {fill_, state.opacity * fillOpacity_ / opaque});
    ImageView::drawSelf(list, state);
}

void ProgressBar::setPercent(double percent)
{
    // Clamps to 0 to 100; NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
}

void ProgressBar::drawSelf(DrawList& list, const DrawState& state) const
{
    if (!frame())
        return;

    const SpriteFrame& fill = *frame();
    const double share = percent_ / 100;
    const Rect filled{0, 0, size().width * share, size().height};
    // A capped fill is laid out anew in the filled width, so its caps show at both ends.
    if (fill.caps) {
        list.addNineSlice(state.transform, fill, *fill.caps, filled, paint(state));
        return;
    }
    // A plain fill is uncovered, not squeezed: at 25 percent, the first quarter of the frame
    // covers the first quarter of the bar.
    list.addFramePart(state.transform, fill, {0, 0, fill.size.width * share, fill.size.height},
                      filled, paint(state));
}

} // namespace engine
