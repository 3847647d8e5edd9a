#include "app/layers/battle/Waves.h"

#include "app/layers/battle/Preload.h"
#include "app/layers/battle/WarningLayer.h"
#include "app/sprites/Boss.h"
#include "config/Images.h"
#include "rules/BattlePlan.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int reinforcementPosition = 1;
constexpr int reinforcementZ = 100;
/// How many frames before a boss is due its warning is read, or from the start of its wave where
/// that comes later. The read takes some milliseconds, on a thread of its own.
constexpr int warningReadAhead = 180;
/// The boss's pictures are read in the last second of its warning, so that the two sheets are held
/// together for no longer than that.
constexpr Seconds bossReadAhead = 1s;

} // namespace

Waves::Waves(Game& game, Battlefield& field, const BattleSetup& battle, std::vector<Wave> waves,
             std::function<void()> bossAppeared)
    : game_(game),
      field_(field),
      waves_(std::move(waves)),
      reinforcements_(game.tables().dataLevel.getRWave(battle.levelID)),
      bossAppeared_(std::move(bossAppeared)),
      difficultyFactor_(difficultyFactor(battle.enemyPower, field.fighter.getPower()))
{}

void Waves::step()
{
    reinforce();
    if (wavesDone())
        return;

    spawnDue();
    ++waveFrame_;
    if (!waves_[waveIndex_ - 1].entries.empty() || bossesAwaited_ > 0 ||
        field_.enemies.hasChildren())
        return;

    ++waveIndex_;
    waveFrame_ = 0;
    reinforcements_.beginWave();
}

void Waves::reinforce()
{
    const bool hasScripted = std::ranges::any_of(field_.enemies.members(), [](const Enemy& enemy) {
        return enemy.tag() != reinforcementTag;
    });
    const int waveIndex = static_cast<int>(waveInPlay());
    if (const auto id = reinforcements_.step(waveIndex, hasScripted, game_.random)) {
        const auto [hp, bullets] = factors();
        field_.enemies.addChild(newEnemy(game_, *id, reinforcementPosition, hp, bullets),
                                reinforcementZ, reinforcementTag);
    }
}

void Waves::spawnDue()
{
    const auto isDue = [this](const SpawnEntry& entry) { return entry.time == waveFrame_; };
    const auto [hp, bullets] = factors();
    std::vector<SpawnEntry>& entries = waves_[waveIndex_ - 1].entries;
    for (const SpawnEntry& entry : entries) {
        // Only the picture: the warning holds its sheet while it shows.
        if (isBossId(entry.enemyID) && isWarningReadNow(entry))
            readPictureSoon(game_, field_.layer, GAME_IMAGE::WARNING_IMAGE);
        if (!isDue(entry))
            continue;
        if (isBossId(entry.enemyID))
            announceBoss(entry);
        else
            addScripted(newEnemy(game_, entry.enemyID, entry.positionID, hp, bullets));
    }
    std::erase_if(entries, isDue);
}

bool Waves::isWarningReadNow(const SpawnEntry& entry) const
{
    const int framesLeft = entry.time - waveFrame_;
    return framesLeft == warningReadAhead || (waveFrame_ == 0 && framesLeft < warningReadAhead);
}

void Waves::announceBoss(const SpawnEntry& entry)
{
    field_.layer.after(WarningLayer::duration - bossReadAhead,
                       [this, id = entry.enemyID] { readBossSoon(game_, field_.layer, id); });
    field_.layer.addChild(std::make_unique<WarningLayer>(game_), battleZ::warning);
    game_.audio.playBGMusic(GAME_SOUND::GAME_BOSS_BG, AudioUtil::Repeat::loop);

    ++bossesAwaited_;
    field_.layer.after(WarningLayer::duration, [this, entry] {
        const auto [hp, bullets] = factors();
        addScripted(newBoss(game_, entry.enemyID, entry.positionID, hp, bullets));
        --bossesAwaited_;
        bossAppeared_();
    });
}

void Waves::addScripted(std::unique_ptr<Enemy> enemy)
{
    const int tag = ++lastTag_;
    field_.enemies.addChild(std::move(enemy), tag, tag);
}

Waves::Factors Waves::factors() const
{
    const Wave& wave = waves_[waveInPlay() - 1];
    if (!wave.hpFactor)
        return {};
    return {*wave.hpFactor, wave.bulletAttackFactor.value_or(1) * difficultyFactor_};
}

} // namespace orbilune
