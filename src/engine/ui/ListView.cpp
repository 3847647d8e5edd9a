/*
 * Stacks rows by their heights alone and builds their nodes late. Adding rows records heights and
 * builders; restack works out the tops and then sets the content length, which leads through the
 * base class to onScroll. That builds or shows the rows in view and hides those that have left it,
 * so the tops must be right before the length is set.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

void ListView::setSpacing(double spacing)
{
    spacing_ = spacing;
    restack(0);
}

void ListView::addRow(double height, RowBuilder build)
{
    // Wrapped to take an item it ignores, so that single rows and groups share one list of
    // builders.
    builders_.push_back([build = std::move(build)](std::size_t) { return build(); });
    append({.height = height, .builder = builders_.size() - 1});
}

void ListView::addRows(std::size_t count, double height, ItemRowBuilder build)
{
    if (count == 0)
        return;

    builders_.push_back(std::move(build));
    const std::size_t first = rows_.size();
    rows_.reserve(first + count);
    for (std::size_t item = 0; item < count; ++item)
        rows_.push_back({.height = height, .builder = builders_.size() - 1, .item = item});
    restack(first);
}

void ListView::append(Row row)
{
    rows_.push_back(std::move(row));
    restack(rows_.size() - 1);
}

void ListView::clearRows()
{
    content().removeAllChildren();
    rows_.clear();
    builders_.clear();
    firstShown_ = endShown_ = 0;
    restack(0);
}

Node& ListView::row(std::size_t index)
{
    Row& entry = rows_.at(index);
    if (!entry.node) {
        // A row that was given ready made has no builder to call, so an empty node takes its
        // place.
        Node& made = entry.builder == readyMade
                         ? content().add()
                         : content().addChild(builders_[entry.builder](entry.item));
        entry.node = made;
        place(index);
        return made;
    }
    return *entry.node;
}

void ListView::reveal(std::size_t index)
{
    const Row& entry = rows_.at(index);
    // With a view of 100 at offset 0, a row of 40 at 150 scrolls to 90. The outer minimum lets the
    // top win when the row is taller than the view.
    jumpTo(std::min(std::max(offset(), entry.top + entry.height - viewLength()), entry.top));
}

void ListView::restack(std::size_t first)
{
    // Spacing lies between rows and not after the last: two rows of 40 with a spacing of 10 get
    // tops 0 and 50, and a length of 90.
    for (std::size_t i = first; i < rows_.size(); ++i)
        rows_[i].top = i == 0 ? 0 : rows_[i - 1].top + rows_[i - 1].height + spacing_;
    setContentLength(rows_.empty() ? 0 : rows_.back().top + rows_.back().height);
}

void ListView::onScroll()
{
    // Rows are stacked downwards, so both their tops and their bottoms only grow.
    const auto first = std::ranges::partition_point(
        rows_, [this](const Row& entry) { return entry.top + entry.height <= offset(); });
    const auto end = std::ranges::partition_point(first, rows_.end(), [this](const Row& entry) {
        return entry.top < offset() + viewLength();
    });

    // The range dates from the last scroll and may reach past the rows there are now.
    const std::size_t wasFirst = std::min(firstShown_, rows_.size());
    const std::size_t wasEnd = std::min(endShown_, rows_.size());
    firstShown_ = static_cast<std::size_t>(first - rows_.begin());
    endShown_ = static_cast<std::size_t>(end - rows_.begin());
    for (std::size_t i = wasFirst; i < wasEnd; ++i) {
        if (rows_[i].node && (i < firstShown_ || i >= endShown_))
            rows_[i].node->setVisible(false);
    }
    for (std::size_t i = firstShown_; i < endShown_; ++i) {
        // Even a row already in view is placed again, since positions count from the content's
        // bottom and shift when its length changes.
        if (rows_[i].node)
            place(i);
        else
            row(i);
    }
}

void ListView::place(std::size_t index)
{
    const Row& entry = rows_[index];
    Node& node = *entry.node;
    node.setVisible(index >= firstShown_ && index < endShown_);
    node.setAnchor(anchors::center);
    node.setPosition(
        {content().size().width / 2, content().size().height - entry.top - entry.height / 2});
}

} // namespace engine
