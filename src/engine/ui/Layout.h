#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Assets;

/// The root of what a layout file holds.
class Layout : public Widget {
public:
    Layout(std::string_view file, Assets& assets) : file_(file), assets_(assets) {}

    const std::string& file() const { return file_; }

    /// Keeps a sheet that the layout's widgets are cut from for as long as the layout lives.
    void keep(std::shared_ptr<const void> sheet) { sheets_.push_back(std::move(sheet)); }

    /// The widget at a path of names; see `Node::findByName`. When there is none of that type it is
    /// reported, and a stand-in lets the caller go on. A stand-in for something that can be pressed
    /// is a plain box with its name, in a column down the left edge, so that a screen whose layout
    /// is lost can still be left; any other is hidden.
    template <class T = Node>
    T& get(std::string_view path)
    {
        if (T* widget = dynamic_cast<T*>(findByName(path)))
            return *widget;

        reportMissing(path);
        T& standIn = add<T>();
        standIn.setName(path);
        if constexpr (std::is_same_v<T, Widget> || std::is_base_of_v<Button, T>)
            showAsBox(standIn);
        else
            hideForGood(standIn);
        return standIn;
    }

private:
    void reportMissing(std::string_view path) const;
    static void hideForGood(Node& node) { node.setScale(0); }
    void showAsBox(Widget& standIn);

    std::string file_;
    Assets& assets_;
    std::vector<std::shared_ptr<const void>> sheets_;
    int boxes_ = 0;
};

} // namespace engine
