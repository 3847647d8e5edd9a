/*
 * Lays the text out anew when a setting changes, and draws from the stored glyphs. `layOut` works
 * in the font's own units and settles both `shownScale_` and the node's size.
 */
#include "engine/scene/Label.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Font.h"

namespace engine {

Label::Label(std::shared_ptr<Font> font, std::string_view text)
    : font_(std::move(font)), text_(text)
{
    setAnchor(anchors::center);
    layOut();
}

void Label::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setFontSize(double size)
{
    fontScale_ = font_ && size > 0 ? size / font_->size() : 1;
    layOut();
}

void Label::setAlign(TextAlign align)
{
    align_ = align;
    layOut();
}

void Label::setWrapWidth(double width)
{
    wrapWidth_ = width;
    layOut();
}

void Label::setMaxWidth(double width)
{
    maxWidth_ = width;
    layOut();
}

void Label::layOut()
{
    if (!font_)
        return;

    // The wrap width is given as shown, so it is turned into font units: 200 at a scale of 0.5
    // wraps at 400.
    layout_ = layOutText(text_, *font_, wrapWidth_ / fontScale_, align_);
    const bool tooWide = maxWidth_ > 0 && layout_.size.width * fontScale_ > maxWidth_;
    // A layout 400 wide at a scale of 0.5 shows 200 wide; a limit of 100 lowers the scale to 0.25.
    shownScale_ = tooWide ? maxWidth_ / layout_.size.width : fontScale_;
    setSize(layout_.size * shownScale_);
}

void Label::drawSelf(DrawList& list, const DrawState& state) const
{
    const Transform text = state.transform * Transform{{shownScale_, 0}, {0, shownScale_}};
    const Paint ink = paint(state);
    for (const auto& [glyph, pen] : layout_.glyphs)
        list.addFrame(text.shifted(pen), glyph->picture, ink);
}

} // namespace engine
