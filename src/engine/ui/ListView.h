#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Rows from the top down, each centred. A row given as a function is built when it first comes
/// into view, so a list of any length opens at once.
class ListView : public ScrollView {
public:
    using RowBuilder = std::function<std::unique_ptr<Node>()>;

    void setSpacing(double spacing);

    void addRow(double height, RowBuilder build);

    template <class T>
    T& addRow(std::unique_ptr<T> row)
    {
        T& added = content().addChild(std::move(row));
        append({added.size().height, {}, added});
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
    struct Row {
        double height;
        RowBuilder build;
        Handle<Node> node;
        double top = 0; ///< From the top of the content.
    };

    void append(Row row);
    void restack(std::size_t first);
    /// Puts a built row in its place, if it is in view, and hides it if not.
    void place(std::size_t index);

    std::vector<Row> rows_;
    double spacing_ = 0;
    /// The rows in view at the last scroll, so that a scroll visits only those and the new ones.
    std::size_t firstShown_ = 0;
    std::size_t endShown_ = 0;
};

} // namespace engine
