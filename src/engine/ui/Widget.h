#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that can be tapped. It is anchored at its centre, and lets touches pass until it is made
/// touchable; then it swallows those that begin in its box.
class Widget : public Node {
public:
    explicit Widget(Size size = {});

    /// Makes the widget touchable. `handler` is called when a touch that began on it ends on it.
    void onTap(std::function<void()> handler);

    void setTouchable(bool touchable);

    /// A disabled widget lets touches pass.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Widens the box that touches must hit, for a widget that is drawn smaller than a finger.
    void setTouchMargin(double margin) { touchMargin_ = margin; }

    /// A finger that came down on the widget is still on it.
    bool isPressed() const { return pressed_; }

protected:
    virtual void tapped();

private:
    bool contains(Vec2 point) const;
    void follow(const Touch& touch);
    bool release(const Touch& touch);

    std::function<void()> handler_;
    std::optional<int> finger_;
    double touchMargin_ = 0;
    bool touchable_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace engine
