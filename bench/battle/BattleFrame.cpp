// One tick of a real battle, and the frame's vertices, with so many bullets in the air.

#include "engine/gfx/DrawList.h"
#include "game/StagedBattle.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace orbilune;

namespace {

constexpr int enemyColumns = 10;
constexpr int enemyCount = 30;
constexpr double bulletSpeed = 5;

/// A battle against enemies that never die, in which harmless bullets are fired as fast as they
/// leave or burst. Half are the fighter's, and are tested against every enemy.
class CrowdedBattle : public StagedBattle {
public:
    explicit CrowdedBattle(int bulletCount) : bulletCount_(bulletCount)
    {
        std::vector<SpawnEntry> wave;
        for (int i = 0; i < enemyCount; ++i) {
            const int row = i / enemyColumns;
            wave.push_back(dummy({50 + 60 * (i % enemyColumns), 900 - 90 * row}, 1e12));
        }
        begin({wave});
        playerAmmo_ = ammoLike(gear.body.begin()->second.front().emitters.front());
        enemyAmmo_ = ammoLike(enemies.weaponSet.begin()->second.emitters.front());

        // Until bullets of every age are in the air, and memory is as scattered as it gets.
        for (int tick = 0; tick < 10 * ticksPerSecond; ++tick) {
            countSpentBullets();
            runFrame();
        }
    }

    void countSpentBullets()
    {
        const auto spent = [this](const Flock<Bullet>& bullets) {
            return bulletCount_ / 2 - std::ranges::count_if(bullets.members(), &Bullet::isActive);
        };
        spentByPlayer_ = spent(field().playerBullets);
        spentByEnemies_ = spent(field().enemyBullets);
    }

    void runFrame()
    {
        fire(field().playerBullets, playerAmmo_, spentByPlayer_, {320, 300});
        fire(field().enemyBullets, enemyAmmo_, spentByEnemies_, {320, 700});
        wait(1);
        game().director.draw(frame_);
    }

    const DrawList& frame() const { return frame_; }

private:
    std::shared_ptr<const Ammo> ammoLike(const Emitter& gun)
    {
        const BulletType type{.texture = gun.bulletType.texture,
                              .quantity = gun.bulletType.quantity,
                              .rate = bulletSpeed,
                              .initRate = bulletSpeed};
        return std::make_shared<Ammo>(game(), type, Payload{});
    }

    void fire(Flock<Bullet>& bullets, const std::shared_ptr<const Ammo>& ammo, std::ptrdiff_t count,
              Vec2 muzzle)
    {
        for (; count > 0; --count) {
            const double angle = game().random.between(0, 360);
            bullets.addChild(createBullet(ammo)).launch({muzzle, angle, angle});
        }
    }

    const int bulletCount_;
    std::shared_ptr<const Ammo> playerAmmo_;
    std::shared_ptr<const Ammo> enemyAmmo_;
    std::ptrdiff_t spentByPlayer_ = 0;
    std::ptrdiff_t spentByEnemies_ = 0;
    DrawList frame_;
};

void BattleFrame(benchmark::State& state)
{
    CrowdedBattle battle(static_cast<int>(state.range()));
    double drawCalls = 0;
    double quads = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        battle.countSpentBullets();
        state.ResumeTiming();

        battle.runFrame();
        drawCalls += static_cast<double>(battle.frame().batches().size());
        quads += static_cast<double>(battle.frame().quads().size());
    }
    state.counters["drawCalls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = {quads, benchmark::Counter::kAvgIterations};
}

} // namespace

BENCHMARK(BattleFrame)->Arg(0)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
