#include "app/layers/hub/MapLayer.h"

#include "app/layers/common/PubDialog.h"
#include "app/layers/guide/Guide.h"
#include "app/layers/hub/LevelInfoUI.h"
#include "app/layers/hub/LevelNode.h"
#include "app/layers/hub/LevelPositions.h"
#include "app/layers/hub/MapHeader.h"
#include "app/layers/hub/MapLevels.h"
#include "app/layers/hub/MapSky.h"
#include "app/layers/hub/ParallaxView.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "config/Settings.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr double backgroundPace = 0.25;
constexpr double decorationsPace = 0.5;

/// How far the road can be pulled down on a screen of the design height.
constexpr double roadTravel = 8 * mapTileHeight;

/// How high on the screen the next level stands when the map opens. Near the road's end the map
/// stops sooner, and the level stands higher: a fixed view of the end would hide the next level
/// under the header or the top bar.
constexpr double eyeLevel = 480;

constexpr Rect firstLevelHole = Rect::around(levelPosition(1) + Vec2{0, 8}, {90, 90});

/// The map's own sheets go with it.
std::vector<SheetHold> holdSheets(const Display& display)
{
    using namespace GAME_IMAGE;
    std::vector<SheetHold> holds;
    for (const auto& [list, texture] : {std::pair{ZHUJIEMIAN_FILE, ZHUJIEMIAN_IMG},
                                        {WORLD_FILE, WORLD_IMAGE},
                                        {WORLD_STAR_FILE, WORLD_STAR_IMAGE},
                                        {FIREBALL_FILE, FIREBALL_IMG},
                                        {ITEM_ANIMATE_FILE, ITEM_ANIMATE_IMG}})
        holds.push_back(display.holdSpriteFramesWithFile(list, texture));
    return holds;
}

} // namespace

MapLayer::MapLayer(Game& game, MapOptions options)
    : Layer(game),
      progress_(campaignProgress(game.dataUser().getLevels())),
      view_(add<ParallaxView>()),
      guide_(add<Guide>(game))
{
    game.app.gIsGuiding = false;
    sheets_ = holdSheets(game.display);
    addPlanes();
    add<MapHeader>(game, progress_.stars, options, *this);

    // A pointer at a level that the activities hide would leave the player no way on.
    if (game.isStepPending(GAME_KEY::FIGHTING_GUIDE) && !options.isActivity)
        pointAtFirstLevel();
    else if (const std::optional<int> next = progress_.nextLevel())
        view_.jumpTo(levelPosition(*next).y - eyeLevel);

    onAndroidBack([this] {
        if (!game_.app.gIsGuiding)
            game_.app.enterIndexScene();
    });
}

void MapLayer::addPlanes()
{
    const Display& display = game_.display;
    const auto addPlane = [&](std::unique_ptr<Node> plane, double pace) {
        // A taller screen sees the top of each plane that much sooner.
        const double travel = roadTravel * pace - (display.height - CONFIG_SCREEN_HEIGHT);
        view_.addPlane(std::move(plane), pace, travel);
    };
    const MapLevels::Handlers handlers{
        .onOpenLevel = [this](int level) { openBriefing(level); },
        .onLockedLevel = [this](int level) { showStarNotice(level); },
    };
    addPlane(newMapBackground(display), backgroundPace);
    addPlane(newMapDecorations(display), decorationsPace);
    auto levels = std::make_unique<MapLevels>(game_, progress_, handlers);
    levels_ = levels.get();
    addPlane(std::move(levels), 1);
}

void MapLayer::pointAtFirstLevel()
{
    view_.setLocked(true);
    levels_->node(1).showMarker(false);
    guide_.pointAt(firstLevelHole, firstBattlePointer);
}

void MapLayer::openBriefing(int level)
{
    if (isCovered())
        return;

    if (guide_.dismiss()) {
        view_.setLocked(false);
        levels_->node(1).showMarker(true);
        game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_STEP, 3);
    }
    const bool hasBoss =
        game_.tables().dataLevel.getLevelInfo(level).value().bossTexture.has_value();
    const auto newBriefing =
        hasBoss ? LevelInfoUI::newBossLevelInfoLayer : LevelInfoUI::newLevelInfoLayer;
    dialog_ = game_.scene().addChild(newBriefing(game_, level, progress_.stars));
}

void MapLayer::showStarNotice(int level)
{
    if (isCovered())
        return;

    const int condition = game_.tables().dataLevel.getLevelInfo(level).value().condition;
    dialog_ = game_.scene().addChild(PubDialog::newConditionDialog(
        game_, {.notice = PubDialog::Notice::levelLocked,
                .str = ENGLISH::levelOpensAtStars.str() + std::to_string(condition),
                .sum_s = progress_.stars}));
}

/// Two levels can hear the same tap, or a finger each. Only the first may answer.
bool MapLayer::isCovered() const
{
    return dialog_ && dialog_->isVisible();
}

} // namespace orbilune
