/*
 * Puts a battle together and runs it frame by frame. The plan of waves and drops is drawn first
 * and handed to the private constructor, which builds the parts around one shared battlefield. A
 * frame goes through the victory count and then, unless the fight is held, through the timers, the
 * waves, the combat and the clearing up. Events come in between to pause, resume, revive or end
 * the fight, or to spend a bomb or a shield on it.
 */
#include "app/layers/battle/MainLayer.h"

#include "app/layers/battle/Banners.h"
#include "app/sprites/ScreenShake.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Seconds bombTime = 1s;
constexpr Seconds silenceTime = 1s;

/// A shield from the stock lasts this much longer than one that is picked up.
constexpr Seconds stockShieldBonus = 5s;

template <class T>
Flock<T>& addFlock(Node& layer, int z)
{
    return layer.addChild(std::make_unique<Flock<T>>(), z);
}

} // namespace

// The special wave goes in before the drops are planned, so the plan covers it too. It draws on
// the generator as it stood before the reseeding, while the drops draw on the new seed. A level
// without a row throws std::bad_optional_access.
MainLayer::Plan MainLayer::drawPlan(Game& game, int levelID)
{
    const DataLevel& levels = game.tables().dataLevel;
    std::vector<Wave> waves = levels.getLevel(levelID).value().waves;
    if (const auto special = levels.getSpecialWave(levelID))
        insertSpecialWave(waves, *special, game.random);

    game.random.seed(battleSeed(game.clock.now()));
    DropPlan drops = planDrops(levels, levelID, waves, game.random);
    return {std::move(waves), std::move(drops)};
}

MainLayer::MainLayer(Game& game, const BattleSetup& battle, Tips::Pointers pointers)
    : MainLayer(game, battle, std::move(pointers), drawPlan(game, battle.levelID))
{}

// Members are built in the order of their declaration. `field_` has to come first, since the parts
// after it are built from it, and `tips_` before `combat_`, which takes it.
MainLayer::MainLayer(Game& game, const BattleSetup& battle, Tips::Pointers pointers, Plan plan)
    : Layer(game),
      field_{.layer = *this,
             .fighter = addChild(createPlayer(game, battle.enemyPower), battleZ::fighter),
             .pickUps = addFlock<Reward>(*this, battleZ::pickUps),
             .enemies = addFlock<Enemy>(*this, battleZ::enemies),
             .playerBullets = addFlock<Bullet>(*this, battleZ::playerBullets),
             .enemyBullets = addFlock<Bullet>(*this, battleZ::enemyBullets)},
      hold_(field_),
      tips_(add<Tips>(game, field_, hold_, std::move(pointers))),
      ending_(addChild(std::make_unique<Ending>(game, field_, battle), battleZ::verdict)),
      waves_(game, field_, battle, std::move(plan.waves), [this] { tips_.bossAppeared(); }),
      combat_(game, field_, tips_, std::move(plan.drops)),
      touchControl_(field_)
{
    setTouchesListener([this](TouchPhase phase, std::span<const Touch> touches) {
        for (const Touch& touch : touches)
            touchControl_.handle(phase, touch);
    });
    game.events.listen<MainLayerEvent>(*this,
                                       [this](const MainLayerEvent& event) { handle(event); });
    setUpdate([this] { runFrame(); });
}

void MainLayer::onExit()
{
    // The HUD spends bombs and shields without saving.
    game_.dataUser().flushJson();
}

void MainLayer::runFrame()
{
    // The fighter that the count stands down takes no part in the fight of that frame.
    ending_.countFrame();
    // Returning here also stops the timers, so a bomb's second and the enemies' silence wait out a
    // pause.
    if (field_.isPaused || field_.fighter.state() == P_STATE_INACTIVE) {
        steadyScreen(game_.scene());
        return;
    }

    // The timers go first, so that a silence that ends in this frame is over for the waves and the
    // combat alike.
    field_.timers.step();
    waves_.step();
    if (waves_.wavesDone())
        ending_.countToVictory();
    combat_.step();
    combat_.removeFinished();
}

void MainLayer::handle(const MainLayerEvent& event)
{
    using Type = MainLayerEvent::Type;
    switch (event.type) {
    // A pause and its resume must name the same holder, since the holder gives the reason that is
    // held and released.
    case Type::pause:
        return hold_.hold(BattleHold::reasonOf(event.holder));
    case Type::resume:
        return hold_.release(BattleHold::reasonOf(event.holder));
    case Type::cbtLife:
        field_.fighter.cbtLife();
        return touchControl_.release();
    case Type::bomb:
        return bomb();
    case Type::shield:
        return shield();
    case Type::clearEnemyAttack:
        return clearEnemyAttack();
    case Type::dead:
        return ending_.lose();
    }
}

void MainLayer::bomb()
{
    announce("#E_xingkonghedan.png", GAME_SOUND::LIGHTBOOM_EFFECT);
    readBombNova(game_, *this);
    addChild(newBombFlash(game_), battleZ::bombFlash);
    field_.isBomb = true;
    field_.timers.after(bombTime, [this] { field_.isBomb = false; });
    silenceEnemies();
    tips_.bombUsed();
}

void MainLayer::shield()
{
    announce("#E_chaojihudu.png", GAME_SOUND::REWARD_EFFECT);
    field_.fighter.raiseShield(stockShieldBonus);
    tips_.shieldUsed();
}

void MainLayer::clearEnemyAttack()
{
    // Firing stops for a second as well, so that no new volley follows at once on the bullets
    // taken away.
    silenceEnemies();
    for (Bullet& bullet : field_.enemyBullets.members())
        bullet.invisible();
    game_.audio.playEffect(GAME_SOUND::SHEILD_LOSE_EFFECT);
}

void MainLayer::silenceEnemies()
{
    field_.canFire = false;
    field_.timers.after(silenceTime, [this] { field_.canFire = true; });
}

void MainLayer::announce(std::string_view banner, Sound sound)
{
    game_.audio.playEffect(sound);
    addChild(newRisingBanner(game_.display, banner, field_.fighter.position()), battleZ::banners);
}

} // namespace orbilune
