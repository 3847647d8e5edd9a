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
    append({height, std::move(build)});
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
    restack(0);
}

Node& ListView::row(std::size_t index)
{
    Row& entry = rows_.at(index);
    if (!entry.node) {
        Node& built = entry.build ? content().addChild(entry.build()) : content().add();
        entry.node = built;
        return built;
    }
    return *entry.node;
}

void ListView::reveal(std::size_t index)
{
    const Row& entry = rows_.at(index);
    jumpTo(std::min(std::max(offset(), entry.top + entry.height - viewLength()), entry.top));
}

void ListView::restack(std::size_t first)
{
    for (std::size_t i = first; i < rows_.size(); ++i)
        rows_[i].top = i == 0 ? 0 : rows_[i - 1].top + rows_[i - 1].height + spacing_;
    setContentLength(rows_.empty() ? 0 : rows_.back().top + rows_.back().height);
}

void ListView::onScroll()
{
    const Size area = content().size();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& entry = rows_[i];
        if (entry.top + entry.height <= offset() || entry.top >= offset() + viewLength()) {
            if (entry.node)
                entry.node->setVisible(false);
            continue;
        }

        Node& node = row(i);
        node.setVisible(true);
        node.setAnchor(anchors::center);
        node.setPosition({area.width / 2, area.height - entry.top - entry.height / 2});
    }
}

} // namespace engine
