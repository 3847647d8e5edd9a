#include "engine/ui/LayoutReader.h"

#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

/// Styles may bring children that have styles in turn; these bound what a circle of them makes.
constexpr int deepestStyling = 32;
constexpr int mostWidgets = 5000;

/// Replaces every "style" of a layout by the fields that it stands for.
class Styler {
public:
    explicit Styler(const json& styles) : styles_(styles) {}

    json apply(const json& widget, int depth = 0)
    {
        if (++widgets_ > mostWidgets)
            throw std::runtime_error("too many widgets");

        json result = flatten(widget, depth);
        if (const auto children = result.find("children"); children != result.end()) {
            for (json& child : *children)
                child = apply(child, depth + 1);
        }
        return result;
    }

private:
    /// The widget's fields over its style's; the style's children come before the widget's own.
    json flatten(const json& widget, int depth) const
    {
        if (depth > deepestStyling)
            throw std::runtime_error("a style uses itself, or widgets are nested too deeply");

        JsonReader fields(widget);
        const std::optional<std::string> name = fields.text("style");
        if (name && !styles_.contains(*name))
            fields.refuse("style", "names no style");

        json result = name ? flatten(styles_[*name], depth + 1) : json::object();
        for (const auto& [key, value] : widget.items()) {
            if (key != "style" && key != "children")
                result[key] = value;
        }
        for (const json& child : fields.list("children"))
            result["children"].push_back(child);
        return result;
    }

    const json& styles_;
    int widgets_ = 0;
};

/// True when `own` names a page of the sheet `shared`, which the baker writes beside the sheet's
/// list as "<list>-<page>.plist".
bool namesAPageOf(const json& own, std::string_view shared)
{
    const std::string_view stem = shared.substr(0, shared.rfind('.'));
    return std::ranges::any_of(own, [&](const json& sheet) {
        const auto& name = sheet.get_ref<const std::string&>();
        return name.size() > stem.size() && name.starts_with(stem) && name[stem.size()] == '-';
    });
}

/// The layout with the shared sheets among its own, and with its styles written out. A layout
/// that names a page of a shared sheet takes that page in place of the whole sheet.
json resolve(json layout, const json& shared)
{
    JsonReader common(shared);
    json styles = common.object("styles");
    styles.update(JsonReader(layout).object("styles"));
    layout.erase("styles");
    const json own = JsonReader(layout).list("sheets");
    for (const json& sheet : common.list("sheets")) {
        if (!namesAPageOf(own, sheet.get<std::string>()))
            layout["sheets"].push_back(sheet);
    }
    return Styler(styles).apply(layout);
}

} // namespace

LayoutReader::Document LayoutReader::read(std::string_view file)
{
    const Document shared = cached(files_, stylesFile_, [&] {
        return assets_.reader.load(stylesFile_, [](const std::string& text) {
            return std::make_shared<const json>(parseJson(text));
        });
    });
    return cached(files_, file, [&] {
        return assets_.reader.load(file, [&](const std::string& text) {
            return std::make_shared<const json>(
                resolve(parseJson(text), shared ? *shared : json::object()));
        });
    });
}

std::unique_ptr<Layout> LayoutReader::load(std::string_view file)
{
    auto layout = std::make_unique<Layout>(file, assets_);
    layout->setAnchor(anchors::bottomLeft);
    layout->setSize(visibleSize_);
    if (const Document document = read(file))
        assets_.reader.guard(file, [&] { buildLayout(*layout, *document, assets_); });
    return layout;
}

} // namespace engine
