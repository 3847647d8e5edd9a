#include "app/layers/common/PubDialog.h"
#include "config/English.h"
#include "config/Layouts.h"

namespace orbilune::PubDialog {

using namespace engine;
using Motion = Dialog::Motion;

DialogPtr newSellDialog(Game& game, int amount, std::function<void()> onSell)
{
    auto dialog =
        std::make_unique<Dialog>(game, GAME_UI::N_SELL_DIALOG_UI, "Image_11_0", Motion::snap);
    dialog->layout.get<Label>("Label_27_2_3_1_0").setText(fill(ENGLISH::saleYields, amount));
    dialog->layout.get("Button_1").setVisible(false);

    dialog->onButton("Button_2_0", [&self = *dialog] { self.close(Motion::snap); });
    dialog->onButton("Button_3_0", [&self = *dialog, onSell = std::move(onSell)] {
        onSell();
        self.close(Motion::snap);
    });
    return dialog;
}

} // namespace orbilune::PubDialog
