/*
 * Turns touches into an offset along one axis and moves the content to match. A finger that comes
 * down is only remembered; once it has gone far enough, follow moves the content, and letting go
 * hands the speed to onRelease. On each tick a held finger comes first, then a glide to a target,
 * then coasting. Every change of the offset goes through place, which tells onScroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Distances are in units, speeds in units a tick, and factors apply once a tick.
constexpr double dragThreshold = 12;
constexpr double overdragShare = 0.35;
constexpr double speedSmoothing = 0.35;
constexpr double topSpeed = 90;
constexpr double restingSpeed = 0.2;
constexpr double catchingSpeed = 3; ///< A touch on content this fast stops it and presses nothing.
constexpr double friction = 0.96;
constexpr double frictionPastEnd = 0.55;
constexpr double glideShare = 0.2;

constexpr double thumbWidth = 3;
constexpr double shortestThumb = 32;
constexpr Color thumbColor{137, 228, 255};
constexpr double thumbOpacity = 0.45;

} // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), content_(add())
{
    setAnchor(anchors::center);
    setClipsChildren(true);
    enableOnTick();
    setTouchListener({
        .began = [this](const Touch& touch) { grab(touch); },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch& touch) { release(touch); },
        .takesOver = [this](const Touch& touch) { return startsMoving(touch); },
    });
}

void ScrollView::setContentLength(double length)
{
    contentLength_ = length;
    content_.setSize(axis_ == Axis::vertical ? Size{size().width, length}
                                             : Size{length, size().height});
    // Placed even if the offset stays, because a vertical content's position depends on its
    // length. Content that shrank is pulled back to its new end.
    place(withinEnds(offset_));
}

void ScrollView::onResize()
{
    setContentLength(contentLength_);
}

void ScrollView::jumpTo(double offset)
{
    speed_ = 0;
    target_.reset();
    place(withinEnds(offset));
}

void ScrollView::glideTo(double offset)
{
    speed_ = 0;
    target_ = offset;
}

double ScrollView::along(const Touch& touch) const
{
    const Vec2 point = toLocal(touch.location);
    // Grows as the finger moves up or left, the ways that raise the offset.
    return axis_ == Axis::vertical ? point.y : -point.x;
}

double ScrollView::maxOffset() const
{
    return std::max(contentLength_ - viewLength(), 0.0);
}

double ScrollView::withinEnds(double offset) const
{
    return std::clamp(offset, 0.0, maxOffset());
}

void ScrollView::grab(const Touch& touch)
{
    // One finger drags at a time; a second is ignored until the first is released.
    if (drag_ || !draggable_)
        return;
    drag_ = {touch.id, along(touch), offset_, std::abs(speed_) > catchingSpeed};
    speed_ = 0;
    lastTickOffset_ = offset_;
}

bool ScrollView::startsMoving(const Touch& touch)
{
    if (!drag_ || drag_->finger != touch.id)
        return false;

    const double distance = along(touch) - drag_->start;
    if (!drag_->moving && std::abs(distance) > dragThreshold) {
        // Moves the start by the threshold so that the content does not jump: a finger that has
        // gone 15 moves it by 3.
        drag_->start += std::copysign(dragThreshold, distance);
        drag_->moving = true;
    }
    return drag_->moving;
}

void ScrollView::follow(const Touch& touch)
{
    if (!startsMoving(touch))
        return;
    // Only a real drag drops the target; after a mere touch the glide goes on.
    target_.reset();
    const double wanted = drag_->startOffset + along(touch) - drag_->start;
    // Past an end the content follows at a reduced share: pulled 100 too far, it moves 35.
    place(std::lerp(withinEnds(wanted), wanted, overdragShare));
}

void ScrollView::release(const Touch& touch)
{
    if (!drag_ || drag_->finger != touch.id)
        return;
    const Drag ended = *drag_;
    // Cleared first, so that onRelease runs with no drag under way.
    drag_.reset();
    if (ended.moving)
        onRelease(ended.startOffset, speed_);
}

void ScrollView::onTick()
{
    if (drag_) {
        const double moved = std::clamp(offset_ - lastTickOffset_, -topSpeed, topSpeed);
        // A finger held still bleeds the speed off before it lets go: 10 becomes 6.5 after one
        // tick, then about 4.2.
        speed_ = std::lerp(speed_, moved, speedSmoothing);
        lastTickOffset_ = offset_;
    } else if (target_) {
        const double target = withinEnds(*target_);
        const bool arrives = std::abs(target - offset_) < 0.5;
        if (arrives)
            target_.reset();
        place(arrives ? target : std::lerp(offset_, target, glideShare));
    } else {
        coast();
    }
}

void ScrollView::coast()
{
    const bool pastEnd = offset_ != withinEnds(offset_);
    speed_ *= pastEnd ? frictionPastEnd : friction;
    if (std::abs(speed_) >= restingSpeed)
        place(offset_ + speed_);
    else if (pastEnd)
        glideTo(offset_);
}

void ScrollView::place(double offset)
{
    offset_ = offset;
    // With a view of 100 and content of 300, y runs from -200 at offset 0 to 0 at the far end.
    content_.setPosition(axis_ == Axis::vertical ? Vec2{0, size().height - contentLength_ + offset}
                                                 : Vec2{-offset, 0});
    onScroll();
}

void ScrollView::drawContents(DrawList& list, const DrawState& state) const
{
    Node::drawContents(list, state);
    if (axis_ != Axis::vertical || maxOffset() <= 0)
        return;

    const double view = viewLength();
    // A view of 400 on content of 1600 gets a thumb of 100. The return above keeps both divisions
    // from a zero divisor.
    const double thumb = std::max(view * view / contentLength_, shortestThumb);
    const double below = (view - thumb) * (1 - offset_ / maxOffset());
    list.addRect(state.transform, {size().width - thumbWidth, below, thumbWidth, thumb},
                 {thumbColor, state.opacity * thumbOpacity});
}

} // namespace engine
