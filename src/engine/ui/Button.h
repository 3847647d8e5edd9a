#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// An image that is always touchable and answers the finger: it sinks a little when pressed, and
/// has a look for each state. Disabled without a look of its own, it is drawn grey.
class Button : public ImageView {
public:
    /// The frames that stand in for the usual one. Any may be absent.
    struct Looks {
        FramePtr pressed;
        FramePtr disabled;
        FramePtr selected;
    };

    explicit Button(FramePtr frame = nullptr, Looks looks = {});

    /// For tabs and check boxes.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

protected:
    void drawContents(DrawList& list, const DrawState& state) const override;
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    const FramePtr& look() const;

    Looks looks_;
    bool selected_ = false;
};

/// A button that changes between selected and not before it calls its handler.
class CheckBox : public Button {
public:
    using Button::Button;

protected:
    void tapped() override;
};

} // namespace engine
