/*
 * Shows the equipment collection as a book of pages with a title, page indicators and two arrows.
 * The constructor creates empty pages, and cells are added the first time a page is needed, either
 * because the book has turned to it or because it is sliding into view. changePage() keeps the
 * title, indicators and arrows in step with the page view.
 */
#include "app/layers/hangar/IllustrationsLayer.h"

#include "app/layers/hangar/CollectionCell.h"
#include "config/Layouts.h"
#include "config/Phrase.h"
#include "engine/scene/Actions.h"

#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::array<std::string_view, Illustrations::pageCount> titleFrames{
    "xwtaozhuang.png", "rytaozhuang.png", "fhtaozhuang.png"};
constexpr std::string_view litIndicator = "jititujianPic1.png";
constexpr std::string_view dimIndicator = "jititujianPic2.png";

constexpr int columns = equipmentCount / familySize;
constexpr int rows = itemsPerModel;

constexpr double bobDistance = 10;
constexpr Seconds bobTime = 0.3s;
constexpr Seconds closingTime = 0.05s;

// Tall cells are used only if all rows of them fit the page, which also keeps the gap between rows
// from being negative.
double cellHeightOn(const Node& page)
{
    const bool isRoomy = page.size().height >= rows * CollectionCell::tallHeight;
    return isRoomy ? CollectionCell::tallHeight : CollectionCell::shortHeight;
}

/// Where there is room between two cells of a column, shows that the upper advances to the lower.
void addAdvanceMark(Node& page, const Display& display, Vec2 position, double gap)
{
    std::unique_ptr<Sprite> mark = display.newSprite("#book_advance.png", position);
    // A mark taller than the gap would overlap the cells, so it is dropped.
    if (mark->size().height <= gap)
        page.addChild(std::move(mark));
}

} // namespace

Illustrations::Illustrations(Game& game)
    : Layer(game),
      layout_(addLayout(GAME_UI::N_TUJIAN_UI)),
      scrollView_(layout_.get<PageView>("pages")),
      titleImg_(layout_.get<ImageView>("setTitle")),
      leftBtn_(layout_.get<Widget>("previousPage")),
      rightBtn_(layout_.get<Widget>("nextPage"))
{
    wireArrow(leftBtn_, -1);
    wireArrow(rightBtn_, 1);
    layout_.get<Widget>("closeBook").onTap([this] { close(); });
    scrollView_.onPageChanged([this](int) { changePage(); });
    // The pages and indicators must be in their arrays before changePage() uses them.
    loadData();
    changePage();
    setUpdate([this] { loadPagesInView(); });
}

void Illustrations::loadData()
{
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = &scrollView_.addPage();
        mindicators_[i] = &layout_.get<ImageView>(fill("indicator%d", i + 1));
    }
}

void Illustrations::loadPageData(int number)
{
    // Page numbers start at 1. A number of 0 turns into a huge unsigned index, so the one
    // comparison rejects numbers on both sides of the range.
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= pages_.size() || isLoaded_[index])
        return;
    isLoaded_[index] = true;

    Node& page = *pages_[index];
    const double height = cellHeightOn(page);
    // The height left over is shared among the gaps between rows: 4 rows of 110 on a page 500 high
    // leave 60, or 20 for each of 3 gaps.
    const double gap = (page.size().height - rows * height) / (rows - 1);
    for (int row = 0; row < rows; ++row) {
        // Heights are measured from the bottom, so row 0 starts at the page's full height and
        // later rows lie lower.
        const double top = page.size().height - row * (height + gap);
        for (int column = 0; column < columns; ++column) {
            // A column stays within one family, and each page continues it by `rows` ids. On page
            // 2, column 1 starts at familySize + rows + 1.
            const int id = column * familySize + (number - 1) * rows + row + 1;
            const double x = (column + 0.5) * page.size().width / columns;
            Node& cell = page.add<CollectionCell>(game_, id, height);
            cell.setAnchor(anchors::top);
            cell.setPosition({x, top});
            // The cell hangs from `top`, so the gap above it is centered half a gap higher. Row 0
            // has no cell above it to advance from.
            if (row > 0)
                addAdvanceMark(page, game_.display, {x, top + gap / 2}, gap);
        }
    }
}

/// A page slides into view before the book has turned to it.
void Illustrations::loadPagesInView()
{
    const double pageWidth = std::max(scrollView_.viewLength(), 1.0);
    // Rounding up picks the page entering on the far side: an offset of 1.25 pages gives number 3,
    // while exactly 1 gives number 2. The lower bound on the width avoids dividing by zero.
    loadPageData(static_cast<int>(std::ceil(scrollView_.offset() / pageWidth)) + 1);
}

void Illustrations::changePage()
{
    // The page view counts from 0 and page_ from 1; titles and indicators use the former, loading
    // and the arrows the latter.
    const auto shown = static_cast<std::size_t>(scrollView_.currentPage());
    page_ = scrollView_.currentPage() + 1;
    loadPageData(page_);

    const Display& display = game_.display;
    titleImg_.setFrame(display.newSpriteFrame(titleFrames[shown]));
    for (std::size_t i = 0; i < mindicators_.size(); ++i)
        mindicators_[i]->setFrame(display.newSpriteFrame(i == shown ? litIndicator : dimIndicator));
    // Hiding the arrow at either end keeps its step from asking for a page outside the book.
    leftBtn_.setVisible(page_ > 1);
    rightBtn_.setVisible(page_ < pageCount);
}

void Illustrations::wireArrow(Widget& arrow, int step)
{
    onPress(arrow, [this, step] { scrollView_.scrollToPage(scrollView_.currentPage() + step); });
    // The sign is reversed, so the arrow with step 1 bobs by -10 and the one with step -1 by 10.
    arrow.runAction(bob(bobTime, {-step * bobDistance, 0}));
}

void Illustrations::close()
{
    after(closingTime, [this] {
        // The content node is looked up when the delay ends and may be absent; the book is removed
        // either way.
        if (Node* content = game_.scene().childByTag(hub::contentTag))
            content->setVisible(true);
        removeFromParent();
    });
}

} // namespace orbilune
