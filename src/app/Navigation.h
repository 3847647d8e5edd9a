#pragma once

// What is handed from one screen to the next.

#include "data/DataLevel.h"
#include "data/ItemIds.h"

#include <functional>
#include <memory>
#include <variant>

namespace engine {
class Node;
}

namespace orbilune {

class Game;

/// The battle that is to be fought.
struct BattleSetup {
    int levelID = 0;
    double enemyPower = 0;
    std::optional<ActivityLevelRow> activityLevel; ///< Absent for a level of the map.
};

/// How a battle has ended. The default is a defeat.
struct BattleResult {
    double hp = 0; ///< Percent of the fighter's hp that is left.
    int num = 0;   ///< Diamonds collected.
    int id = 0;    ///< The level.
    std::optional<ActivityLevelRow> activityLevelID;
};

/// The player has quit from the pause dialog.
struct BattleAbandoned {};

/// Why the hub scene is entered. With anything but nothing it plays its loading animation first.
using HubArrival = std::variant<std::monostate, BattleResult, BattleAbandoned>;

struct MapOptions {
    bool isActivity = false; ///< Opens the map with the activity list shown.
};

/// How each screen is built. Screens call `MyApp` and `MyApp` knows them only through this, which
/// start-up fills in.
struct Screens {
    template <class... Args>
    using Factory = std::function<std::unique_ptr<engine::Node>(Game&, Args...)>;

    Factory<> splashScene;
    Factory<const HubArrival&> indexScene;
    Factory<> giftScene;
    Factory<const BattleSetup&> loadingScene;
    Factory<const BattleSetup&> mainScene;

    Factory<> indexLayer;
    Factory<MapOptions> mapLayer;
    Factory<> lotteryLayer;
    Factory<Slot> planeLayer;
    Factory<Slot> consolidateLayer;
    Factory<Slot> upgradeLayer;
    Factory<int> planeShowLayer;
    Factory<Slot> equipmentLayer;
    Factory<> depotLayer;
    Factory<> illustrationsLayer;
};

/// Where things lie in the hub scene.
namespace hub {

inline constexpr int contentTag = 2;
inline constexpr int topBarTag = 3;

inline constexpr int backgroundZ = -2;
inline constexpr int contentZ = -1;
inline constexpr int topBarZ = 0;
inline constexpr int overlayZ = 1000;

/// The strip at the top that the top bar covers. Content screens keep clear of it.
inline constexpr double topBarHeight = 150;

} // namespace hub

} // namespace orbilune
