#pragma once

#include <string_view>

namespace orbilune {

/// "MainLayer": how the HUD, the dialogs and the fighter steer the battle.
struct MainLayerEvent {
    static constexpr std::string_view name = "MainLayer";

    enum class Type {
        pause,
        resume,  ///< "continue"
        cbtLife, ///< The fighter is revived.
        bomb,
        shield,
        clearEnemyAttack,
        dead, ///< A revive was declined.
    };

    Type type;
};

/// "MainLayerUI": what the battle tells the HUD.
struct MainLayerUIEvent {
    static constexpr std::string_view name = "MainLayerUI";

    enum class Type { playerHP, powerBar, bossHP_1, bossHP_2, diamond, dead, gameEnd };

    Type type;
    double data = 0;
};

/// "TopLayer": where the player is going, so that the top bar knows why it is being left.
struct TopLayerEvent {
    static constexpr std::string_view name = "TopLayer";

    enum class Data { loadingLayer };

    Data data;
};

struct RefreshDiamond {
    static constexpr std::string_view name = "RefreshDiamond";
};

struct RefreshEnergy {
    static constexpr std::string_view name = "RefreshEnergy";
};

/// A collection reward has opened.
struct RefreshIllNum {
    static constexpr std::string_view name = "RefreshIllNum";
};

/// Another piece of equipment has been put on.
struct EquipmentChanged {
    static constexpr std::string_view name = "XXXXEQUIPMENTXXXX";
};

} // namespace orbilune
