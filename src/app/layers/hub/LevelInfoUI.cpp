/*
 * Assembles the two kinds of briefing, each a Briefing with its own layout, text limits and
 * decoration. The normal one gets the level's emblem and may guide the player to the start button,
 * while the boss one gets a scaled preview of the boss. Both share one signature, unused star
 * total included, because MapLayer chooses between them through a single function pointer.
 */
#include "app/layers/hub/LevelInfoUI.h"

#include "app/layers/hub/Briefing.h"
#include "app/layers/hub/LevelNode.h"
#include "app/sprites/Boss.h"
#include "config/Keys.h"
#include "config/Layouts.h"

namespace orbilune::LevelInfoUI {

using namespace engine;

namespace {

constexpr Vec2 previewLift{0, 10};
constexpr int previewMovement = 1; ///< The boss unfolds into its second form.

double previewScale(int bossId)
{
    switch (bossModel(bossId)) {
    case 2:
        return 0.8;
    case 5:
        return 0.7;
    default:
        return 0.6;
    }
}

void addEmblem(Node& holder, Game& game, int level)
{
    auto& emblem = holder.add<LevelNode>(game, level);
    // The stars are added before the emblem is placed. LevelNode::addStars() compares position()
    // with the screen's width, which would mean nothing for a position inside the holder.
    emblem.showPassed(game.dataUser().getLevelRecord(level).value_or(LevelRecord{}).star);
    emblem.setPosition(holder.size().center());
}

void addBossPreview(Node& frame, Game& game, int level)
{
    const LevelRow row = game.tables().dataLevel.getLevel(level).value();
    // The boss is taken to be the first entry of the level's last wave, so the level must have a
    // wave and that wave an entry.
    const int bossId = row.waves.back().entries.front().enemyID;
    Boss& boss = frame.addChild(newBoss(game, bossId, 1, 0, 0));
    boss.setScale(previewScale(bossId));
    boss.setPosition(frame.size().center() + previewLift);
    boss.showPlay(previewMovement);
}

} // namespace

std::unique_ptr<Node> newLevelInfoLayer(Game& game, int level, int /*starTotal*/)
{
    game.app.gIsGuiding = false;
    auto briefing = std::make_unique<Briefing>(game, level, GAME_UI::N_LEVEL_INFO_UI,
                                               Briefing::Buttons::audible);
    // The limits are byte positions: the first line ends at 40 and the second at 80, and text
    // beyond that is not shown.
    briefing->showInformation(40, 80);
    addEmblem(briefing->layout.get("emblem"), game, level);
    if (game.isStepPending(GAME_KEY::FIGHTING_GUIDE))
        briefing->guideToStart();
    return briefing;
}

std::unique_ptr<Node> newBossLevelInfoLayer(Game& game, int level, int /*starTotal*/)
{
    auto briefing = std::make_unique<Briefing>(game, level, GAME_UI::N_LEVEL_INFO_BOSS_UI,
                                               Briefing::Buttons::silent);
    briefing->showInformation(81, 164);
    addBossPreview(briefing->layout.get("bossPreview"), game, level);
    return briefing;
}

} // namespace orbilune::LevelInfoUI
