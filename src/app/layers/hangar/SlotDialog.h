#pragma once

#include "app/layers/common/Dialog.h"

namespace orbilune {

class Guide;

/// The details of the worn pieces, one slot to a tab, and the ways to improve the one shown or to
/// change it. It needs no hangar beneath it.
class SlotDialog : public Dialog {
public:
    SlotDialog(Game& game, Slot slot);

private:
    void onAction(std::string_view button, std::function<void(Slot)> action);
    void show(Slot slot);
    void runWalkthroughStep();

    Slot slot_;
    Guide& guide_;
};

} // namespace orbilune
