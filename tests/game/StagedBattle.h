#pragma once

#include "app/layers/battle/MainLayer.h"
#include "game/TestGame.h"

namespace orbilune {

/// A game in which a test writes the level that is fought, so that no change to the campaign
/// changes what it sees. The level has no drops, special wave or reinforcements of its own.
class StagedBattle : public HubGame {
public:
    static constexpr int levelID = 2;

    /// Clear of all that the starting gear fires from where the fighter starts.
    static constexpr engine::Vec2 outOfTheWay{620, 60};

    explicit StagedBattle(HarnessOptions options = {});

    // To be changed before `begin`.
    DataLevel::Tables levels;
    DataEnemy::Tables enemies;
    DataPlayer::Tables gear;

    /// An unarmed enemy that stays where it appears.
    SpawnEntry dummy(engine::Vec2 place, double hp, int time = 0);

    /// The same as a one-phase boss.
    SpawnEntry boss(engine::Vec2 place, double hp, int time = 0);

    EnemyRow& rowOf(const SpawnEntry& entry) { return enemies.enemy.at(entry.enemyID); }

    /// Gives it a gun that fires straight down, every `interval` frames.
    void arm(const SpawnEntry& entry, double attack, int interval = 10);

    /// Goes through the loading screen, up to the first tick of the battle.
    void begin(const std::vector<std::vector<SpawnEntry>>& waves);

    const Battlefield& field() { return battle().field(); }
    Player& fighter() { return field().fighter; }
    void send(MainLayerEvent::Type type) { game().events.send(MainLayerEvent{type}); }

    /// Kills every enemy on the field, without the battle's drops.
    void clearField();

    /// Ticks until `condition` holds, and answers how many that took.
    int ticksUntil(const std::function<bool()>& condition);

    int timesPlayed(Sound effect) const;

private:
    SpawnEntry cast(int enemyID, engine::Vec2 place, double hp, int time);

    int nextID_ = 90000;
};

} // namespace orbilune
