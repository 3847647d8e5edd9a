/*
 * Plays movements by moving a clock on and working out the pose from it at each drawing; no pose
 * is kept in between. `play` picks the movement and resets the clock, `onTick` advances it, and
 * `drawSelf` reads the tracks at that time through `valueAt`. `movement_` points into the data,
 * which the node co-owns, so the pointer holds as long as the node does.
 */
#include "engine/scene/Armature.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/ArmatureData.h"

#include <algorithm>

namespace engine {
namespace {

template <class Value>
Value between(const Value& from, const Value& to, double share)
{
    // Colours have their own way of mixing. Frames cannot be mixed, so the earlier one stays until
    // the next key's time.
    if constexpr (std::is_same_v<Value, Color>)
        return mix(from, to, share);
    else if constexpr (std::is_same_v<Value, FramePtr>)
        return from;
    else
        return from + (to - from) * share;
}

template <class Value>
Value valueAt(const Track<Value>& track, Seconds time)
{
    // Needs at least one key, and keys in order of time. `next` is strictly later than `time`, so
    // the division below is never by zero, and of several keys at one time the last counts. Keys
    // of 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s when the ease is linear.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track<Value>::Key::time);
    if (next == track.keys.begin())
        return next->value;

    const auto& last = next[-1];
    if (next == track.keys.end())
        return last.value;
    return between(last.value, next->value,
                   eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, FramePtr standIn)
    : data_(std::move(data)), standIn_(data_ ? nullptr : std::move(standIn))
{
    enableOnTick();
}

Size Armature::extent() const
{
    if (data_)
        return data_->size;
    return standIn_ ? standIn_->size : Size{};
}

void Armature::play(int index)
{
    if (!data_ || index < 0 || index >= std::ssize(data_->movements))
        return;
    movement_ = &data_->movements[index];
    time_ = 0s;
    isPlaying_ = true;
}

std::string_view Armature::movement() const
{
    return movement_ ? movement_->name : std::string_view{};
}

void Armature::onMovementComplete(std::function<void(std::string_view)> listener)
{
    listener_ = std::move(listener);
}

void Armature::onTick()
{
    if (!isPlaying_)
        return;

    time_ += tickLength;
    if (time_ + timeTolerance < movement_->duration)
        return;
    if (movement_->loops) {
        // The excess carries over into the next round. Taking the duration off once is enough, as
        // the parser refuses movements shorter than a tick.
        time_ -= movement_->duration;
        return;
    }

    time_ = movement_->duration;
    // Cleared before the listener is called, so that the listener can start the next movement with
    // `play`.
    isPlaying_ = false;
    // Called through a copy, so that a listener can replace itself by `onMovementComplete` while
    // it runs.
    if (const auto listener = listener_)
        listener(movement_->name);
}

void Armature::drawSelf(DrawList& list, const DrawState& state) const
{
    if (!data_) {
        if (standIn_)
            list.addFrame(state.transform.shifted(-standIn_->size.center()), *standIn_,
                          paint(state));
        return;
    }

    const Movement& movement = movement_ ? *movement_ : data_->rest;
    std::vector<DrawState> limbs;
    limbs.reserve(data_->limbs.size());
    for (const ArmatureData::Limb& limb : data_->limbs) {
        const BoneTracks& tracks = movement.bones[limb.bone];
        DrawState posed = limb.parent ? limbs[*limb.parent] : state;
        // Flipped before the bone is placed, so that its position and rotation are mirrored too:
        // (10, 0) lands at (-10, 0) as the parent sees it.
        if (limb.mirrored)
            posed.transform.xAxis *= -1;
        posed.transform =
            posed.transform * Transform::placed(valueAt(tracks.position, time_),
                                                direction(valueAt(tracks.rotation, time_)),
                                                valueAt(tracks.scale, time_));
        posed.opacity *= valueAt(tracks.opacity, time_) / opaque;
        limbs.push_back(posed);
    }

    for (const std::size_t index : data_->drawOrder) {
        const std::size_t boneIndex = data_->limbs[index].bone;
        const ArmatureData::Bone& bone = data_->bones[boneIndex];
        const BoneTracks& tracks = movement.bones[boneIndex];
        const FramePtr frame = valueAt(tracks.frame, time_);
        if (!frame || limbs[index].opacity <= 0)
            continue;

        // An anchor of (0.5, 0.5) on a frame of 40 by 20 gives (-20, -10).
        const Vec2 corner = -bone.anchor * Vec2{frame->size.width, frame->size.height};
        list.addFrame(
            limbs[index].transform.shifted(corner), *frame,
            {valueAt(tracks.color, time_), limbs[index].opacity, bone.additive, state.grey});
    }
}

} // namespace engine
