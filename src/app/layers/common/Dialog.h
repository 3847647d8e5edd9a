#pragma once

#include "app/Layer.h"

namespace orbilune {

/// A layout whose panel pops up over a screen. It acts once: from the moment it starts to close,
/// its buttons do nothing.
class Dialog : public Layer {
public:
    /// How the panel comes and goes.
    enum class Motion {
        none,
        bounce, ///< Between nothing and its size, by way of a little too big.
        grow,   ///< Between a fifth of its size and its size.
        snap,   ///< Quickly between nothing and its size.
    };

    Dialog(Game& game, std::string_view layoutFile, std::string_view panelName, Motion motion);

    engine::Layout& layout;

    /// Wire a widget of the layout, with the touch sound and without it.
    void onButton(std::string_view name, std::function<void()> action);
    void onSilentButton(std::string_view name, std::function<void()> action);

    /// Wire a widget that closes the dialog and then calls `action`, if there is one.
    void closeOn(std::string_view name, Motion motion, std::function<void()> action = {});
    void closeSilentlyOn(std::string_view name, std::function<void()> action = {});

    void setText(std::string_view label, std::string_view text);

    /// Removes the dialog when the motion, and then `linger`, is over.
    void close(Motion motion = Motion::none, engine::Seconds linger = {});

private:
    std::function<void()> closingThen(Motion motion, std::function<void()> action);

    engine::Node& panel_;
    bool isClosing_ = false;
};

} // namespace orbilune
