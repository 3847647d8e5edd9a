/*
 * Describes the dataPlayer module, which holds the fire tables of three families and the skills.
 * For each item, fireTable follows the weapon set of each fire level, fireLevelOf gathers the
 * set's guns and laser, and gunOf joins the weapon, bullet-type and queue rows into one emitter.
 * Firing rates are worked out along the way and summed for the level.
 */
#include "tables/generator/Generator.h"
#include "tables/generator/Guns.h"

namespace orbilune::tables {

namespace {

constexpr double straightUp = 0;
constexpr int fireLevelCount = 5;
constexpr int volleyShapeCount = 5;
constexpr int fanShape = 3;
// A laser counts as one hit per frame.
constexpr double beamHitsPerSecond = framesPerSecond;

double bulletsPerVolley(const Record& queue)
{
    const double quantity = queue.number("quantity");
    // A shape outside 1 to volleyShapeCount is refused here. Shapes other than the fan fire just
    // their quantity, so their interval may be zero.
    if (queue.integer("shape", 1, volleyShapeCount) != fanShape)
        return quantity;

    const double interval = queue.number("interval");
    if (interval == 0)
        queue.fail("interval", "is 0, but a fan has radius / interval rows");
    // Each row of a fan has `quantity` bullets: 3 bullets, radius 60 and interval 20 give 3 * 60 /
    // 20 = 9. The result is not rounded.
    return quantity * queue.number("radius") / interval;
}

/// From the design's seconds, not from the whole frames that they become.
double bulletsPerSecond(const Record& weapon, const Record& queue)
{
    double volleys = 1;
    double cycle = weapon.number("shootFrequence");
    if (weapon.has("shootQuantity") && weapon.has("shootResumeTime")) {
        volleys = weapon.number("shootQuantity");
        // A burst of n volleys has n - 1 gaps and then the pause. With shootFrequence 0.2, five
        // volleys and a pause of 1.2, the cycle is 0.2 * 4 + 1.2 = 2 seconds. At 3 bullets a
        // volley that makes 3 * 5 / 2 = 7.5 bullets per second.
        cycle = cycle * (volleys - 1) + weapon.number("shootResumeTime");
    }
    if (cycle == 0)
        weapon.fail("shootFrequence", "gives a firing cycle that takes no time");
    return bulletsPerVolley(queue) * volleys / cycle;
}

// Keeps the rate beside the emitter so that fireLevelOf can add it up without reading it back from
// the table.
struct Gun {
    ScriptTable emitter;
    double bulletsPerSecond = 0;
};

Gun gunOf(const Record& group, const Record& set, ListItem item)
{
    const auto weapon = findRow(group, "weapon", set, item("weapon#ID"));
    if (!weapon)
        throw PlainStop("Oh shit! Cann't found weapon id is " +
                        referenceText(set, item("weapon#ID")));
    const Record bulletType = referredRow(group, "bulletType", *weapon, "bulletTypeID");
    const Record queue = referredRow(group, "bulletQueue", *weapon, "bulletQueueID");

    Gun gun{emitterOf(*weapon, straightUp), bulletsPerSecond(*weapon, queue)};
    // The position comes from the weapon set, so one weapon row can serve in several places.
    gun.emitter.merge(copyFields(set, {{"x", item("weapon#X")}, {"y", item("weapon#Y")}}));
    // Despite its key, this is a rate per second, not the size of a volley. The volley's own count
    // is `quantity` in bulletQueue.
    gun.emitter.set("bulletQuantity", gun.bulletsPerSecond);
    gun.emitter.set("bulletType", bulletTypeOf(bulletType, *weapon));
    gun.emitter.set("bulletQueue", copyFields(queue, {"shape", "distance", "quantity", "interval",
                                                      "radius", "angle"}));
    return gun;
}

ScriptTable fireLevelOf(const Record& group, const Record& set)
{
    ScriptTable out;
    double hitsPerSecond = 0;
    for (const ListItem item : listItems(set, "weapon#ID")) {
        Gun gun = gunOf(group, set, item);
        hitsPerSecond += gun.bulletsPerSecond;
        out.append(std::move(gun.emitter));
    }
    // The laser is optional: a set that finds none gets no `laser` field and adds nothing to the
    // total.
    if (const auto laser = findRow(group, "laser", set, "laserID")) {
        ScriptTable beam = copyFields(*laser, {"texture", "scaleX", "attack", "quantity"});
        beam.merge(copyFields(set, {{"x", "laserX"}, {"y", "laserY"}}));
        out.set("laser", std::move(beam));
        hitsPerSecond += beamHitsPerSecond;
    }
    // The sum over the set: guns of 7.5 and 9 without a laser give 16.5.
    out.set("bulletQuantity", hitsPerSecond);
    return out;
}

ScriptTable fireTable(const Record& group, std::string_view family)
{
    return mapList(group.record(family), [&](const Record& item) {
        ScriptTable levels;
        // The number of levels is fixed, so each item needs a weapon set for every level up to
        // fireLevelCount.
        for (ListItem level; level.number <= fireLevelCount; ++level.number) {
            const Record set = referredRow(group, "weaponSet", item, level("weaponSetID#"));
            levels.append(fireLevelOf(group, set));
        }
        return levels;
    });
}

ScriptTable skillTable(const Record& group)
{
    return mapList(group.record("skill"), [](const Record& skill) {
        return copyFields(skill,
                          {"parameter1", "parameter2", "description", "skillName", "skillLevel"});
    });
}

} // namespace

Generator playerGenerator()
{
    // The lambdas capture nothing, which lets them convert to the plain function pointer that
    // ModuleTable::build holds.
    return {.module = "dataPlayer",
            .designGroup = "player",
            .tables = {{"body", [](const Record& group) { return fireTable(group, "body"); }},
                       {"wingman", [](const Record& group) { return fireTable(group, "wingman"); }},
                       {"weapons", [](const Record& group) { return fireTable(group, "weapons"); }},
                       {"skill", skillTable}}};
}

} // namespace orbilune::tables
