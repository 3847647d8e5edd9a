#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Pages side by side, each as large as the view. It always comes to rest on a whole page.
class PageView : public ScrollView {
public:
    PageView() : ScrollView(Axis::horizontal) {}

    /// Adds an empty page at the end and answers it.
    Node& addPage();
    int pageCount() const { return static_cast<int>(content().children().size()); }

    /// The page that is shown, or is being turned to; the first is 0.
    int currentPage() const { return current_; }

    /// Keeps to the pages that there are.
    void scrollToPage(int index);

    /// `listener` gets the new page when the view has settled on it.
    void onPageChanged(std::function<void(int)> listener) { listener_ = std::move(listener); }

protected:
    void onRelease(double from, double speed) override;
    void onResize() override;
    void onTick() override;

private:
    void setCurrent(int index);
    void arrangePages();

    int current_ = 0;
    int settled_ = 0;
    std::function<void(int)> listener_;
};

} // namespace engine
