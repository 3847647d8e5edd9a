#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Rows from the top down, each centred. A row given as a function is built when it first comes
/// into view, so a list of any length opens at once.
class ListView : public ScrollView {
public:
    using RowBuilder = std::function<std::unique_ptr<Node>()>;
    /// Builds the row of one item, given its place among the items that were added with it.
    using ItemRowBuilder = std::function<std::unique_ptr<Node>(std::size_t item)>;

    void setSpacing(double spacing);

    void addRow(double height, RowBuilder build);

    /// A row for each of `count` items, all of one height. It costs the same whatever the count,
    /// but for a few bytes a row.
    void addRows(std::size_t count, double height, ItemRowBuilder build);

    template <class T>
    T& addRow(std::unique_ptr<T> row)
    {
        T& added = content().addChild(std::move(row));
        append({.height = added.size().height, .node = added});
        return added;
    }

    void clearRows();
    std::size_t rowCount() const { return rows_.size(); }

    /// Builds the row if it has not been built.
    Node& row(std::size_t index);

    /// Scrolls as little as shows the whole of a row.
    void reveal(std::size_t index);

protected:
    void onScroll() override;

private:
    /// Of a row that was given already made.
    static constexpr std::size_t readyMade = -1;

    struct Row {
        double height;
        std::size_t builder = readyMade; ///< Of `builders_`.
        std::size_t item = 0;
        Handle<Node> node;
        double top = 0; ///< From the top of the content.
    };

    void append(Row row);
    void restack(std::size_t first);
    /// Puts a built row in its place, if it is in view, and hides it if not.
    void place(std::size_t index);

    std::vector<Row> rows_;
    std::vector<ItemRowBuilder> builders_;
    double spacing_ = 0;
    /// The rows in view at the last scroll, so that a scroll visits only those and the new ones.
    std::size_t firstShown_ = 0;
    std::size_t endShown_ = 0;
};

} // namespace engine
