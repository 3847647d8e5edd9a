/*
 * Builds the screen that follows a battle, one for a win and one for a defeat. Both start from a
 * shared base that loads the layout, starts the menu music and binds the ways on. The winning
 * screen changes the profile while it is being constructed, so building it twice would award
 * twice; the drops and stars that it shows come from the same victory record that was awarded. The
 * losing one adds only a background and a way to the gifts.
 */
#include "app/layers/battle/ResultLayer.h"

#include "app/layers/common/GiftLayer.h"
#include "app/layers/common/ItemCell.h"
#include "app/layers/guide/Guide.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "config/Texts.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "rules/BattleAwards.h"

namespace orbilune::ResultLayer {

using namespace engine;

namespace {

// Stars light up in this order. The lookup uses at(), so a count above three throws instead of
// reading past the end.
constexpr std::array starNames{"Image_2_0/Image_13", "Image_2_1/Image_14", "Image_2/Image_15"};
constexpr std::array slotNames{"Image_16_0", "Image_16_1", "Image_16_2", "Image_16"};
constexpr Seconds starFall = 0.3s;
constexpr int tipTag = 123655;

/// What both outcomes share: the ways on, and the tip that leads a new player to the lottery.
class ResultScreen : public Layer {
protected:
    ResultScreen(Game& game, std::string_view layoutFile, MapOptions map)
        : Layer(game), layout_(addLayout(layoutFile))
    {
        game_.audio.playBGMusic(GAME_SOUND::MENU_BG, AudioUtil::Repeat::loop);
        layout_.get<Label>("Button_1/BitmapLabel_35").setText(ENGLISH::refit);
        onPress(layout_.get<Widget>("Button_1"), [this] { game_.app.enterPlaneScene(); });
        // `map` is captured by value because the parameter is gone by the time the button is
        // pressed.
        onPress(layout_.get<Widget>("Button_2"), [this, map] { game_.app.enterMapScene(map); });
        onAndroidBack([this] {
            if (!game_.app.gIsGuiding)
                game_.app.enterIndexScene();
        });

        // While this flag is set the back key above does nothing, so a value left over from the
        // battle is cleared. That comes before the tip, so as not to undo what the guide may set
        // for it.
        game_.app.gIsGuiding = false;
        // The step is only asked about and not finished here, so showing the tip does not in
        // itself use it up.
        if (game_.isStepPending(GAME_KEY::LOTTERY_PROGRESS)) {
            add<Guide>(game_).say(GAME_GUIDE_TEXT::TEXT_7, [this] { game_.app.enterIndexScene(); },
                                  {.tag = tipTag});
        }
    }

    Layout& layout_;
};

class WinLayer : public ResultScreen {
public:
    WinLayer(Game& game, const BattleResult& result)
        : ResultScreen(game, GAME_UI::N_WIN_UI, {.isActivity = result.activityLevelID.has_value()})
    {
        const Victory victory{result.id, starsWon(result.hp), result.num, result.activityLevelID};
        showDrops(awardVictory(game_.dataUser(), victory, game_.random));
        reportMilestone(result.id);

        layout_.get<Label>("Label_10").setNumber(result.num);
        layout_.get<Label>("Label_47").setText(ENGLISH::lootHint);
        showStars(victory.stars);
        // Sent from a timer, because the constructor runs before this layer can have been added to
        // a scene.
        after(0.5s, [this] { game_.events.send(RefreshTopBar{}); });
    }

private:
    void showDrops(const std::vector<int>& itemCodes)
    {
        // Runs over the slots and not the codes, so that slots without a drop are hidden: two
        // codes fill the first two slots and hide the other two.
        for (std::size_t i = 0; i < slotNames.size(); ++i) {
            Node& slot = layout_.get(slotNames[i]);
            slot.setVisible(i < itemCodes.size());
            if (slot.isVisible())
                ItemCell::placeIn(slot, game_, itemCodes[i]).showInfoOnTap(*this);
        }
    }

    void showStars(int stars)
    {
        // Each star starts as the one before it lands. With a first wait of 1 s, three stars start
        // at 1.0, 1.3 and 1.6 s, and the last lands at 1.9 s.
        const Seconds firstWait = stars == maxStars ? 1s : 2s;
        for (int i = 0; i < stars; ++i) {
            Node& star = layout_.get(starNames.at(static_cast<std::size_t>(i)));
            // The star's own action calls this, so the reference is still good when it runs.
            const auto burst = [this, &star] {
                star.addChild(game_.display.newParticles("res/cui/newui/starPartical.plist"))
                    .setPosition(star.bounds().center());
            };
            // The double size is set at once but show() comes after the wait, so a star that the
            // layout hides stays unseen until it falls.
            star.setScale(2);
            star.runAction(sequence(delay(firstWait + i * starFall), show(), scaleTo(starFall, 1),
                                    call(burst)));
        }
    }

    void reportMilestone(int levelID)
    {
        // The stored flag lets this event go out once only, however often the level is won again.
        // The event below has no such flag.
        if (levelID == bossLevels.front() && !game_.store.getBool(GAME_KEY::ONE_PASS_4_LEVEL)) {
            game_.store.setBool(GAME_KEY::ONE_PASS_4_LEVEL, true);
            game_.store.flush();
            game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_SUCCESS_LEVEL4);
        }
        if (levelID == mapLevelCount)
            game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_PASS_ALL_LEVEL);
    }
};

class LoseLayer : public ResultScreen {
public:
    explicit LoseLayer(Game& game) : ResultScreen(game, GAME_UI::N_LOSE_UI, {})
    {
        addChild(game_.display.newSprite(GAME_IMAGE::INDEX_BG_IMAGE, game_.display.center()), -1);
        Widget& gift = layout_.get<Widget>("giftCard/Button_3");
        GiftLayer::addShimmer(game_, gift);
        // Added to the scene and not to this layer, so the gift layer does not depend on this one
        // staying.
        onPress(gift, [this] { game_.scene().addChild(GiftLayer::createGiftLayer(game_)); });
    }
};

} // namespace

std::unique_ptr<Node> newWinLayer(Game& game, const BattleResult& result)
{
    return std::make_unique<WinLayer>(game, result);
}

std::unique_ptr<Node> newLoseLayer(Game& game)
{
    return std::make_unique<LoseLayer>(game);
}

} // namespace orbilune::ResultLayer
