#pragma once

// What the pointer and the text overlay are both made of.

#include "app/Display.h"

namespace orbilune::guideArt {

std::unique_ptr<engine::Node> newDimming(const Display& display);

/// `middle` is the part of the guide sheet's frame that stretches.
std::unique_ptr<engine::Node> newSliced(const Display& display, std::string_view frame,
                                        const engine::Rect& middle);

std::unique_ptr<engine::Node> newBubble(const Display& display);

std::unique_ptr<engine::Label> newText(const Display& display, std::string_view text);

} // namespace orbilune::guideArt
