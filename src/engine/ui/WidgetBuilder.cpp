/*
 * Builds a tree of nodes from a layout document whose styles have already been written out. The
 * sheets are held first, so that frames can then be found by name. Builder goes down the children:
 * the type picks a maker, the fields common to all nodes are applied over what it made, and the
 * node's own children follow before it joins its parent. An object's finish comes after the last
 * of its fields has been read.
 */
#include "engine/ui/WidgetBuilder.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace engine {
namespace {

using NodePtr = std::unique_ptr<Node>;

constexpr double defaultFontSize = 24;
constexpr double largestFontSize = 200;

void readSize(Node& node, JsonReader& fields)
{
    // Whatever is absent keeps the node's present size, such as that of its frame. A single side
    // wins over the pair: a size of 100 by 40 with a height of 60 gives 100 by 60.
    const Vec2 size = fields.pair("size").value_or(Vec2{node.size().width, node.size().height});
    node.setSize(
        {fields.number("width").value_or(size.x), fields.number("height").value_or(size.y)});
}

Placement readPlacement(JsonReader& fields)
{
    // The inset serves each edge that has no field of its own: an inset of 10 with a left of 0
    // gives 0 on the left and 10 on the other three. Without either, the edge stays unset.
    const auto edge = [&fields, all = fields.number("inset")](const char* key) {
        return fields.has(key) ? fields.number(key) : all;
    };
    return {edge("left"),
            edge("right"),
            edge("top"),
            edge("bottom"),
            {fields.number("x").value_or(0), fields.number("y").value_or(0)}};
}

void readLooks(Node& node, JsonReader& fields)
{
    if (const auto name = fields.text("name"))
        node.setName(*name);
    // Anchor and scale fall back on what the maker left, while rotation, opacity and colour are
    // set to fixed defaults.
    node.setAnchor(fields.pair("anchor").value_or(node.anchor()));
    node.setScale(fields.pair("scale").value_or(node.scale()));
    node.setRotation(fields.number("rotation").value_or(0));
    node.setOpacity(fields.number("opacity").value_or(opaque));
    node.setColor(fields.color("color").value_or(Color{}));
    node.setVisible(!fields.flag("hidden"));
    node.setAdditive(fields.flag("additive"));
    // Only ever switched on, because a scroll view clips from its construction and an absent flag
    // must not undo that.
    if (fields.flag("clips"))
        node.setClipsChildren(true);
    // The number is the seconds that a full turn takes, and its sign gives the direction: -2 turns
    // by -360 degrees every two seconds.
    if (const auto period = fields.number("spin"))
        node.runAction(forever(rotateBy(Seconds{std::abs(*period)}, std::copysign(360, *period))));
}

void readTouch(Widget& widget, JsonReader& fields)
{
    // An absent or false flag leaves the widget as its class set it up.
    if (fields.flag("touchable"))
        widget.setTouchable(true);
    widget.setTouchMargin(fields.number("touchMargin").value_or(0));
}

// Holds what every maker needs: the assets to draw on, and the file's name for reports.
class Builder {
public:
    Builder(Assets& assets, std::string_view file) : assets_(assets), file_(file) {}

    void addChildren(Node& parent, JsonReader& fields)
    {
        for (const auto& child : fields.list("children")) {
            JsonReader childFields(child);
            // A node joins its parent only when it is complete, children included. If building
            // throws, the layout keeps the top-level children that were finished before.
            NodePtr node = build(childFields);
            const int z = static_cast<int>(childFields.number("z").value_or(0));
            // A list takes the row's height from the node's size at this moment, so build must
            // have applied the size already.
            if (auto* list = dynamic_cast<ListView*>(&parent))
                list->addRow(std::move(node));
            else
                holderIn(parent).addChild(std::move(node), z);
            childFields.finish();
        }
    }

private:
    using Maker = NodePtr (Builder::*)(JsonReader&);

    // Where a child really goes. A page view is asked first because it is a scroll view too, and
    // each child gets a page of its own there. In other scroll views children belong to the
    // content, or they would not scroll.
    static Node& holderIn(Node& parent)
    {
        if (auto* pages = dynamic_cast<PageView*>(&parent))
            return pages->addPage();
        auto* view = dynamic_cast<ScrollView*>(&parent);
        return view ? view->content() : parent;
    }

    NodePtr build(JsonReader& fields)
    {
        const auto maker = fields.choice<Maker>("type", {{"panel", &Builder::panel},
                                                         {"image", &Builder::image},
                                                         {"button", &Builder::button<Button>},
                                                         {"checkBox", &Builder::button<CheckBox>},
                                                         {"label", &Builder::systemLabel},
                                                         {"bitmapLabel", &Builder::bitmapLabel},
                                                         {"progressBar", &Builder::progressBar},
                                                         {"scrollView", &Builder::scrollView},
                                                         {"listView", &Builder::listView},
                                                         {"pageView", &Builder::pageView}});
        // Without a type, an object with a frame is an image and any other a panel.
        NodePtr node = (this->*maker.value_or(fields.has("frame") ? &Builder::image
                                                                  : &Builder::panel))(fields);
        readLooks(*node, fields);
        // Must follow the maker, whose frame may have given a size that the fields override, and
        // precede the children, since a page takes the view's size when it is added.
        readSize(*node, fields);
        node->setPlacement(readPlacement(fields));
        if (auto* widget = dynamic_cast<Widget*>(node.get()))
            readTouch(*widget, fields);
        addChildren(*node, fields);
        return node;
    }

    /// A name with a folder is an image file; any other is a frame of the sheets. A picture that
    /// is missing is reported and shown as a plain box, so that a button can still be pressed.
    FramePtr frame(JsonReader& fields, const std::string& key = "frame")
    {
        const std::optional<std::string> name = fields.text(key);
        // Having no picture is allowed and goes unreported; only a name that leads nowhere is.
        if (!name)
            return nullptr;
        const bool isFile = name->find('/') != std::string::npos;
        if (FramePtr found = isFile ? assets_.frames.image(*name) : assets_.frames.find(*name))
            return found;
        assets_.reader.report(
            file_, "\"" + key + "\" names " + *name +
                       (isFile ? ", which cannot be loaded" : ", which is in none of the sheets"));
        return assets_.frames.standIn();
    }

    NodePtr panel(JsonReader& fields)
    {
        auto made = std::make_unique<Panel>();
        // The new panel has no size yet, so it takes the frame's.
        made->setFrame(frame(fields));
        if (const auto fill = fields.color("fill"))
            made->setFill(*fill, fields.number("fillOpacity").value_or(opaque));
        return made;
    }

    NodePtr image(JsonReader& fields) { return std::make_unique<ImageView>(frame(fields)); }

    template <class Kind>
    NodePtr button(JsonReader& fields)
    {
        const std::string name = fields.text("frame").value_or("");
        const auto look = [&](const std::string& state) {
            // A frame "ok.png" has its pressed look in "ok_pressed.png". A name without a dot is
            // kept whole and gets the same ending.
            const std::string twin = name.substr(0, name.rfind('.')) + "_" + state + ".png";
            // A look that is named goes through frame and is reported when missing. A twin is
            // optional, so its absence passes in silence.
            return fields.has(state) ? frame(fields, state) : assets_.frames.find(twin);
        };
        return std::make_unique<Kind>(
            frame(fields), Button::Looks{look("pressed"), look("disabled"), look("selected")});
    }

    // Shared by both kinds of label. Without a font size the label keeps the one it got from its
    // font.
    static NodePtr label(FontPtr font, JsonReader& fields)
    {
        auto made = std::make_unique<Label>(std::move(font));
        if (const auto size = fields.number("fontSize"))
            made->setFontSize(*size);
        made->setAlign(fields
                           .choice<TextAlign>("align", {{"left", TextAlign::left},
                                                        {"center", TextAlign::center},
                                                        {"right", TextAlign::right}})
                           .value_or(TextAlign::center));
        made->setWrapWidth(fields.number("wrap").value_or(0));
        made->setMaxWidth(fields.number("maxWidth").value_or(0));
        made->setText(fields.text("text").value_or(""));
        return made;
    }

    NodePtr systemLabel(JsonReader& fields)
    {
        const double size = fields.number("fontSize").value_or(defaultFontSize);
        // Checked before the cast, which drops the fraction: 0.5 is refused rather than turned
        // into 0.
        if (size < 1 || size > largestFontSize)
            fields.refuse("fontSize", "must be from 1 to 200");
        // The font is made at the whole size, but label then sets the exact one: 24.5 takes a font
        // of 24 and a font size of 24.5.
        return label(assets_.fonts.system(static_cast<int>(size)), fields);
    }

    NodePtr bitmapLabel(JsonReader& fields)
    {
        return label(assets_.fonts.bitmap(fields.requiredText("font")), fields);
    }

    NodePtr progressBar(JsonReader& fields)
    {
        auto made = std::make_unique<ProgressBar>(frame(fields));
        // A bar without a percentage starts full.
        made->setPercent(fields.number("percent").value_or(100));
        return made;
    }

    NodePtr scrollView(JsonReader& fields)
    {
        auto made = std::make_unique<ScrollView>();
        made->setContentLength(fields.number("contentLength").value_or(0));
        return made;
    }

    NodePtr listView(JsonReader& fields)
    {
        auto made = std::make_unique<ListView>();
        made->setSpacing(fields.number("spacing").value_or(0));
        return made;
    }

    NodePtr pageView(JsonReader&) { return std::make_unique<PageView>(); }

    Assets& assets_;
    std::string file_;
};

} // namespace

void buildLayout(Layout& layout, const nlohmann::json& document, Assets& assets)
{
    JsonReader fields(document);
    // The layout keeps each sheet for as long as it lives, so the frames cut from it outlast this
    // call.
    for (const auto& sheet : fields.list("sheets"))
        layout.keep(assets.frames.hold(sheet.get<std::string>()));
    // The layout arrives with a size already, which stays unless the document gives another.
    readSize(layout, fields);
    readTouch(layout, fields);
    Builder(assets, layout.file()).addChildren(layout, fields);
    fields.finish();
}

} // namespace engine
