/*
 * Starts the animations of a draw together and lets delays put them in order, so the constants
 * below form one timeline counted from the same moment. The doors strain for a second and slide
 * apart, the pane breaks at 1.2 seconds, and the prize grows from 2.5 seconds on. Nothing reports
 * the end: the caller waits for lotteryRevealTime, so longer steps have to stay within it.
 */
#include "app/layers/economy/LotteryReveal.h"

#include "app/Game.h"
#include "app/layers/common/ItemCell.h"
#include "config/ItemImages.h"
#include "engine/scene/Actions.h"

#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

// From the start of the draw.
constexpr Seconds doorsOpen = 1s;
constexpr Seconds paneShatters = 1.2s;
constexpr Seconds prizeAppears = 2.5s;

constexpr NumberedTable<Color, highestQuality> nameColors{
    {{{2, 188, 33}, {0, 88, 172}, {162, 0, 172}, {246, 129, 0}, {252, 203, 0}}}};

// The values are the outward direction on the x axis, so a distance can be multiplied by them: 500
// becomes -500 for the left door.
enum class Side { left = -1, right = 1 };

void moveDoor(const Display& display, Node& door, Side side)
{
    const bool isLeft = side == Side::left;
    const double outwards = static_cast<int>(side);
    // The edge where the doors meet: the right edge of the left door, x 0 of the right one.
    const Vec2 lock{isLeft ? door.size().width : 0, door.size().height / 2};

    Sprite& core =
        door.addChild(display.newSprite(isLeft ? "#tansuoleft.png" : "#tansuoright.png", lock));
    core.setAnchor(isLeft ? anchors::right : anchors::left);

    Sprite& light = door.addChild(display.newSprite("#lottery_ui_light1.png", lock));
    light.setFlippedX(isLeft);
    light.setFlippedY(isLeft);
    light.setAdditive(true);
    light.runAction(sequence(
        together(tintTo(0.5s, Display::COLOR_BLACK), moveBy(0.5s, Vec2{20, 20} * outwards)),
        fadeOut(0.5s)));

    // They stay open: the next lottery is built with its own doors shut.
    door.runAction(sequence(delay(doorsOpen), moveBy(1s, Vec2{500 * outwards, 0}, Ease::inOut)));
}

/// The doors tremble harder and harder until they give way.
void strainDoors(Node& doors)
{
    constexpr double widestShake = 5;
    constexpr double radians = 110;
    doors.runAction(tween(doorsOpen, [&doors, rest = doors.position()](double done) {
        // Grows with the square of the time: 1.25 halfway, close to 5 near the end, and 0 at the
        // end, which puts the doors back at rest.
        const double shake = done < 1 ? widestShake * done * done : 0;
        doors.setPosition(rest +
                          Vec2{std::sin(radians * done), std::cos(radians * done / 2)} * shake);
    }));
}

void openWormhole(const Display& display, Node& depths)
{
    Sprite& wormhole = depths.addChild(display.newSprite());
    wormhole.loop(display.newAnimation("lottery_ui_wormhole{}.png", 10, 0.05s));
    wormhole.setScale(0);
    // Ends after 1.2 + 2 + 3 + 0.5 = 6.7 seconds, inside the reveal time.
    wormhole.runAction(
        sequence(delay(paneShatters), scaleTo(2s, 6, Ease::out), delay(3s), fadeOut(0.5s)));
}

void shatterPane(Game& game, Node& burst)
{
    Sprite& fracture = burst.addChild(game.display.newSprite("#lottery_ui_fracture.png"));
    fracture.setScale(0);
    fracture.runAction(sequence(delay(doorsOpen), scaleTo(0.3s, 2, Ease::out), removeSelf()));

    constexpr int shardCount = 50;
    for (int i = 0; i < shardCount; ++i) {
        // Serves as both place and path: a shard at (100, -50) flies as far again, to (200, -100),
        // and turns by 100 degrees.
        const Vec2 offset{game.random.integer(-170, 170), game.random.integer(-200, 200)};
        Sprite& shard = burst.addChild(game.display.newSprite("#lottery_ui_glass.png", offset));
        shard.setScale(game.random.between(0, 3));
        shard.setRotation(game.random.integer(0, 360));
        // Hidden until the pane breaks, or the shards would be seen from the start.
        shard.setVisible(false);
        shard.runAction(sequence(delay(paneShatters), show(),
                                 together(moveBy(1s, offset, Ease::out), rotateBy(1s, offset.x),
                                          fadeTo(1s, 0, Ease::in)),
                                 removeSelf()));
    }
}

// Lasts 0.35 seconds after its delay, so the first flash, over at 1.55, does not touch the second
// at 2.5.
Action flashAt(Seconds time, double opacity)
{
    return sequence(delay(time), fadeTo(0.05s, opacity), fadeTo(0.3s, 0, Ease::out));
}

/// They grow with the prize that they belong to.
void addStars(const Display& display, Node& holder, int count)
{
    constexpr double spacing = 30;
    for (int i = 0; i < count; ++i) {
        // Centres the row: three stars stand at -30, 0 and 30, two at -15 and 15. Dividing by 2.0
        // keeps the half step.
        const Vec2 place{spacing * (i - (count - 1) / 2.0), 0};
        holder.addChild(display.newSprite("#xiaoxingxing.png", place));
    }
}

void presentPrize(Game& game, Layout& layout, const LotteryPrize& prize)
{
    ItemCell::placeIn(layout.get("prize/cell"), game, codeOfEquipment(prize.id));
    layout.get("prize/rays").setColor(EQUIMENT_QUARITY_COLOR[prize.quality]);
    addStars(game.display, layout.get("prize/quality"), prize.quality);

    Label& name = layout.get<Label>("prize/name");
    name.setText(game.tables().dataProp.getPlayerEquip(prize.id).value().name);
    name.setColor(nameColors[prize.quality]);

    Node& whole = layout.get("prize");
    whole.setScale(0);
    // Gone after 2.5 + 1 + 3 + 0.5 = 7 seconds, half a second before the screen is rebuilt.
    whole.runAction(sequence(delay(prizeAppears), show(), scaleTo(1s, 1, Ease::back), delay(3s),
                             scaleTo(0.5s, 0, Ease::in), hide()));
}

} // namespace

void playLotteryReveal(Game& game, Layout& layout, const LotteryPrize& prize)
{
    layout.get("explore").setVisible(false);
    layout.get("controls").runAction(sequence(fadeOut(0.4s), hide()));

    strainDoors(layout.get("doors"));
    moveDoor(game.display, layout.get("leftDoor"), Side::left);
    moveDoor(game.display, layout.get("rightDoor"), Side::right);
    shatterPane(game, layout.get("burst"));
    openWormhole(game.display, layout.get("depths"));
    layout.get("stars").runAction(scaleTo(7s, 1.6));
    layout.get("flash").runAction(together(flashAt(paneShatters, 170), flashAt(prizeAppears, 110)));
    presentPrize(game, layout, prize);
}

} // namespace orbilune
