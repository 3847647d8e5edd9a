#include "app/layers/battle/Ending.h"

#include "app/Game.h"
#include "app/layers/battle/Banners.h"
#include "app/layers/battle/Preload.h"
#include "config/Images.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int framesToVictory = ticksIn(3s);

} // namespace

Ending::Ending(Game& game, Battlefield& field, BattleSetup battle)
    : game_(game), field_(field), battle_(std::move(battle))
{
    // The defeat's banner waits for the player to turn down the offer of another life.
    game.events.listen<MainLayerUIEvent>(*this, [this](const MainLayerUIEvent& event) {
        if (event.type == MainLayerUIEvent::Type::dead)
            readSoon(game_, *this, GAME_IMAGE::GAME_OVER_LOST_FILE,
                     GAME_IMAGE::GAME_OVER_LOST_IMAGE);
    });
}

void Ending::countToVictory()
{
    if (victoryCount_)
        return;
    victoryCount_ = 0;
    readSoon(game_, *this, GAME_IMAGE::GAME_OVER_WON_FILE, GAME_IMAGE::GAME_OVER_WON_IMAGE);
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
    // Should its reading be late, the banner waits no longer for it.
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::GAME_OVER_WON_FILE);
    // The fight is over: what it no longer shows goes, such as the enemies' craft, bullets and
    // explosions and the boss's warning, for the time of the banner and the flight off.
    game_.assets.purgeSoon();
    // The items of the rewards are shown by the hub, after the banner and the fighter's flight.
    readSoon(game_, *this, GAME_IMAGE::PROPS_ITEMS_FILE, GAME_IMAGE::PROPS_ITEMS_IMAGE);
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
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::GAME_OVER_LOST_FILE);
    addChild(newDefeatBanner(game_.display, [this] { leaveWith({}); }));
}

void Ending::leaveWith(const BattleResult& result)
{
    // During a fade the player has quit already.
    if (!game_.director.isFading())
        game_.app.enterIndexScene(result);
}

} // namespace orbilune
