/*
 * Tracks one finger from the moment it comes down to its release, and calls the handler if it ends
 * where the widget can still be reached. Whether touches are accepted is asked afresh each time,
 * so enabling or disabling needs no new listener.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/InputDispatcher.h"

namespace engine {

Widget::Widget(Size size) : Node(size)
{
    setAnchor(anchors::center);
}

void Widget::onTap(std::function<void()> handler)
{
    handler_ = std::move(handler);
    setTouchable(true);
}

void Widget::setTouchable(bool touchable)
{
    touchable_ = touchable;
    setTouchListener({
        .accepts = [this](Vec2 point) { return touchable_ && enabled_ && contains(point); },
        .began =
            [this](const Touch& touch) {
                // The first finger keeps the widget; follow and release ignore others until it is
                // gone.
                finger_ = finger_.value_or(touch.id);
                follow(touch);
            },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended =
            [this](const Touch& touch) {
                // While this finger was down, another may have opened a dialog over the widget.
                if (release(touch) && enabled_ && InputDispatcher::reaches(*this, touch.location))
                    tapped();
            },
        .cancelled = [this](const Touch& touch) { release(touch); },
    });
}

void Widget::tapped()
{
    // Called through a copy, since the handler may replace itself through onTap or destroy the
    // widget while it runs.
    if (const auto handler = handler_)
        handler();
}

bool Widget::contains(Vec2 point) const
{
    return bounds().grown(touchMargin_).contains(toLocal(point));
}

void Widget::follow(const Touch& touch)
{
    if (finger_ == touch.id)
        pressed_ = contains(touch.location);
}

bool Widget::release(const Touch& touch)
{
    if (finger_ != touch.id)
        return false;
    finger_.reset();
    pressed_ = false;
    return true;
}

} // namespace engine
