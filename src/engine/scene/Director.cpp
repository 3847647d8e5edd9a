/*
 * Ticks and draws the running scene and leads the fade to the next. `runScene` only parks a later
 * scene in `next_`; `advanceFade` then darkens tick by tick, swaps the scenes at full black and
 * lightens again.
 */
#include "engine/scene/Director.h"

#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Director::runScene(std::unique_ptr<Node> scene, Seconds fade)
{
    if (!scene_) {
        scene_ = std::move(scene);
        scene_->enter();
        return;
    }
    next_ = std::move(scene);
    // At least 1, since `draw` divides by it.
    halfFadeTicks_ = std::max(static_cast<int>(std::lround(fade / 2 / tickLength)), 1);
}

void Director::advanceFade()
{
    if (!isFading())
        return;

    input_.cancelAll();
    if (!next_) {
        // With no scene waiting, the fade is in its second half.
        --darkness_;
    } else if (++darkness_ >= halfFadeTicks_) {
        darkness_ = halfFadeTicks_;
        scene_->leave();
        scene_ = std::move(next_);
        scene_->enter();
    }
}

void Director::tick()
{
    if (!scene_)
        return;
    ++ticks_;
    advanceFade();

    // The list holds bare pointers, so removed nodes must last until the sweep after both loops.
    // All actions advance before the first update runs.
    busy_.clear();
    scene_->collectBusy(busy_);
    for (Node* node : busy_)
        node->advanceActions();
    for (Node* node : busy_)
        node->runUpdate();
    scene_->sweep();
}

void Director::sweep()
{
    if (scene_)
        scene_->sweep();
}

void Director::touch(const TouchEvent& event)
{
    if (scene_ && !isFading())
        input_.dispatch(*scene_, event);
}

void Director::backKey()
{
    if (scene_ && !isFading())
        InputDispatcher::dispatchBackKey(*scene_);
}

void Director::draw(DrawList& list) const
{
    list.begin(visibleSize_);
    if (scene_)
        scene_->draw(list, {});
    if (darkness_ > 0) {
        list.addRect({}, {0, 0, visibleSize_.width, visibleSize_.height},
                     {.tint = {0, 0, 0}, .opacity = 1.0 * darkness_ / halfFadeTicks_});
    }
    list.end();
}

void Director::shutDown()
{
    if (scene_)
        scene_->leave();
    scene_.reset();
    next_.reset();
}

} // namespace engine
