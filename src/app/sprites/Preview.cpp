/*
 * Puts a craft together from a model number alone. The whole picture is built once in the
 * constructor, and afterwards a frame has work to do only while the craft is berserk.
 */
#include "app/sprites/Preview.h"

#include "app/Game.h"

namespace orbilune {
namespace {

constexpr int berserkDuration = engine::ticksIn(engine::Seconds{6});

class Preview final : public Craft {
public:
    Preview(Game& game, int model) : Craft(game, model, model)
    {
        // Only a firing demo shows berserk, after every fire level.
        addHull(BerserkFigure::atFirstBerserk);
        addGlow(model == 3 ? -30 : -60);
        addJets(0);
        addGunFlashes();

        // Bodies are numbered from 1 in blocks of `itemsPerModel`, so model 2 starts right after
        // the first block.
        const int firstBody = (model - 1) * itemsPerModel + 1;
        addBattery(figure_, game.tables().dataPlayer.getBody(firstBody).value());
        newLaser();
    }

    void run() override
    {
        if (isBerserk())
            runBerserk(berserkDuration);
    }
};

} // namespace

std::unique_ptr<Craft> showPlayer(Game& game, int type)
{
    return std::make_unique<Preview>(game, type);
}

} // namespace orbilune
