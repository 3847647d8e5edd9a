/*
 * Checks the life of scene nodes and the timing of what runs on them. Witness nodes and says()
 * write to the shared list "heard", so a test can compare the exact order of entering, updating,
 * leaving and destruction. Time passes only through tick(), at 60 ticks a second, which makes each
 * moment predictable. The Lifetime tests cover removal, events, fades and the order and placing of
 * children; the Timing tests cover timers, actions, animation, pausing and the order of updates.
 */
#include "engine/scene/Actions.h"
#include "engine/scene/EventBus.h"
#include "engine/scene/Sprite.h"
#include "scene/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Witness : public Node {
public:
    Witness(std::vector<std::string>& diary, std::string_view name) : diary_(diary)
    {
        setName(name);
    }
    // The Node part still exists while this body runs, so name() can be used. A parent's note
    // comes before those of its children if they are destroyed along with its Node part.
    ~Witness() override { note("destroyed"); }

protected:
    void onEnter() override { note("enters"); }
    void onExit() override { note("exits"); }

private:
    void note(const char* what) { diary_.push_back(std::string(name()) + " " + what); }

    // Only referred to, so the list must outlive the node, including its destructor.
    std::vector<std::string>& diary_;
};

/// Removes another node as it is destroyed.
class Remover : public Witness {
public:
    Remover(std::vector<std::string>& diary, std::string_view name, Node& victim)
        : Witness(diary, name), victim_(victim)
    {}
    Remover(const Remover&) = delete;
    Remover& operator=(const Remover&) = delete;
    // Runs before the destructor of Witness, so the victim's exit is noted ahead of this node's
    // own "destroyed".
    ~Remover() override { victim_.remove(); }

private:
    Handle<Node> victim_;
};

struct Ping {};
struct Pong {
    int count;
};

using Lifetime = Stage;
using Timing = Stage;

} // namespace

TEST_F(Lifetime, ARemovedNodeExitsAtOnceAndIsDestroyedAtTheEndOfTheTick)
{
    Node& dialog = scene().add<Witness>(heard, "dialog");
    Node& button = dialog.add<Witness>(heard, "button");
    const Handle<Node> handle = button;
    EventBus events;
    events.listen<Ping>(button, says("event"));
    button.setUpdate(says("update"));
    // The first step removes the dialog and with it the button that runs this sequence. The next
    // step, the button's update and its event listener must then all stay silent.
    button.runAction(sequence(call([&] { dialog.removeFromParent(); }), call(says("next step"))));
    scene().setUpdate([&] {
        events.send(Ping{});
        // The removed nodes still exist in memory here, as they are destroyed later in the tick,
        // but the handle is already empty and the scene has no children.
        heard.emplace_back(handle || scene().hasChildren() ? "still there" : "gone");
    });

    tick();
    // Nodes enter from the parent down and exit from the child up.
    EXPECT_THAT(heard, ElementsAre("dialog enters", "button enters", "button exits", "dialog exits",
                                   "gone", "dialog destroyed", "button destroyed"));
}

TEST_F(Lifetime, ASweepDestroysTheRemovedInOrderWithWhatTheyRemoveAsTheyGo)
{
    Node& layer = scene().add();
    Node& keeper = layer.add<Witness>(heard, "keeper");
    Node& late = keeper.add<Witness>(heard, "late");
    std::vector<Node*> members;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        members.push_back(&layer.add<Witness>(heard, name));
    Node& remover = layer.add<Remover>(heard, "remover", late);
    layer.add<Witness>(heard, "i");
    // These exit now but are destroyed by the sweep in the next tick. They lie at the start,
    // middle and end of the list, with two neighbours among them, so that the sweep must close
    // gaps of different sizes.
    for (Node* gone : {members[1], members[3], members[4], members[7], &remover})
        gone->removeFromParent();
    heard.clear();

    tick();
    // Each removed one goes as a later one takes its place, the rest at the end. The one that a
    // destructor removes goes in the same sweep, though its parent was passed before.
    EXPECT_THAT(heard, ElementsAre("b destroyed", "d destroyed", "e destroyed", "h destroyed",
                                   "late exits", "remover destroyed", "late destroyed"));
    // The keeper, a, c, f, g and i remain.
    EXPECT_EQ(layer.children().size(), 6U);
    EXPECT_FALSE(keeper.hasChildren());
}

TEST_F(Lifetime, EachTypeOfEventHasItsOwnListenersInTheOrderTheyCame)
{
    EventBus events;
    Node& panel = scene().add<Node>();
    events.listen<Ping>(panel, says("ping"));
    events.listen<Pong>(
        panel, [&](const Pong& pong) { heard.push_back("pong " + std::to_string(pong.count)); });
    // Registered last on the parent of the panel, so the order heard below can come only from
    // registration and not from the tree.
    events.listen<Ping>(scene(), says("ping again"));

    events.send(Pong{3});
    events.send(Ping{});
    panel.removeFromParent();
    events.send(Ping{});
    events.send(Pong{4});
    // After the panel is removed nobody listens for Pong, and sending it does nothing.
    EXPECT_THAT(heard, ElementsAre("pong 3", "ping", "ping again", "ping again"));
}

TEST_F(Lifetime, AFadeSwapsScenesInTheDarkAndDeliversNoInput)
{
    scene().add<Witness>(heard, "old").setTouchListener({.began = says("touch")});
    director.runScene(std::make_unique<Witness>(heard, "dropped"), 0.5s);
    // Replaces the scene that was still waiting. That one is destroyed without ever having
    // entered.
    director.runScene(std::make_unique<Witness>(heard, "new"), 0.5s);
    tap({1, 1});
    // A fade of 0.5 s takes 30 ticks. After 14 the old scene is still shown and the tap has not
    // reached it; by 29 the scenes have changed places, and the 30th ends the fade.
    tick(14);
    EXPECT_THAT(heard, ElementsAre("old enters", "dropped destroyed"));

    heard.clear();
    tick(15);
    // The old scene is destroyed before the new one enters, so the two are not active together.
    EXPECT_THAT(heard, ElementsAre("old exits", "old destroyed", "new enters"));
    EXPECT_TRUE(director.isFading());
    tick();
    EXPECT_FALSE(director.isFading());
}

TEST_F(Lifetime, ChildrenKeepTheirZThenTheirOrderOfArrival)
{
    for (auto [name, z] : {std::pair{"c", 1}, {"a", -1}, {"d", 1}, {"b", 0}})
        scene().addChild(std::make_unique<Node>(), z).setName(name);
    // The order was a, b, c, d. With z 1 the node "a" joins c and d and goes behind them as the
    // latest to arrive.
    scene().findByName("a")->setZ(1);

    std::string order;
    for (Node* child : scene().children())
        order += child->name();
    EXPECT_EQ(order, "bcda");
}

TEST_F(Lifetime, ChildrenArePlacedFromTheCornerOfATurnedAndScaledParent)
{
    Node& parent = scene().add(Size{100, 40});
    parent.setAnchor(anchors::center);
    parent.setPosition({300, 300});
    parent.setScale(2);
    parent.setRotation(90);

    // The point lies 20 above the centre. Scaled by 2 that is 40, and the quarter turn carries it
    // to the right, so a positive angle turns clockwise.
    EXPECT_NEAR(length(parent.toWorld({50, 40}) - Vec2{340, 300}), 0, 1e-9);
    // The turn swaps the sides: 40 × 2 = 80 wide and 100 × 2 = 200 high.
    EXPECT_NEAR(parent.boundingBox().width, 80, 1e-9);
    EXPECT_NEAR(parent.boundingBox().height, 200, 1e-9);
}

TEST_F(Timing, TimersLandOnWholeTicksAndNeverDrift)
{
    int seconds = 0;
    int uneven = 0;
    scene().after(0.5s, says("half"));
    scene().every(1s, [&] { ++seconds; });
    // This interval is 1.5 ticks, so the timer must carry the remainder over. Rounding each
    // interval to whole ticks would miss the 12000 calls expected after 300 seconds.
    scene().every(0.025s, [&] { ++uneven; });

    tick(29);
    EXPECT_THAT(heard, ElementsAre());
    tick();
    EXPECT_THAT(heard, ElementsAre("half"));
    // Together with the 30 ticks above this makes exactly 300 seconds.
    tick(300 * ticksPerSecond - 30);
    EXPECT_EQ(seconds, 300);
    EXPECT_EQ(uneven, 12000);
}

TEST_F(Timing, ActionsPassThroughTheirMiddleAndEndExactly)
{
    // The place is captured by value, because the returned check is called long after this lambda
    // has ended.
    const auto at = [](Vec2 place) {
        return [place](Node& node) { return length(node.position() - place) < 1e-9; };
    };
    struct Case {
        Action action;
        std::function<bool(Node&)> halfway, atEnd;
    };
    // Each action is checked after 0.5 s and again after 1.5 s, when it has been over for a while
    // and must not have overshot. For the curve the middle is x = (3 × 80 + 80) / 8 = 40 and y =
    // (3 × 80 + 3 × 80) / 8 = 60.
    Case cases[] = {
        {moveTo(1s, {100, 40}), at({50, 20}), at({100, 40})},
        {jumpBy(1s, {200, 0}, 100), at({100, 100}), at({200, 0})},
        {bezierTo(1s, {0, 80}, {80, 80}, {80, 0}), at({40, 60}), at({80, 0})},
        {repeat(moveBy(0.25s, {10, 0}), 4), at({20, 0}), at({40, 0})},
        {together(moveBy(1s, {10, 0}), moveBy(0.5s, {0, 10})), at({5, 10}), at({10, 10})},
        {sequence(fadeOut(0.5s), tintTo(0.5s, {1, 2, 3})),
         [](Node& node) { return node.opacity() == 0 && node.color() == Color{}; },
         [](Node& node) {
             return node.color() == Color{1, 2, 3};
         }},
        {blink(1.2s, 1), [](Node& node) { return !node.isVisible(); }, &Node::isVisible},
    };

    for (Case& each : cases) {
        Node& node = scene().add();
        node.runAction(std::move(each.action));
        tick(30);
        // The pointer difference is the index of the case.
        EXPECT_TRUE(each.halfway(node)) << "case " << &each - cases;
        tick(60);
        EXPECT_TRUE(each.atEnd(node)) << "case " << &each - cases;
    }
}

TEST_F(Timing, ASpriteLoopsItsFramesAsAnAnimationRepeatedForEver)
{
    // Frames of several ticks, of an uneven number of them, of one, and of less than one.
    for (const Seconds frameTime : {Seconds{0.1s}, Seconds{0.07s}, tickLength, Seconds{0.01s}}) {
        auto animation = std::make_shared<Animation>(Animation{{}, frameTime});
        for (int i = 0; i < 3; ++i)
            animation->frames.push_back(
                std::make_shared<SpriteFrame>(SpriteFrame{.size{10.0 + i, 4}}));
        Sprite& looped = scene().add<Sprite>();
        Sprite& repeated = scene().add<Sprite>();
        looped.loop(animation);
        repeated.runAction(forever(animate(animation)));

        for (int tick = 0; tick < 200; ++tick) {
            // The loop variable hides the method of the same name, hence the explicit this.
            this->tick();
            ASSERT_EQ(looped.frame(), repeated.frame()) << frameTime.count() << " s, tick " << tick;
        }
        looped.removeFromParent();
        repeated.removeFromParent();
    }
}

TEST_F(Timing, PauseHoldsANodeButNotItsChildren)
{
    Node& parent = scene().add();
    parent.after(0.1s, says("parent"));
    parent.add().after(0.2s, says("child"));
    parent.pause();
    // Long enough for both timers, but only the child's goes off. The parent's timer has lost
    // nothing and gained nothing, and needs its full 6 ticks after resume().
    tick(30);
    parent.resume();
    tick(6);
    EXPECT_THAT(heard, ElementsAre("child", "parent"));
}

TEST_F(Timing, CallbacksMayReplaceAndStopThemselves)
{
    scene().runAction(forever(call([this] {
        // Ends the endless action from within its own step.
        scene().stopAllActions();
        heard.emplace_back("once");
    })));
    // The update replaces itself and then reads its captured string. If the running function were
    // destroyed at once, this would read freed memory; 100 characters are too many for a string to
    // keep inside itself, which makes such an error easier to notice.
    scene().setUpdate([this, word = std::string(100, 'x')] {
        scene().setUpdate(says("second"));
        heard.push_back(word.substr(99));
    });
    tick(2);
    EXPECT_THAT(heard, ElementsAre("once", "x", "second"));
}

TEST_F(Timing, ATickReachesTheBusyWhereverTheyJoinAndInTheOrderOfTheTree)
{
    // A group with nothing of its own to do, then a node under it that starts to update.
    Node& group = scene().add();
    Node& idle = group.add().add();
    // Passes with nothing to do, so the next line must make a node known that an earlier tick
    // could ignore.
    tick();
    idle.setUpdate(says("deep"));
    // A branch that was busy before it was added, and one that is removed and swept.
    auto branch = std::make_unique<Node>();
    branch->add().setUpdate(says("branch"));
    Node& gone = scene().add();
    gone.add().setUpdate(says("gone"));
    // The z of -1 puts the branch ahead of the group, although it was added later.
    scene().addChild(std::move(branch), -1);
    // Set after the update of the node below it, yet it must run first, as the parent comes before
    // its descendants.
    group.setUpdate(says("group"));
    tick();
    // The next tick leaves it out and sweeps it; the one after that runs on the tree without it.
    gone.removeFromParent();
    tick();
    scene().add().setUpdate(says("late"));
    tick();
    EXPECT_THAT(heard, ElementsAre("branch", "group", "deep", "gone", "branch", "group", "deep",
                                   "branch", "group", "deep", "late"));
}
