// A flock's members, which are kept between changes rather than gathered at every walk.

#include "app/sprites/Flock.h"

#include <gmock/gmock.h>

using namespace orbilune;
using namespace testing;

namespace {

// Adds nothing to Node; it gives the flock a member type of its own.
class Member : public engine::Node {};

// Turns a walk into addresses, so that the matchers compare identity and order.
std::vector<engine::Node*> listed(const Flock<Member>::Members& members)
{
    std::vector<engine::Node*> nodes;
    for (Member& member : members)
        nodes.push_back(&member);
    return nodes;
}

TEST(FlockTest, TheMembersFollowEveryChangeAndAWalkKeepsWhatItBeganWith)
{
    engine::Node scene;
    auto& flock = scene.addChild(std::make_unique<Flock<Member>>());
    Member& first = flock.addChild(std::make_unique<Member>());
    Member& second = flock.addChild(std::make_unique<Member>());
    // A copy by value, taken before the changes below; the last check expects it to be unchanged
    // by them.
    const Flock<Member>::Members walk = flock.members();
    ASSERT_THAT(listed(walk), ElementsAre(&first, &second));

    // A z of -1 sorts the newest member first, so the order follows z before age.
    Member& third = flock.addChild(std::make_unique<Member>(), -1);
    EXPECT_THAT(listed(flock.members()), ElementsAre(&third, &first, &second));
    // Changing z must reorder the members although none came or went.
    first.setZ(1);
    EXPECT_THAT(listed(flock.members()), ElementsAre(&third, &second, &first));
    second.removeFromParent();
    EXPECT_THAT(listed(flock.members()), ElementsAre(&third, &first));
    flock.removeAllChildren();
    EXPECT_THAT(listed(flock.members()), IsEmpty());

    EXPECT_THAT(listed(walk), ElementsAre(&first, &second));
}

} // namespace
