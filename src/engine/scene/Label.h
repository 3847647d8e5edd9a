#pragma once

#include "engine/gfx/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text in a bitmap font or the system font. Its box fits the text, and it is anchored at its
/// centre.
class Label : public Node {
public:
    explicit Label(std::shared_ptr<Font> font = nullptr, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    /// Scales the font from its own size.
    void setFontSize(double size);
    void setAlign(TextAlign align);

    /// Breaks lines between words so that none is wider than this.
    void setWrapWidth(double width);

    /// Shrinks a text that would be wider than this until it fits.
    void setMaxWidth(double width);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    void layOut();

    std::shared_ptr<Font> font_;
    std::string text_;
    TextAlign align_ = TextAlign::center;
    double fontScale_ = 1;
    double wrapWidth_ = 0;
    double maxWidth_ = 0;
    TextLayout layout_;
    double shownScale_ = 1;
};

} // namespace engine
