/*
 * Builds the two item pop-ups, one for equipment and one for props, from texts and frames that the
 * caller has already worked out. newItemDialog makes the parts they share, and each builder then
 * fills the labels of its own layout. The dialogs come back unattached, so the caller has to put
 * them on a screen.
 */
#include "app/layers/common/ItemCell.h"
#include "app/layers/common/PubDialog.h"
#include "config/English.h"
#include "config/ItemImages.h"
#include "config/Layouts.h"

namespace orbilune::PubDialog {

using namespace engine;
using Motion = Dialog::Motion;

namespace {

constexpr std::array starNames{"Image_5_0_0", "Image_5_1_0", "Image_5_2_0", "Image_5_3_0",
                               "Image_5_4"};
constexpr std::string_view descriptionLabel = "Label_27_2_3";

// Counts bytes: a text of 70 becomes bytes 0 to 30 and 30 to 60, and the last 10 are dropped.
std::string inTwoLines(std::string_view text)
{
    return cutLines(text, {30, 60});
}

/// What both pop-ups have: the name, the stars, the type, the picture and the close button.
DialogPtr newItemDialog(Game& game, std::string_view layoutFile, std::string_view name,
                        std::string_view type, const ItemLook& look)
{
    auto dialog = std::make_unique<Dialog>(game, layoutFile, "Image_12", Motion::snap);
    Layout& layout = dialog->layout;

    Label& title = layout.get<Label>("Label_27_0_1_2");
    title.setText(name);
    title.setColor(EQUIMENT_QUARITY_COLOR[look.quality]);
    // A quality of 3 shows the first three stars and hides the other two.
    for (int shown = 0; const char* star : starNames)
        layout.get(star).setVisible(shown++ < look.quality);
    dialog->setText("Label_27_2_3_4", type);
    addItemLook(layout.get("Image_2"), game, look);

    // The handler can hold a plain reference, because returning the pointer moves ownership and
    // not the dialog itself.
    dialog->onButton("Button_1", [&self = *dialog] { self.close(Motion::snap, 0.05s); });
    return dialog;
}

} // namespace

DialogPtr newShowInfoDialog(Game& game, const EquipmentInfo& info)
{
    auto dialog = newItemDialog(game, GAME_UI::N_INFO_DIALOG_UI, info.name, info.type, info.look);
    dialog->setText("Label_27_2_3_4_0", info.level);
    dialog->setText("Label_18_2_4", info.isAttack ? ENGLISH::attack : ENGLISH::life);
    dialog->setText("Label_27_2_3_5", info.attack);
    dialog->setText("Label_18_2_0_2", inTwoLines(info.dropDes));
    dialog->setText("Label_27_2_3_6", skillLine(info));
    // The main description is the skill's; the piece's own text, dropDes, has a separate label.
    dialog->setText(descriptionLabel,
                    info.hasSkill() ? inTwoLines(info.describe) : ENGLISH::none.str());
    return dialog;
}

DialogPtr newShowRMInfoDialog(Game& game, const PropInfo& info)
{
    auto dialog = newItemDialog(game, GAME_UI::N_RM_DIALOG_UI, info.name,
                                "  " + std::string(info.type), info.look);
    dialog->setText(descriptionLabel, info.describe);
    return dialog;
}

} // namespace orbilune::PubDialog
