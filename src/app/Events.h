#pragma once

namespace orbilune {

/// How the HUD, the dialogs and the fighter steer the battle.
struct MainLayerEvent {
    enum class Type {
        pause,
        resume,  ///< "continue"
        cbtLife, ///< The fighter is revived.
        bomb,
        shield,
        clearEnemyAttack,
        dead, ///< A revive was declined.
    };

    /// The dialog that holds the battle with `pause` and lets it go with `resume`.
    enum class Holder {
        pauseDialog,
        suppliesOffer, ///< The offer of bombs or shields, and the shortage dialog that it may open.
        giftPack,
    };

    Type type;
    Holder holder = Holder::pauseDialog;
};

/// What the battle tells the HUD.
struct MainLayerUIEvent {
    enum class Type { playerHP, powerBar, bossHP_1, bossHP_2, diamond, dead, gameEnd };

    Type type;
    double data = 0;
};

/// Where the player is going, so that the top bar knows why it is being left.
struct TopLayerEvent {
    enum class Data { loadingLayer };

    Data data;
};

// What the top bar of a hub scene is told to show again; it is the only listener.

/// The energy, the diamonds and the task badge.
struct RefreshTopBar {};

struct RefreshDiamond {};

struct RefreshEnergy {};

/// The collection badge, for a collection reward that has opened or been taken.
struct RefreshIllNum {};

/// Another piece of equipment has been put on.
struct EquipmentChanged {};

} // namespace orbilune
