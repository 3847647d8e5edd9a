/*
 * Builds an enemy from its table row, moves it and fires its guns. The constructor places it at
 * its spawn point, may hand it over to a curved path, and then equips it. In each frame run() asks
 * the trajectory for the next position, unless isHeld() makes the enemy stand still, while fire()
 * passes the current position to the guns. equip() can be called again with another row, because
 * it replaces drops, guns and beams alike.
 */
#include "app/sprites/Enemy.h"

#include "app/Game.h"
#include "app/sprites/EnemyHpBar.h"
#include "config/Images.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int beamZ = 10;

Vec2 spawnPoint(Game& game, int positionID)
{
    const PositionRow point = game.tables().dataEnemy.getPosition(positionID).value();
    return {point.x, point.y};
}

RegionRow regionOf(Game& game, const EnemyRow& row)
{
    // The region is looked up only when the trace stays in one, since other rows may have no
    // `regionID` to dereference.
    return row.trace.staysInRegion() ? game.tables().dataEnemy.getRegion(*row.regionID).value()
                                     : RegionRow{};
}

/// The guns of every mount of `row`, each with its muzzle at its mount.
WeaponSet mountedGuns(const DataEnemy& data, const EnemyRow& row)
{
    WeaponSet mounted;
    for (const WeaponMount& mount : row.weapon) {
        // Each emitter is copied on purpose: the mount's offset goes into the copy, and the shared
        // weapon table stays as it was.
        for (Emitter gun : data.tables().weaponSet.at(mount.id).emitters) {
            gun.x = mount.x;
            gun.y = mount.y;
            mounted.emitters.push_back(std::move(gun));
        }
    }
    return mounted;
}

} // namespace

void Enemy::preload(Game& game, const std::vector<int>& enemyIDs)
{
    const auto& rows = game.tables().dataEnemy.tables().enemy;
    // Takes any id: one without a row counts as firing no beams, whereas rowOf() throws for it.
    const auto firesBeams = [&](int id) {
        const auto row = rows.find(id);
        return row != rows.end() && !row->second.laser.empty();
    };
    std::vector<std::string> crafts;
    for (const int id : enemyIDs) {
        if (const auto row = rows.find(id); row != rows.end() && !isBossId(id))
            std::ranges::copy(craftFramesOf(row->second), std::back_inserter(crafts));
    }
    game.assets.frames.addFrames(GAME_IMAGE::ENEMY_PLANE_FILE, crafts);

    // A boss counts as firing beams if either of its phases does, because the second phase has a
    // row of its own under another id.
    if (std::ranges::any_of(enemyIDs, [&](int id) {
            return firesBeams(id) ||
                   (isBossId(id) && hasTwoPhases(id) && firesBeams(secondPhaseOf(id)));
        }))
        game.display.addSpriteFramesWithFile(EnemyLaser::sheet);
    for (const int style : EnemyHpBar::styles)
        const EnemyHpBar bar(game.display, style);
}

const EnemyRow& Enemy::rowOf(Game& game, int id)
{
    return game.tables().dataEnemy.tables().enemy.at(id);
}

Enemy::Enemy(Game& game, int id, const EnemyRow& row, int positionID, double bulletFactor)
    : game_(game),
      id_(id),
      attack_(row.attack),
      isDisappear_(row.isDisappear),
      bulletFactor_(bulletFactor),
      trajectory_(row, spawnPoint(game, positionID), regionOf(game, row), game.display.size)
{
    setPosition(spawnPoint(game, positionID));
    setScale(row.scale);
    if (row.trace.shape == TraceShape::straight)
        setRotation(row.trace.angle);
    if (row.trace.shape == TraceShape::path)
        followPath(row);
    equip(row);
}

void Enemy::followPath(const EnemyRow& row)
{
    const std::optional<CurvedPath> path = curvedPath(row.trace.type, game_.display.size);
    if (!path)
        return;

    // The flight time, given in ticks, is split evenly over the curves whatever their lengths: 240
    // ticks over 4 segments give each the time of 60.
    const Seconds each = row.initTime.value() * tickLength / path->segments.size();
    std::vector<Action> curves;
    for (const auto& [firstControl, secondControl, end] : path->segments)
        curves.push_back(bezierTo(each, firstControl, secondControl, end));
    // A curved path brings its own start, which overrides the spawn point set in the constructor.
    setPosition(path->start);
    runAction(sequence(std::move(curves)));
}

void Enemy::equip(const EnemyRow& row)
{
    leave_ = row.leave;

    game_.display.addSpriteFramesWithFile(GAME_IMAGE::ENEMY_BULLET_FILE);
    // New guns come with new timers, so after a change of row each gun begins again with its first
    // wait.
    weaponSet_ = Guns(game_, mountedGuns(game_.tables().dataEnemy, row),
                      {.bulletAttackFactor = bulletFactor_});

    removeBeams();
    for (const EnemyLaserDef& def : row.laser)
        lasers_.push_back(&addChild(EnemyLaser::newLaser(game_, def), beamZ));
}

void Enemy::removeBeams()
{
    // The list is emptied before the walk, so `lasers_` holds no pointer to a beam that has left
    // its parent.
    for (EnemyLaser* beam : std::exchange(lasers_, {}))
        beam->removeFromParent();
}

void Enemy::run()
{
    if (!isActive() || isHeld())
        return;

    // The trajectory does not step while the enemy is held, so it later goes on from where it
    // stopped. An empty result means that the flight is over: the enemy is then both inactive and
    // ready for removal, without passing through burn().
    if (const std::optional<Vec2> next = trajectory_.step(position())) {
        setPosition(*next);
    } else {
        state_ = E_STATE_INACTIVE;
        isRemove_ = true;
    }
}

void Enemy::fire(Flock<Bullet>& bullets, Vec2 target)
{
    if (isActive())
        weaponSet_.fire(bullets, position(), target, tag());
}

} // namespace orbilune
