#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A drag turns the page when, with a few ticks of its speed added, it passes this share of it.
constexpr double turningShare = 0.25;
constexpr double flickTicks = 12;

/// The last units of a glide take long and can hardly be seen.
constexpr double settledWithin = 8;

} // namespace

Node& PageView::addPage()
{
    Node& page = content().add();
    arrangePages();
    return page;
}

void PageView::arrangePages()
{
    double left = 0;
    for (Node* page : content().children()) {
        page->setSize(size());
        page->setPosition({left, 0});
        left += size().width;
    }
    setContentLength(left);
    jumpTo(current_ * size().width);
}

void PageView::onResize()
{
    arrangePages();
}

void PageView::onTick()
{
    ScrollView::onTick();
    if (settled_ == current_ || std::abs(offset() - current_ * size().width) > settledWithin)
        return;
    settled_ = current_;
    if (listener_)
        listener_(settled_);
}

void PageView::setCurrent(int index)
{
    current_ = std::max(std::min(index, pageCount() - 1), 0);
}

void PageView::scrollToPage(int index)
{
    setCurrent(index);
    glideTo(current_ * size().width);
}

void PageView::onRelease(double from, double speed)
{
    const double pull = offset() - from + speed * flickTicks;
    const double threshold = turningShare * size().width;
    scrollToPage(current_ + (pull > threshold ? 1 : pull < -threshold ? -1 : 0));
}

} // namespace engine
