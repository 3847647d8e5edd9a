#pragma once

#include "app/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"

#include <array>

namespace orbilune {

/// The collection book: a page for each art model, a column for each family. Whoever opens it hides
/// the scene's content, which the book shows again when it is closed.
class Illustrations : public Layer {
public:
    static constexpr int pageCount = familySize / itemsPerModel;

    explicit Illustrations(Game& game);

private:
    void loadData();
    /// Pages are numbered from 1. One that has been built is left as it is.
    void loadPageData(int number);
    void loadPagesInView();
    void changePage();
    void wireArrow(engine::Widget& arrow, int step);
    void close();

    engine::Layout& layout_;
    engine::PageView& scrollView_;
    engine::ImageView& titleImg_;
    engine::Widget& leftBtn_;
    engine::Widget& rightBtn_;
    std::array<engine::ImageView*, pageCount> mindicators_{};
    std::array<engine::Node*, pageCount> pages_{};
    std::array<bool, pageCount> isLoaded_{};
    int page_ = 1;
};

namespace IllustrationsLayer {

inline std::unique_ptr<Illustrations> create(Game& game)
{
    return std::make_unique<Illustrations>(game);
}

} // namespace IllustrationsLayer
} // namespace orbilune
