#pragma once

#include "app/Layer.h"

namespace orbilune {

/// A screen of the hangar. Its dialogs and lists must cover the top bar, so they are children of
/// the scene; they still close when the screen does.
class HangarScreen : public Layer {
protected:
    HangarScreen(Game& game, std::string_view layoutFile);

    void open(std::unique_ptr<engine::Node> overlay, int z = hub::overlayZ);

    /// Wires the layout's back button and, outside the walkthrough, the back key.
    void onBack(const std::function<void()>& leave);

    /// Makes a tap hint swell and shrink for ever.
    static void pulse(engine::Node& hint);

    void onExit() override;

    engine::Layout& layout_;

private:
    std::vector<engine::Handle<engine::Node>> overlays_;
};

} // namespace orbilune
