#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;
struct Movement;

/// Plays the movements of an armature. The node itself has no size: its origin, from which its
/// children are placed too, is the centre of the figure.
class Armature : public Node {
public:
    /// Without data it shows `standIn`, if any, in its place, and never completes a movement.
    explicit Armature(std::shared_ptr<const ArmatureData> data, FramePtr standIn = nullptr);

    /// The size of the figure, before scaling; that of the stand-in when there is no data.
    Size extent() const;

    /// Starts a movement from its beginning. An index without a movement changes nothing.
    void play(int index);

    /// The name of the movement last started; empty before the first.
    std::string_view movement() const;

    /// `listener` gets the name of each movement that plays to its end. Loops never do.
    void onMovementComplete(std::function<void(std::string_view)> listener);

protected:
    void onTick() override;
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    std::shared_ptr<const ArmatureData> data_;
    FramePtr standIn_;
    const Movement* movement_ = nullptr;
    Seconds time_{};
    bool isPlaying_ = false;
    std::function<void(std::string_view)> listener_;
};

} // namespace engine
