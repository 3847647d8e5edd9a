/*
 * Runs the showcase: one page per fighter model in a carousel, and a panel beside it that
 * describes the model in view. Arrows move the carousel, whose page changes reach turnTo; that
 * switches titles and demos and has showFighter fill the panel. page_ records the page last turned
 * to, and pressBuy derives the fighter from it. A purchase ends in grant, whether it was charged
 * here or went through the dialog.
 */
#include "app/layers/hangar/PlaneShowLayer.h"

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/ItemCell.h"
#include "app/layers/common/PubDialog.h"
#include "app/layers/common/SoundSwitch.h"
#include "app/layers/common/Toast.h"
#include "app/sprites/Preview.h"
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Layouts.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "rules/Shopping.h"

#include <utility>

namespace orbilune {

using namespace engine;

namespace {

// Model N is on page N. The empty pages at both ends stand for the hub screen.
constexpr int modelCount = 3;
// With three models this is page 4, the empty page after the last fighter.
constexpr int lastPage = modelCount + 1;

constexpr int starterFighter = 1;
constexpr double fighterScale = 1.5;

constexpr int fighterOn(int page)
{
    // Converts a page into the id of the first item of its model. Page 1 gives 0 * itemsPerModel +
    // 1 = 1, the starter fighter, and each further page adds itemsPerModel. It makes sense for
    // pages 1 to modelCount, not for the empty ones.
    return (page - 1) * itemsPerModel + 1;
}

/// Low on the page, to leave its shots room.
Vec2 fighterPlace(const Node& page)
{
    // On a page 500 high the fighter stands at 60 + 100 = 160. The ring uses the same point, so
    // the two stay concentric.
    return {page.size().width / 2, 60 + 0.2 * page.size().height};
}

} // namespace

PlaneShowLayer::PlaneShowLayer(Game& game, int start)
    : Layer(game),
      layout_(addLayout(GAME_UI::N_PLANE_SHOW_UI)),
      carousel_(layout_.get<PageView>("carousel"))
{
    // The pages must exist before the carousel is scrolled to one of them further down.
    addPages();
    wireArrow("previous", -1);
    wireArrow("next", 1);
    onPress(layout_.get<Button>("buy"), [this] { pressBuy(); });
    onAndroidBack([this] { game_.app.enterIndexScene(); });
    wireSoundSwitch(game_, layout_);

    carousel_.onPageChanged([this](int page) { turnTo(page); });
    carousel_.scrollToPage(start == 0 ? 1 : modelCount);
    // Fills the panel for the opening page even if the scroll above has not reported a change. If
    // it has, turnTo sees the same page again and returns.
    turnTo(carousel_.currentPage());
}

void PlaneShowLayer::onExit()
{
    game_.display.removeSpriteFramesWithFile(GAME_IMAGE::ZHANSHI_FILE);
    game_.assets.textures.remove(GAME_IMAGE::ZHANSHI_IMG);
}

void PlaneShowLayer::addPages()
{
    // This empty page takes number 0, which is what puts model N on page N.
    carousel_.addPage();
    for (int model = 1; model <= modelCount; ++model) {
        Node& page = carousel_.addPage();
        page.setClipsChildren(true);
        page.addChild(game_.display.newSprite("#showcase_ring.png", fighterPlace(page)))
            .runAction(forever(rotateBy(20s, 360)));

        FiringDemo& demo =
            page.add<FiringDemo>(showPlayer(game_, model), DemoCycle{.levelTime = 2s});
        demo.setPosition(fighterPlace(page));
        demo.setScale(fighterScale);
        // The page owns the demo; demos_ just points to it. Model N is at index N - 1, as turnTo
        // expects.
        demos_.push_back(&demo);
    }
    carousel_.addPage();
}

void PlaneShowLayer::wireArrow(std::string_view name, int step)
{
    Button& arrow = layout_.get<Button>(name);
    // The offset is opposite to the step: the previous arrow (-1) bobs towards +10, the next arrow
    // (+1) towards -10.
    arrow.runAction(bob(0.3s, {-10 * step, 0}));
    onPress(arrow, [this, step] { carousel_.scrollToPage(carousel_.currentPage() + step); });
}

void PlaneShowLayer::turnTo(int page)
{
    // Stores the new page and compares the one it replaces, so a repeated report does not restart
    // the titles and the demo. page_ starts at 0, hence the first fighter page counts as a change.
    if (std::exchange(page_, page) == page)
        return;
    // The empty pages have no title, demo or fighter, so control leaves before the panel is
    // touched.
    if (page == 0 || page == lastPage) {
        game_.app.enterIndexLayer();
        return;
    }

    for (int model = 1; model <= modelCount; ++model) {
        Node& title = layout_.get(fill("title%d", model));
        FiringDemo& demo = *demos_.at(model - 1);
        // When pages are turned quickly, a title may still be fading from the last turn. Without
        // this, its pending hide() could take effect after the title has been shown again.
        title.stopAllActions();
        if (model == page) {
            // The title starts transparent, so that show() does not make it flash up before the
            // fade.
            title.setOpacity(0);
            title.runAction(sequence(show(), fadeIn(1s)));
            demo.restart();
        } else {
            // Hiding waits for the fade to end. The demos of the models out of view are held,
            // leaving one running.
            title.runAction(sequence(fadeOut(0.3s), hide()));
            demo.hold();
        }
    }
    showFighter(fighterOn(page));
}

void PlaneShowLayer::showFighter(int id)
{
    // value() throws if the table has no row for the id, so each model's first item must be listed
    // there.
    const PlayerEquipRow row = game_.tables().dataProp.getPlayerEquip(id).value();
    ItemCell::placeIn(layout_.get("cell"), game_, codeOfEquipment(id));
    showQualityStars(layout_.get("stars"), game_, row.quality);
    layout_.get<Label>("name").setText(row.name);
    layout_.get<Label>("level").setText(fill("Lv.%d/%d", row.buyLevel, row.maxLevel));
    layout_.get<Label>("attack").setText(fill("%d/s", row.attackWhenBought()));
    showSkill(row.skillId);

    const bool isForSale = id != starterFighter;
    Label& price = layout_.get<Label>("price/amount");
    Node& diamond = layout_.get("price/diamond");
    price.setText(isForSale ? fill("%d", row.pay) : ENGLISH::foundInLevels.str());
    diamond.setVisible(isForSale);
    // The price sits in the middle of its parent. With the diamond shown it moves right by half
    // the diamond's width, 20 for one 40 wide; the starter's text stays centred.
    price.setPosition(price.parent()->size().center() +
                      Vec2{isForSale ? diamond.size().width / 2 : 0, 0});
    layout_.get("buyCaption").setVisible(isForSale);
    layout_.get("mapCaption").setVisible(!isForSale);
}

void PlaneShowLayer::showSkill(int skillId)
{
    // The table may have no skill for this id. Then the name reads as none, the other texts are
    // blanked so that nothing of the previous fighter remains, and the caption is hidden.
    const std::optional<SkillRow> skill = game_.tables().dataPlayer.getSkill(skillId);
    layout_.get<Label>("skillName").setText(skill ? skill->skillName : ENGLISH::none.str());
    layout_.get<Label>("skillLevel").setText(skill ? fill("Lv.%d", skill->skillLevel) : " ");
    layout_.get<Label>("skillDescription").setText(skill ? skill->description : " ");
    layout_.get("skillCaption").setVisible(skill.has_value());
}

void PlaneShowLayer::pressBuy()
{
    const int id = fighterOn(page_);
    // The starter is not sold but found in the levels, so the same button leads to the map.
    if (id == starterFighter) {
        game_.app.enterMapScene();
        return;
    }

    const int price = game_.tables().dataProp.getPlayerEquip(id).value().pay;
    // When the charge is refused, a dialog for this price opens instead, and grant is left to its
    // callback. The id is captured by value, so the callback grants the fighter that was in view
    // at the press, even if page_ has changed since.
    if (!charge(game_.dataUser(), price)) {
        addChild(PubDialog::newXZBZDialog(game_, ENGLISH::buyNow, PubDialog::inPriceUnits(price),
                                          price, [this, id] { grant(id); }),
                 hub::overlayZ);
        return;
    }

    // The charge has gone through by now, so the displayed diamonds are out of date.
    game_.events.send(RefreshDiamond{});
    grant(id);
    // With the starter handled above, the models left are 2 and 3, and one comparison tells them
    // apart.
    game_.app.analyticsEvent(id == fighterOn(2) ? ANALYTICS_EVENT_ID::EVENT_PLANE2
                                                : ANALYTICS_EVENT_ID::EVENT_PLANE3);
}

void PlaneShowLayer::grant(int id)
{
    grantGood(game_.dataUser(), codeOfEquipment(id));
    Toast::show(game_, ENGLISH::purchased);
}

} // namespace orbilune
