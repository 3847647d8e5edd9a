// Opening the screens that list what the player holds, with depots of every size.

#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "game/TestGame.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace orbilune;

namespace {

/// A player on the hub screen whose depot holds `pieces` items: six tenths of them equipment,
/// three tenths gems and the rest materials.
class Hoarder : public HubGame {
public:
    // The kinds repeat every ten items, so 100 pieces are 60 of equipment, 30 gems and 10
    // materials, and depots of different sizes keep the same mix.
    explicit Hoarder(int pieces)
    {
        DataUser& profile = this->profile();
        for (int i = 0; i < pieces; ++i) {
            if (i % 10 < 6)
                profile.gift_addEquipment({.id = i % equipmentCount + 1});
            else if (i % 10 < 9)
                profile.gift_addResource(16 + i % 15);
            else
                profile.gift_addMaterial(1 + i % 15);
        }
    }

    /// Opens a screen, lets one tick draw it, and closes it again.
    template <class Open>
    void time(benchmark::State& state, Open open)
    {
        // The time covers the opening and one tick. Closing the screen, and the tick that follows,
        // fall in the pause, so each round opens onto a scene without the last screen. The node
        // that `open` returns must still have a parent, and is not touched after its removal.
        for ([[maybe_unused]] auto _ : state) {
            Node& opened = open();
            wait(1);
            state.PauseTiming();
            opened.removeFromParent();
            wait(1);
            state.ResumeTiming();
        }
    }

    // The scene takes over the layer, and the reference returned is what time() later removes.
    Node& overlay(std::unique_ptr<Node> layer)
    {
        return game().scene().addChild(std::move(layer), hub::overlayZ);
    }
};

void OpenDepot(benchmark::State& state)
{
    Hoarder player(static_cast<int>(state.range()));
    player.time(state, [&]() -> Node& {
        // The call gives no node back here, so the screen is taken to be the scene's last child,
        // the one added most recently.
        player.game().app.enterDepotScene();
        return *player.game().scene().children().back();
    });
}

void OpenChangeEquipment(benchmark::State& state)
{
    Hoarder player(static_cast<int>(state.range()));
    player.time(state, [&]() -> Node& {
        return player.overlay(std::make_unique<EquipmentLayer>(player.game(), Slot::body));
    });
}

void OpenPicker(benchmark::State& state)
{
    Hoarder player(static_cast<int>(state.range()));
    player.time(state, [&]() -> Node& {
        // The picker needs a callback for the choice, and an empty one will do because nothing is
        // picked.
        return player.overlay(
            std::make_unique<SelectEquimentLayer>(player.game(), Slot::body, [](auto&) {}));
    });
}

void OpenStrengthening(benchmark::State& state)
{
    Hoarder player(static_cast<int>(state.range()));
    player.time(state, [&]() -> Node& {
        // The content is looked up by its tag after a tick of its own. That tick is inside the
        // measured time, so this benchmark counts two ticks for each opening where the others
        // count one.
        player.game().app.enterConsolidateScene(Slot::body);
        player.wait(1);
        return *player.game().scene().childByTag(hub::contentTag);
    });
}

} // namespace

BENCHMARK(OpenDepot)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenChangeEquipment)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPicker)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenStrengthening)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
