#include "app/layers/battle/Preload.h"

#include "app/Game.h"
#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/Tips.h"
#include "app/sprites/Boss.h"
#include "app/sprites/Explosion.h"
#include "config/Images.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/scene/Handle.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int fallbackScene = 6;

// The verdicts' banners are read as the fight comes to its end (Ending), and the count after a
// pause as the pause opens.
constexpr std::array<std::string_view, 9> battleSheets{
    GAME_IMAGE::PLAYER_BULLET_FILE,   GAME_IMAGE::ANIMATION_BURN_FILE,
    GAME_IMAGE::ANIMATION_HIT_FILE,   GAME_IMAGE::ENEMY_BULLET_FILE,
    GAME_IMAGE::REWARD_FILE,          GAME_IMAGE::JET_FILE,
    "res/animation/enemy_burn.plist", "res/reward/E_mainLayer.plist",
    "res/animation/win_failed.plist",
};

constexpr std::array battleEffects{
    GAME_SOUND::BOOM_EFFECT,     GAME_SOUND::FLYAWAY_EFFECT,     GAME_SOUND::GET_DIAMOND_EFFECT,
    GAME_SOUND::LEVEL_UP_EFFECT, GAME_SOUND::LIGHTBOOM_EFFECT,   GAME_SOUND::POWERFULL_EFFECT,
    GAME_SOUND::REWARD_EFFECT,   GAME_SOUND::SHEILD_LOSE_EFFECT, GAME_SOUND::TOUCH_EFFECT,
    GAME_SOUND::TTO_EFFECT,      GAME_SOUND::WARNING_EFFECT,
};

/// Every enemy that the level can bring, also in the special block that may join it and in the
/// bursts that reinforce its waves.
std::vector<int> enemiesOf(const DataLevel& levels, int levelID)
{
    std::vector<int> enemyIDs;
    const auto addAll = [&](const std::vector<Wave>& waves) {
        for (const Wave& wave : waves) {
            for (const SpawnEntry& entry : wave.entries)
                enemyIDs.push_back(entry.enemyID);
        }
    };
    if (const auto level = levels.getLevel(levelID))
        addAll(level->waves);
    if (const auto special = levels.getSpecialWave(levelID))
        addAll(special->wave);
    if (const auto bursts = levels.getRWave(levelID)) {
        for (const auto& [wave, burst] : *bursts) {
            for (const ReinforcementChoice& choice : burst.choices)
                enemyIDs.push_back(choice.enemy);
        }
    }
    return enemyIDs;
}

/// The boss's warning and pictures are read as the boss nears (Waves), so that they do not wait
/// the whole fight for it.
void preloadBossMusic(Game& game, const LevelRow& level)
{
    const auto hasBoss = [](const Wave& wave) {
        return std::ranges::any_of(wave.entries,
                                   [](const SpawnEntry& entry) { return isBossId(entry.enemyID); });
    };
    if (std::ranges::any_of(level.waves, hasBoss))
        game.audio.preloadMusic(GAME_SOUND::GAME_BOSS_BG);
}

} // namespace

void preloadBattle(Game& game, int levelID)
{
    game.assets.purge();

    const std::optional<LevelRow> level = game.tables().dataLevel.getLevel(levelID);
    if (level)
        preloadBossMusic(game, *level);
    MainBg::loadScene(game, level ? level->sceneID : fallbackScene);

    game.audio.preloadMusic(GAME_SOUND::GAME_BG_0);
    for (const Sound effect : battleEffects)
        game.audio.preloadEffect(effect);
    for (const std::string_view sheet : battleSheets)
        game.display.addSpriteFramesWithFile(sheet);
    Enemy::preload(game, enemiesOf(game.tables().dataLevel, levelID));
    Tips::preload(game);
    burnAnimation(game);
    // Bombs bought in the fight bring theirs in while the fight waits for the purchase; the rest of
    // the flash is read as a bomb is dropped.
    if (game.dataUser().getBoomNum() > 0)
        game.display.addSpriteFramesWithFile(GAME_IMAGE::BB_ANIM_GATHERING_FILE);
    // The menus' pictures and the decoding have left holes in the heap.
    returnFreePages();
}

void readSoon(Game& game, const Node& owner, std::string_view list, std::string_view texture)
{
    game.assets.textures.loadAsync(texture, [&game, owner = Handle(owner), list] {
        if (owner)
            game.display.addSpriteFramesWithFile(list);
    });
}

void readPictureSoon(Game& game, const Node& owner, std::string_view texture)
{
    game.assets.textures.loadAsync(texture,
                                   [&game, owner = Handle(owner), path = std::string(texture)] {
                                       if (!owner)
                                           game.assets.textures.remove(path);
                                   });
}

void readBossSoon(Game& game, const Node& owner, int bossID)
{
    std::string file = Boss::armatureFile(bossID);
    game.assets.loadArmatureAsync(file, [&game, owner = Handle(owner), file] {
        if (owner)
            game.assets.armature(file);
    });
}

} // namespace orbilune
