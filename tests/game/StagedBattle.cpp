/*
 * Lets a test write its own battle by editing copies of the shipped tables and handing them to the
 * game. The constructor takes the copies and strips the level of drops and extra waves. The
 * casting methods then add enemies, positions and weapons under IDs from one shared counter, and
 * the entries they return are passed to "begin", which installs the tables and starts the level.
 * The rest steers and measures the battle that is running.
 */
#include "game/StagedBattle.h"

namespace orbilune {

using namespace engine;

StagedBattle::StagedBattle(HarnessOptions options)
    : HubGame(std::move(options)),
      levels(game().tables().dataLevel.tables()),
      enemies(game().tables().dataEnemy.tables()),
      gear(game().tables().dataPlayer.tables())
{
    // The props must name a row of leaveChild, so they all point to an empty one.
    const int noDrops = nextID_++;
    levels.leaveChild[noDrops] = {};
    levels.levelLeave.at(levelID).props.fill(noDrops);
    levels.specialWave.erase(levelID);
    levels.rWave.erase(levelID);
}

SpawnEntry StagedBattle::cast(int enemyID, Vec2 place, double hp, int time)
{
    const int positionID = nextID_++;
    enemies.position[positionID] = {place.x, place.y};
    // The right side is evaluated before the row is made or replaced, so the borrowed texture is
    // still that of a shipped or earlier row. A rate of 0 keeps the enemy in place, and no weapon
    // is named.
    enemies.enemy[enemyID] = {
        .texture = enemies.enemy.begin()->second.texture, .hp = hp, .rate = 0};
    return {enemyID, positionID, time};
}

SpawnEntry StagedBattle::dummy(Vec2 place, double hp, int time)
{
    return cast(nextID_++, place, hp, time);
}

SpawnEntry StagedBattle::boss(Vec2 place, double hp, int time)
{
    // Keeps the ID of the first enemy in the last wave of level 1 and replaces its row. Two bosses
    // made this way share that row, so the later hp holds for both.
    return cast(levels.level.at(1).waves.back().entries.front().enemyID, place, hp, time);
}

void StagedBattle::arm(const SpawnEntry& entry, double attack, int interval)
{
    const BulletType& look = enemies.weaponSet.begin()->second.emitters.front().bulletType;
    const int setID = nextID_++;
    enemies.weaponSet[setID].emitters = {{
        .angle = 180,
        .shootFrequence = interval - 1,
        .bulletType = {.texture = look.texture,
                       .quantity = look.quantity,
                       .attack = attack,
                       .rate = 8,
                       .initRate = 8},
    }};
    rowOf(entry).weapon = {{.id = setID}};
}

void StagedBattle::begin(const std::vector<std::vector<SpawnEntry>>& waves)
{
    std::vector<Wave>& script = levels.level.at(levelID).waves;
    script.clear();
    // Factors of 1 leave hp and attack as the test has given them.
    for (const std::vector<SpawnEntry>& entries : waves)
        script.push_back({.hpFactor = 1, .bulletAttackFactor = 1, .entries = entries});

    // The game sees its tables as const. They are replaced before the level starts, so that the
    // battle is built from the staged rows.
    auto& tables = const_cast<DataTables&>(game().tables());
    tables.dataLevel = DataLevel(levels);
    tables.dataEnemy = DataEnemy(enemies);
    tables.dataPlayer = DataPlayer(gear);
    startLevel(levelID);
    waitUntil("the battle", [this] { return game().scene().name() == "battle"; });
}

void StagedBattle::clearField()
{
    // A hit for exactly the hp that is left kills whatever the enemy started with.
    for (Enemy& enemy : field().enemies.members())
        enemy.byHit(enemy.hp());
}

int StagedBattle::ticksUntil(const std::function<bool()>& condition)
{
    // The condition is counted before it is tested, so the first test makes this 0, the answer
    // when it holds at once.
    int ticks = -1;
    waitUntil("a turn of the battle", [&] { return ++ticks, condition(); });
    return ticks;
}

int StagedBattle::timesPlayed(Sound effect) const
{
    // Compares with the desktop path, so it counts for games that run as desktop.
    return static_cast<int>(std::ranges::count(audio.effects, effect.path(Platform::desktop)));
}

} // namespace orbilune
