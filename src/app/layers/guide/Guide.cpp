/*
 * Lays a single pointer or text bubble over the scene and keeps the app's guiding flag in step
 * with it. The public calls build an overlay and pass it to present, which dismisses the previous
 * one and parks the new one in waiting_. Once the guide is on stage, onEnter hands it over to the
 * scene, which owns it from then on, and overlay_ keeps only a handle.
 */
#include "app/layers/guide/Guide.h"

#include "app/layers/guide/TextGuideLayer.h"
#include "engine/scene/InputDispatcher.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr Vec2 bubbleFromCenter{0, -100};

/// Rides on an overlay and keeps `gIsGuiding` true to it, whoever takes the overlay away.
class GuidingFlag final : public Node {
public:
    explicit GuidingFlag(MyApp& app) : app_(app) {}

private:
    void onEnter() override { app_.gIsGuiding = true; }

    // A new screen shows its pointer before the old screen leaves.
    void onExit() override
    {
        // The flag is cleared only if no sibling guide overlay is on stage. Clearing it outright
        // would undo what the newer overlay has just set.
        const Node* overlay = parent();
        app_.gIsGuiding = std::ranges::any_of(overlay->parent()->children(), [&](Node* other) {
            return other != overlay && other->isOnStage() &&
                   (dynamic_cast<GuideLayer*>(other) || dynamic_cast<TextGuideLayer*>(other));
        });
    }

    MyApp& app_;
};

std::unique_ptr<GuideLayer> newPointer(Game& game, const Rect& hole,
                                       const std::optional<GuideTip>& tip)
{
    auto pointer = GuideLayer::create(game);
    pointer->showGuideLayer(hole.center(), hole.size(), tip);
    return pointer;
}

} // namespace

void Guide::pointAt(Node& target, GuidePlace place, std::optional<GuideTip> tip)
{
    auto pointer = newPointer(game_, target.worldBox(), tip);
    // The target may be destroyed first, so it is watched through a handle. The pointer then
    // removes itself and returns at once, without touching itself again.
    pointer->setUpdate([&self = *pointer, target = Handle<Node>(target)] {
        if (!target)
            return self.removeFromParent();
        const Rect hole = target->worldBox();
        self.moveHole(hole);
        // The pointer would keep the player from closing a dialog that lies over the target.
        self.setVisible(!target->hasTouchListener() ||
                        InputDispatcher::reaches(*target, hole.center()));
    });
    present(std::move(pointer), place);
}

void Guide::pointAt(const Rect& onScreen, GuidePlace place, std::optional<GuideTip> tip)
{
    present(newPointer(game_, onScreen, tip), place);
}

void Guide::say(std::string_view text, std::function<void()> onTap, GuidePlace place, Size size)
{
    auto bubble = std::make_unique<TextGuideLayer>(game_);
    bubble->showTextGuideLayer(text, game_.display.center() + bubbleFromCenter, size,
                               afterDismissing(std::move(onTap)));
    present(std::move(bubble), place);
}

void Guide::sayWithPlayer(std::string_view text, std::function<void()> onTap, GuidePlace place,
                          Size size)
{
    auto bubble = std::make_unique<TextGuideLayer>(game_);
    bubble->showTextGuideLayerWithPlayer(text, game_.display.center() + bubbleFromCenter, size,
                                         afterDismissing(std::move(onTap)));
    present(std::move(bubble), place);
}

bool Guide::dismiss()
{
    // Has to be read first, because isGuiding looks at the two members that are cleared next.
    const bool wasGuiding = isGuiding();
    waiting_.reset();
    overlay_.remove();
    return wasGuiding;
}

// Also called by present when the guide is already on stage. Moving from waiting_ leaves it null,
// so entering again adds nothing twice.
void Guide::onEnter()
{
    if (waiting_)
        overlay_ = game_.scene().addChild(std::move(waiting_), place_.z, place_.tag);
}

void Guide::present(std::unique_ptr<Node> overlay, GuidePlace place)
{
    dismiss();
    // As a child of the overlay, the flag is raised when the overlay enters the stage and not
    // while it waits.
    overlay->add<GuidingFlag>(game_.app);
    waiting_ = std::move(overlay);
    place_ = place;
    if (isOnStage())
        onEnter();
}

std::function<void()> Guide::afterDismissing(std::function<void()> action)
{
    return [this, action = std::move(action)] {
        // Dismissing comes first so that the action can put up the next overlay. The other way
        // round, that new overlay would be taken away at once.
        dismiss();
        if (action)
            action();
    };
}

} // namespace orbilune
