#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Listeners.h"

#include <string>
#include <vector>

namespace engine {

class DrawList;
struct Paint;
struct Placement;

/// What a node inherits from those above it when it is drawn.
struct DrawState {
    Transform transform;
    double opacity = 1;
    bool grey = false;
};

/// A member of the scene tree; a plain one serves as a scene, a layer or a group.
///
/// A parent owns its children. Actions, timers and listeners belong to a node and end with it. A
/// removed node gets its exit call and stops hearing anything at once, and is never added again,
/// but it is destroyed only at the end of the tick: a button may close its own dialog.
///
/// A node's own coordinates, in which its children are placed, start at the bottom left of its box.
class Node {
public:
    static constexpr int noTag = -0x7fffffff;

    Node();
    explicit Node(Size size);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by rising z, then in the order added; those below 0 behind their
    // parent.

    template <class T>
    T& addChild(std::unique_ptr<T> child, int z = 0, int tag = noTag)
    {
        T& added = *child;
        adopt(std::move(child), z, tag);
        return added;
    }

    /// Builds a child at z 0.
    template <class T = Node, class... Args>
    T& add(Args&&... args)
    {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);

    /// A removed node still knows the parent that it had.
    Node* parent() const { return parent_; }

    /// The children as they are now, in drawing order. The list is safe to walk for the rest of the
    /// tick, whatever is added or removed meanwhile.
    std::vector<Node*> children() const;
    bool hasChildren() const;
    Node* childByTag(int tag) const;

    /// Follows a path of names such as "Panel_7/Label_33". Each names the nearest descendant, at
    /// any depth, of the one before.
    Node* findByName(std::string_view path) const;

    bool isOnStage() const { return life_ == Life::onStage; }
    bool isRemoved() const { return life_ == Life::removed; }
    bool isAncestorOf(const Node& other) const;

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    std::string_view name() const;
    void setName(std::string_view name);

    // Geometry. The anchor, a fraction of the box, is the point that stands at the position and
    // about which the node turns and scales.

    Vec2 position() const { return position_; }
    /// Placing a node by hand unties it from its parent's edges.
    void setPosition(Vec2 position);
    void setPlacement(const Placement& placement);
    Size size() const { return size_; }
    void setSize(Size size);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// The node's box in its own coordinates, in its parent's and on the screen.
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    Rect boundingBox() const { return localTransform().apply(bounds()); }
    Rect worldBox() const { return worldTransform().apply(bounds()); }

    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Transform localTransform() const;
    Transform worldTransform() const;

    // Looks. Visibility, opacity and greyness pass on to the children; the colour does not.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, as is everything above it.
    bool isShown() const;
    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setGrey(bool grey) { grey_ = grey; }
    void setAdditive(bool additive) { additive_ = additive; }

    // Time, which passes for a node only while it is on stage. In each tick all actions run first,
    // then all updates.

    ActionId runAction(Action action);
    void stopAction(ActionId id);
    void stopAllActions();

    /// Timers. They are actions, and are stopped as such.
    ActionId after(Seconds wait, std::function<void()> function);
    ActionId every(Seconds interval, std::function<void()> function);

    /// The node's one per-tick call. It may replace or clear itself.
    void setUpdate(std::function<void()> update);
    void clearUpdate();

    /// Holds the node's own actions and update. Its children go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    // Input. A node has one listener of each kind, and only nodes that are shown hear anything.

    void setTouchListener(TouchListener listener);
    bool hasTouchListener() const;
    void setTouchesListener(TouchesListener listener);
    /// The back key goes to the topmost listener that is shown, and to no other: what lies beneath
    /// a screen that answers it, or under a hidden one, stays as it is.
    void onBackKey(std::function<void()> listener);

    /// Whether only what lies within this node's box can be seen and touched of its children.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    /// Draws the node and everything beneath it.
    void draw(DrawList& list, const DrawState& inherited) const;

    /// For `Handle`: true until the node is removed or destroyed.
    std::shared_ptr<const bool> presence() const;

protected:
    /// Called when the node has joined the running scene, after its children's calls, and when it
    /// leaves it. A node that never entered gets no exit call.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResize() {}
    /// Called when a child joins, leaves or moves in the drawing order.
    virtual void onChildrenChanged() {}

    /// Adds the children as they are now, in drawing order, to `present`.
    void appendChildren(std::vector<Node*>& present) const;

    /// The node's own motion, before its update. It is called only after `enableOnTick`.
    virtual void onTick() {}
    void enableOnTick();

    /// Draws the node's own picture, in its own coordinates.
    virtual void drawSelf(DrawList& /*list*/, const DrawState& /*state*/) const {}
    /// Draws the children behind, the node, then the other children.
    virtual void drawContents(DrawList& list, const DrawState& state) const;
    Paint paint(const DrawState& state) const;

private:
    friend class Director;
    friend class InputDispatcher;

    enum class Life : std::uint8_t { offStage, onStage, leaving, removed };

    /// What most nodes never have, kept aside so that they stay small.
    struct Behaviour;
    struct Details;

    Behaviour& behaviour();
    Details& details() const;
    void adopt(std::unique_ptr<Node> child, int z, int tag);
    void insertChild(std::unique_ptr<Node> child);
    void applyPlacement();
    void enter();
    void leave();
    void markForSweep();
    void sweep();
    void collectBusy(std::vector<Node*>& nodes);
    /// Counts `busy` more or fewer busy nodes here and in every node above.
    void addBusy(int busy);
    void advanceActions();
    void runUpdate();

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 up_{0, 1}; ///< The direction of the rotation.
    Vec2 anchor_{0, 0};
    Size size_;
    double rotation_ = 0;
    double opacity_ = opaque;
    Color color_;
    Life life_ = Life::offStage;
    bool visible_ = true;
    bool grey_ = false;
    bool additive_ = false;
    bool paused_ = false;
    bool clipsChildren_ = false;
    bool placedByEdges_ = false;
    bool needsSweep_ = false;
    int z_ = 0;
    int tag_ = noTag;
    /// The nodes here and beneath that have actions or an update, or had them: the only ones that
    /// a tick has to visit. Removed ones count until they are swept.
    int busyCount_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_; ///< Removed ones stay until the sweep.
    std::unique_ptr<Behaviour> behaviour_;
    mutable std::unique_ptr<Details> details_;
    mutable std::shared_ptr<bool> presence_;
};

inline void Node::setPosition(Vec2 position)
{
    position_ = position;
    placedByEdges_ = false;
}

inline Transform Node::localTransform() const
{
    return Transform::placed(position_, up_, scale_)
        .shifted({-anchor_.x * size_.width, -anchor_.y * size_.height});
}

/// The anchors that have names.
namespace anchors {
inline constexpr Vec2 center{0.5, 0.5};
inline constexpr Vec2 left{0, 0.5};
inline constexpr Vec2 right{1, 0.5};
inline constexpr Vec2 top{0.5, 1};
inline constexpr Vec2 bottom{0.5, 0};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottomRight{1, 0};
} // namespace anchors

} // namespace engine
