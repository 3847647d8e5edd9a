#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ResourceReader;

/// The root of what a layout file holds.
class Layout : public Widget {
public:
    Layout(std::string_view file, const ResourceReader& reader) : file_(file), reader_(reader) {}

    const std::string& file() const { return file_; }

    /// The widget at a path of names; see `Node::findByName`. When there is none of that type it is
    /// reported, and a hidden stand-in lets the caller go on.
    template <class T = Node>
    T& get(std::string_view path)
    {
        if (T* widget = dynamic_cast<T*>(findByName(path)))
            return *widget;

        reportMissing(path);
        T& standIn = add<T>();
        standIn.setName(path);
        hideForGood(standIn);
        return standIn;
    }

private:
    void reportMissing(std::string_view path) const;
    static void hideForGood(Node& node) { node.setScale(0); }

    std::string file_;
    const ResourceReader& reader_;
};

} // namespace engine
