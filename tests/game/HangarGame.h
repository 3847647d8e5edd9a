#pragma once

#include "game/TestGame.h"
#include "support/ProfileRecord.h"

namespace orbilune {

/// A game on Android that stands on the hub screen with an empty depot and a known balance.
class HangarGame : public HubGame {
public:
    explicit HangarGame(int diamonds = 0) : HubGame(onAndroid)
    {
        depot() = {};
        setDiamonds(diamonds);
    }

    Depot& depot() { return recordOf(profile()).depot; }
    EquipmentItem& worn(Slot slot = Slot::body) { return *profile().getWorn(slot); }
    int diamonds() { return profile().getDiamond(); }
    void setDiamonds(int amount) { profile().increaseDiamond(amount - diamonds()); }

    void wear(int id, int level, double experience = 0)
    {
        EquipmentItem& piece = worn(slotOf(id));
        piece.id = id;
        piece.level = level;
        piece.experience = experience;
    }

    /// From the hangar to what one of a slot's buttons opens.
    void open(std::string_view slot, std::string_view button)
    {
        game().app.enterPlaneScene();
        pressInTurn({slot, button});
    }

    void pressInTurn(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
            press(control);
    }

    /// The text of the label at a path of names.
    std::string textOf(std::string_view path)
    {
        const auto* label = dynamic_cast<engine::Label*>(content().findByName(path));
        return label ? label->text() : "(no such label)";
    }

    engine::Node& content() { return *game().scene().childByTag(hub::contentTag); }
    bool showsPointer() { return game().scene().findByName("guidePointer") != nullptr; }
    bool reported(std::string_view event) { return std::ranges::count(host.events, event) > 0; }
};

} // namespace orbilune
