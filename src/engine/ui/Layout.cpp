/*
 * Stands in for widgets that a layout lacks: the miss is reported under the layout's file, and a
 * touchable box bearing the name joins a column at the left edge.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Size boxSize{200, 56};
constexpr double boxGap = 12;
constexpr int nameSize = 20;

} // namespace

void Layout::reportMissing(std::string_view path) const
{
    assets_.reader.report(file_, "no widget \"" + std::string(path) + "\" of the kind asked for");
}

void Layout::showAsBox(Widget& standIn)
{
    standIn.setSize(boxSize);
    standIn.setAnchor(anchors::center);
    // Each box moves the next one down by 68, so the first centre lies 46 below the top and the
    // second 114.
    const double down = boxGap + (boxes_++ + 0.5) * (boxSize.height + boxGap);
    standIn.setPosition({boxGap + boxSize.width / 2, size().height - down});
    standIn.setTouchable(true);

    auto& box = standIn.add<NineSlice>(assets_.frames.standIn(boxSize));
    box.setSize(boxSize);
    box.setPosition(boxSize.center());
    auto& name = standIn.add<Label>(assets_.fonts.system(nameSize), standIn.name());
    name.setPosition(boxSize.center());
}

} // namespace engine
