#pragma once

#include "app/sprites/EnemyLaser.h"
#include "app/sprites/Guns.h"
#include "app/sprites/Trajectory.h"

namespace orbilune {

enum EnemyState {
    E_STATE_ACTIVE = 1,
    E_STATE_INACTIVE, ///< Dead or gone.
};

/// What regular enemies and bosses have in common: a row's trace, guns and beams.
class Enemy : public engine::Sprite {
public:
    /// For the loading screen: the pages of the enemies' sheet that the regular enemies of
    /// `enemyIDs` show, the hp bars, and the beams when some of them fire them, which would else be
    /// read in mid-fight.
    static void preload(Game& game, const std::vector<int>& enemyIDs);

    /// Of a boss, this and all that comes from its row are the current phase's.
    int id() const { return id_; }
    EnemyState state() const { return state_; }
    bool isActive() const { return state_ == E_STATE_ACTIVE; }
    /// Finished for good: the battle may remove it.
    bool isRemove() const { return isRemove_; }
    virtual bool isBoss() const { return false; }
    bool unable() const { return unable_; }
    /// It can be hit, and its beams work.
    bool isEligible() const { return isActive() && isVisible() && !unable_; }

    double hp() const { return hp_; }
    /// The damage of a collision.
    double attack() const { return attack_; }
    bool isDisappear() const { return isDisappear_; }
    const std::vector<LeaveEntry>& leave() const { return leave_; }
    const std::vector<EnemyLaser*>& laser() const { return lasers_; }

    engine::Vec2 getPos() const { return position(); }
    engine::Rect getBox() const { return engine::Rect::around(position(), hitSize_); }

    /// One frame of movement.
    void run();

    /// One frame of its guns, if it is active. The new bullets join `bullets` under its own tag.
    void fire(Flock<Bullet>& bullets, engine::Vec2 target);

    virtual void byHit(double damage) = 0;

    /// Dies at once.
    virtual void burn() = 0;

    /// Makes a boss active again, once the battle has dealt with the end of its first phase.
    void fightOn() { state_ = E_STATE_ACTIVE; }

protected:
    Enemy(Game& game, int id, const EnemyRow& row, int positionID, double bulletFactor);

    static const EnemyRow& rowOf(Game& game, int id);

    /// Takes on the drops, the guns and the beams of `row`.
    void equip(const EnemyRow& row);
    void removeBeams();

    virtual bool isHeld() const { return weaponSet_.shootWait(); }

    Game& game_;
    int id_;
    EnemyState state_ = E_STATE_ACTIVE;
    bool isRemove_ = false;
    bool unable_ = false;
    double hp_ = 0;
    engine::Size hitSize_;

private:
    void followPath(const EnemyRow& row);

    const double attack_;
    const bool isDisappear_;
    const double bulletFactor_;
    std::vector<LeaveEntry> leave_;
    Guns weaponSet_;
    std::vector<EnemyLaser*> lasers_;
    Trajectory trajectory_;
};

/// The frames of the enemies' sheet that a regular enemy of the row shows: its craft, then the
/// frames of its jets.
std::vector<std::string> craftFramesOf(const EnemyRow& row);

/// A regular enemy at the spawn point `positionID`.
std::unique_ptr<Enemy> newEnemy(Game& game, int id, int positionID, double hpFactor = 1,
                                double bulletFactor = 1);

} // namespace orbilune
