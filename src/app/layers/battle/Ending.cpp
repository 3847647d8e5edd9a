#include "app/layers/battle/Ending.h"

#include "app/Game.h"
#include "app/layers/battle/Banners.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int framesToVictory = ticksIn(3s);

} // namespace

Ending::Ending(Game& game, Battlefield& field, BattleSetup battle)
    : game_(game), field_(field), battle_(std::move(battle))
{}

void Ending::countToVictory()
{
    if (!victoryCount_)
        victoryCount_ = 0;
}

void Ending::countFrame()
{
    if (!victoryCount_)
        return;
    const int count = ++*victoryCount_;
    if (count >= framesToVictory && verdict_ == Verdict::open && field_.fighter.hp() > 0)
        win();
    if (count == framesToVictory)
        game_.events.send(MainLayerUIEvent{MainLayerUIEvent::Type::gameEnd});
}

void Ending::win()
{
    verdict_ = Verdict::won;
    Player& fighter = field_.fighter;
    fighter.standDown();
    const BattleResult result{.hp = fighter.hp() / fighter.maxHp() * 100,
                              .num = field_.collectedDiamonds,
                              .id = battle_.levelID,
                              .activityLevelID = battle_.activityLevel};
    addChild(newVictoryBanner(game_.display, [this, result] { flyOff(result); }));
}

void Ending::flyOff(const BattleResult& result)
{
    const Vec2 beyond{field_.fighter.position().x, game_.display.height + 200};
    field_.fighter.runAction(
        sequence(delay(0.5s), call([this] { game_.audio.playEffect(GAME_SOUND::FLYAWAY_EFFECT); }),
                 moveTo(1s, beyond), call([this, result] { leaveWith(result); })));
}

void Ending::lose()
{
    if (verdict_ != Verdict::open)
        return;
    verdict_ = Verdict::lost;
    addChild(newDefeatBanner(game_.display, [this] { leaveWith({}); }));
}

void Ending::leaveWith(const BattleResult& result)
{
    // During a fade the player has quit already.
    if (!game_.director.isFading())
        game_.app.enterIndexScene(result);
}

} // namespace orbilune
