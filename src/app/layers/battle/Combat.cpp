/*
 * Runs one frame of the fight as a fixed chain of passes: enemies, the fighter's own fire and
 * movement, enemy bullets, player bullets, pick-ups and last the fighter's beams. The pass over
 * the enemies also lists them with their boxes and finds the nearest one, which the later passes
 * use for aiming and hits. All damage goes through `hitEnemy` and `hitFighter`, which also deal
 * with a death. Dead enemies stay in the flock until `removeFinished`, so the pointers taken in a
 * step must not be used after it.
 */
#include "app/layers/battle/Combat.h"

#include "app/layers/battle/Tips.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr double aimingRange = 1140;

/// In a collision the enemy loses this share of the hp that the fighter had.
constexpr double rammingShare = 0.1;

/// A dead boss stays for as long as it explodes.
constexpr Seconds wreckTime = 5s;

} // namespace

Combat::Combat(Game& game, Battlefield& field, Tips& tips, DropPlan dropPlan)
    : game_(game),
      field_(field),
      fighter_(field.fighter),
      tips_(tips),
      drops_(game, field.pickUps, std::move(dropPlan)),
      pickUps_(game, field, tips)
{}

void Combat::step()
{
    if (fighter_.hp() <= 0)
        return;

    fighterBox_ = fighter_.getBox();
    const Enemy* nearest = runEnemies();
    fighter_.fire(field_.playerBullets, nearest ? std::optional(nearest->getPos()) : std::nullopt);
    fighter_.run();
    runEnemyBullets();
    runPlayerBullets(nearest);
    pickUps_.step(fighterBox_);
    for (Laser* beam : fighter_.laser())
        runPlayerBeam(*beam);
}

const Enemy* Combat::runEnemies()
{
    // The two lists are filled in step: the number that the box index reports is the enemy's place
    // in `enemies_`. Adding to one without the other would send hits to the wrong enemy.
    enemies_.clear();
    enemyBoxes_.clear();
    const Enemy* nearest = nullptr;
    double nearestDistance = aimingRange;

    for (Enemy& enemy : field_.enemies.members()) {
        enemies_.push_back(&enemy);
        enemyBoxes_.add(enemy.getBox());

        // While a bomb acts, this damage falls again in every frame, not once for each bomb.
        if (field_.isBomb && enemy.isEligible())
            hitEnemy(enemy, fighter_.bbAttack());
        // The bound starts at the aiming range and shrinks with each find. An enemy at exactly
        // 1140 is out of range, and of two at the same distance the first stays.
        if (const double distance = length(enemy.getPos() - fighter_.position());
            distance < nearestDistance) {
            nearest = &enemy;
            nearestDistance = distance;
        }
        if (enemy.isEligible()) {
            runBeamsOf(enemy);
            if (field_.canFire)
                enemy.fire(field_.enemyBullets, fighter_.position());
            collideWith(enemy);
        }
        // An enemy moves only after its box has been taken and its meetings settled, so player
        // bullets are tested against where it stood before this.
        enemy.run();
    }
    return nearest;
}

void Combat::runBeamsOf(const Enemy& enemy)
{
    for (EnemyLaser* beam : enemy.laser()) {
        if (!field_.canFire) {
            beam->byHit();
            continue;
        }
        beam->update();
        if (beam->isFiring() && beam->getBox().intersects(fighterBox_)) {
            beam->byHit();
            hitFighter(beam->attack());
        }
    }
}

void Combat::collideWith(Enemy& enemy)
{
    if (fighter_.state() != P_STATE_ACTIVE || fighter_.isShielded() ||
        !enemy.getBox().intersects(fighterBox_))
        return;

    // Taken before the fighter is hurt, as the hit lowers its hp: with 200 hp the enemy loses 20,
    // even if the fighter is left with 150.
    const double ramming = fighter_.hp() * rammingShare;
    hitFighter(enemy.attack());
    hitEnemy(enemy, ramming);
}

void Combat::runEnemyBullets()
{
    for (Bullet& bullet : field_.enemyBullets.members()) {
        // Asked again for each bullet, as a hit by an earlier one may have changed the fighter's
        // state.
        const bool isVulnerable = fighter_.state() == P_STATE_ACTIVE;
        if (isVulnerable && bullet.isSeek())
            bullet.setTarget(fighter_.position());
        const std::optional<Vec2> point = bullet.run();
        if (field_.isBomb)
            bullet.burn();
        if (!isVulnerable || !point || !bullet.isActive() || !fighterBox_.contains(*point))
            continue;

        hitFighter(bullet.attack());
        bullet.byHit();
        // The bullets behind a spent one stand still for this frame.
        if (!bullet.isActive())
            return;
    }
}

void Combat::runPlayerBullets(const Enemy* nearest)
{
    for (Bullet& bullet : field_.playerBullets.members()) {
        // The nearest enemy was chosen before the bomb and the collisions did their damage, so it
        // may be dead by now.
        if (nearest && bullet.isSeek() && nearest->isActive())
            bullet.setTarget(nearest->getPos());
        const std::optional<Vec2> point = bullet.run();
        if (!point)
            continue;

        enemyBoxes_.forEachAt(*point, [&](std::size_t number) {
            Enemy& enemy = *enemies_[number];
            // Where enemies overlap, a bullet spent on the first does not hurt the next; one that
            // is still active after `byHit` does.
            if (bullet.isActive() && enemy.isEligible()) {
                hitEnemy(enemy, bullet.attack());
                bullet.byHit();
            }
        });
    }
}

void Combat::runPlayerBeam(Laser& beam)
{
    const Rect column = beam.getBox();
    // A beam hurts only the enemy whose lower edge is lowest, the first that it meets on its way
    // up, and ends there. With the column's bottom at 200 and that edge at 650, its length is 450.
    Enemy* lowest = nullptr;
    for (Enemy* enemy : enemies_) {
        if (enemy->isEligible() && enemy->getBox().intersects(column) &&
            (!lowest || enemy->getBox().bottom() < lowest->getBox().bottom()))
            lowest = enemy;
    }

    if (lowest)
        hitEnemy(*lowest, beam.attack());
    beam.setLength(lowest ? lowest->getBox().bottom() - column.bottom() : Laser::freeLength,
                   lowest);
    beam.update();
}

void Combat::hitEnemy(Enemy& enemy, double damage)
{
    enemy.byHit(damage);
    if (enemy.isActive())
        return;

    // The drops come before `fightOn`, so they are chosen by the state in which this death left
    // the enemy. An enemy with another life to fight passes here at each of its deaths.
    drops_.leaveFor(enemy);
    if (enemy.isDisappear()) {
        for (Bullet& bullet : field_.enemyBullets.members()) {
            if (bullet.tag() == enemy.tag())
                bullet.invisible();
        }
    }
    if (!enemy.isRemove())
        enemy.fightOn();
    game_.audio.playEffect(GAME_SOUND::BOOM_EFFECT);
}

void Combat::hitFighter(double damage)
{
    // Several things can hit the fighter in one frame. Without this, each hit after the fatal one
    // would leave drops and send `dead` again.
    if (fighter_.hp() <= 0)
        return;
    fighter_.byHit(damage);
    if (fighter_.hp() > 0)
        return;

    for (Bullet& bullet : field_.playerBullets.members())
        bullet.invisible();
    drops_.leaveForFighter(fighter_.position());
    game_.events.send(MainLayerUIEvent{MainLayerUIEvent::Type::dead});
    tips_.cancel();
}

void Combat::removeFinished()
{
    for (Enemy& enemy : field_.enemies.members()) {
        if (enemy.isActive() || !enemy.isRemove())
            continue;
        if (!enemy.isBoss()) {
            enemy.removeFromParent();
        } else if (std::ranges::count(wreckTags_, enemy.tag()) == 0) {
            // The wreck still counts as finished in later calls, so its tag is noted to time the
            // removal only once.
            wreckTags_.push_back(enemy.tag());
            field_.timers.after(wreckTime, [wreck = Handle<Node>(enemy)] { wreck.remove(); });
        }
    }
}

} // namespace orbilune
