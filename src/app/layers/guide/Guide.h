#pragma once

#include "app/layers/guide/GuideLayer.h"

namespace orbilune {

/// Where in the scene a guide's overlay goes.
struct GuidePlace {
    int z = 987654;
    int tag = engine::Node::noTag;
};

/// The pointer that leads from the hub, by the map and the briefing, to the first battle.
inline constexpr GuidePlace firstBattlePointer{.tag = 123654};

/// A screen's part in the walkthrough: one pointer or text bubble at a time, laid over the whole
/// scene, with `gIsGuiding` set for as long as it shows.
///
/// The screen keeps it as a child, `Guide& guide_ = add<Guide>(game_);`, so that the overlay goes
/// when the screen does and strands nobody. What is asked for off stage appears on entering.
/// The overlays are named "guidePointer" and "guideText".
class Guide : public engine::Node {
public:
    static constexpr engine::Size usualBubble{556, 200};

    explicit Guide(Game& game) : game_(game) {}

    /// The hole follows the target's box as it moves or grows, and the pointer goes with the
    /// target. It stands aside while a touchable target is out of reach.
    void pointAt(engine::Node& target, GuidePlace place = {}, std::optional<GuideTip> tip = {});
    void pointAt(const engine::Rect& onScreen, GuidePlace place = {},
                 std::optional<GuideTip> tip = {});

    /// A bubble a little below the screen's centre. A tap dismisses it, then calls `onTap`.
    void say(std::string_view text, std::function<void()> onTap, GuidePlace place = {},
             engine::Size size = usualBubble);
    void sayWithPlayer(std::string_view text, std::function<void()> onTap, GuidePlace place,
                       engine::Size size);

    bool isGuiding() const { return waiting_ || overlay_; }

    /// Takes the overlay away, and answers whether there was one.
    bool dismiss();

protected:
    void onEnter() override;
    void onExit() override { dismiss(); }

private:
    void present(std::unique_ptr<engine::Node> overlay, GuidePlace place);
    std::function<void()> afterDismissing(std::function<void()> action);

    Game& game_;
    std::unique_ptr<engine::Node> waiting_; ///< The overlay, until the guide is on stage.
    GuidePlace place_;
    engine::Handle<engine::Node> overlay_;
};

} // namespace orbilune
