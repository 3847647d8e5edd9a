#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window onto longer content, which follows the finger, coasts, and springs back from its ends.
/// A drag that begins on a button inside it scrolls, and does not press the button.
class ScrollView : public Node {
public:
    enum class Axis { vertical, horizontal };

    explicit ScrollView(Axis axis = Axis::vertical);

    /// What scrolls. Across the axis it is as large as the view.
    Node& content() const { return content_; }
    void setContentLength(double length);

    /// How far the content has moved from its top or left end.
    double offset() const { return offset_; }

    /// Both keep to the ends.
    void jumpTo(double offset);
    void glideTo(double offset);

    /// A view that cannot be dragged leaves every touch to its content.
    void setDraggable(bool draggable) { draggable_ = draggable; }

    double viewLength() const { return axis_ == Axis::vertical ? size().height : size().width; }

protected:
    /// The finger has let go of a drag that began at the offset `from`; `speed` is in units a tick.
    virtual void onRelease(double /*from*/, double /*speed*/) {}
    virtual void onScroll() {}

    void onResize() override;
    void onTick() override;
    void drawContents(DrawList& list, const DrawState& state) const override;

private:
    struct Drag {
        int finger;
        double start; ///< Where on the axis the finger came down.
        double startOffset;
        bool moving = false;
    };

    double along(const Touch& touch) const;
    double maxOffset() const;
    double withinEnds(double offset) const;
    void grab(const Touch& touch);
    bool startsMoving(const Touch& touch);
    void follow(const Touch& touch);
    void release(const Touch& touch);
    void coast();
    void place(double offset);

    Axis axis_;
    Node& content_;
    double contentLength_ = 0;
    double offset_ = 0;
    double lastTickOffset_ = 0;
    double speed_ = 0;
    std::optional<double> target_;
    std::optional<Drag> drag_;
    bool draggable_ = true;
};

} // namespace engine
