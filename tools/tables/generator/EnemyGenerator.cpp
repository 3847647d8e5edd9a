/*
 * Builds the enemy and weapon set tables from the design group "enemy". enemyGenerator names one
 * builder for each table; they walk the design rows with mapRows, and enemyOf and weaponSetOf
 * follow the references of each row into the group's other tables. Textures, traces, lasers,
 * bullet types and bullet queues must resolve or the run stops, while an enemy's drops and a
 * bullet's trace may be missing. Times in seconds come out as whole frames.
 */
#include "tables/generator/Generator.h"
#include "tables/generator/Guns.h"

#include <cmath>

namespace orbilune::tables {

namespace {

constexpr double straightDown = 180;

ScriptTable textureOf(const Record& texture)
{
    // The jets take positions 1, 2 and so on, while the texture's own name is a named field of the
    // same table, so the two merge without a clash.
    ScriptTable out = listRows(
        texture,
        {{"texture", "jet#Texture"}, {"x", "jet#X"}, {"y", "jet#Y"}, {"angle", "jet#Angle"}});
    out.merge(copyFields(texture, {"texture"}));
    return out;
}

ScriptTable dropsOf(const Record& group, int enemyId)
{
    // Drops are found by the enemy's own id, not through a field of its row. If the table or the
    // row is missing the answer is an empty table, so an enemy still gets its "leave" field.
    const auto table = group.find("leave");
    const auto leave = table ? table->find(static_cast<double>(enemyId)) : std::nullopt;
    if (!leave)
        return {};
    return listRows(*leave,
                    {{"rewardID", "reward#ID"}, {"rewardProbability", "reward#Probability"}});
}

ScriptTable mountsOf(const Record& enemy)
{
    // The ids are copied without being followed; the sets themselves go into a table of their own.
    return listRows(enemy, {{"id", "weaponSet#ID"}, {"x", "weaponSet#X"}, {"y", "weaponSet#Y"}});
}

ScriptTable lasersOf(const Record& group, const Record& enemy)
{
    ScriptTable out;
    for (const ListItem item : listItems(enemy, "laser#ID")) {
        const Record laser = referredRow(group, "laser", enemy, item("laser#ID"));
        // What the beam is comes from the laser's row, and where it sits comes from the enemy's
        // numbered fields, so enemies can share one laser at different places.
        ScriptTable beam = copyFields(laser, {"texture", "quantity", "scaleX", "attack"});
        beam.merge(copyFields(enemy, {{"x", item("laser#X")}, {"y", item("laser#Y")}}));
        // These times are rounded up, unlike those that go through frames(): 0.99 seconds make 60
        // frames here and 59 there.
        for (const char* time : {"firstShootTime", "shootFrequence", "delay"})
            beam.set(time, std::ceil(laser.number(time) * framesPerSecond));
        out.append(std::move(beam));
    }
    return out;
}

ScriptTable enemyOf(const Record& group, int id, const Record& enemy)
{
    // The last pair falls back on another source: an enemy with a rate of 2 and no initRate gets
    // an initRate of 2 as well.
    ScriptTable out =
        copyFields(enemy, {"isFlippedY",
                           "hpBar",
                           "scale",
                           "hp",
                           "rate",
                           "regionID",
                           "isDisappear",
                           {"initRate", enemy.has("initRate") ? "initRate" : "rate"}});
    if (enemy.has("initTime"))
        out.set("initTime", frames(enemy, "initTime"));
    // The attack grows with the health: a factor of 0.5 and 200 hp give 100.
    out.set("attack", enemy.number("factor") * enemy.number("hp"));
    out.set("texture", textureOf(referredRow(group, "texture", enemy, "texture")));
    out.set("trace", copyFields(referredRow(group, "trace", enemy, "traceID"),
                                {"shape", "distance", "angle", "type"}));
    out.set("leave", dropsOf(group, id));
    out.set("weapon", mountsOf(enemy));
    out.set("laser", lasersOf(group, enemy));
    return out;
}

/// A set may start its guns later, lengthen their bursts and lengthen their rests.
void addSetTiming(ScriptTable& gun, const Record& weapon, const Record& set)
{
    // Both times are rounded down before they are added, so 0.51 and 0.51 seconds give 30 + 30 =
    // 60 frames, not the 61 of their sum.
    gun.set("shootFirstTime",
            frames(weapon, "shootFirstTime") + framesOrZero(set, "shootFirstTime"));
    // A set's burst counts only if the weapon has one to lengthen and is otherwise passed over,
    // while a rest with nothing to add to stops the run.
    if (weapon.has("shootQuantity") && set.has("shootQuantity"))
        gun.set("shootQuantity", weapon.number("shootQuantity") + set.number("shootQuantity"));
    if (set.has("shootResumeTime")) {
        if (!weapon.has("shootResumeTime"))
            set.fail("shootResumeTime", "has nothing to add to in " + weapon.path());
        gun.set("shootResumeTime",
                frames(weapon, "shootResumeTime") + frames(set, "shootResumeTime"));
    }
}

ScriptTable gunOf(const Record& group, const Record& weapon, const Record& set)
{
    // The set's reference wins over the weapon's. The row that holds the field is also the one
    // passed on, so an error names the right place.
    const auto chosenRow = [&](const char* table, const char* field) {
        return referredRow(group, table, set.has(field) ? set : weapon, field);
    };

    ScriptTable gun = emitterOf(weapon, straightDown);
    // This follows emitterOf so that the sums replace any timing already in the gun.
    addSetTiming(gun, weapon, set);

    const Record designBullet = chosenRow("bulletType", "bulletTypeID");
    ScriptTable bullet = bulletTypeOf(designBullet, weapon);
    // The trace is optional, and its design row is taken over whole, without a choice of fields.
    if (const auto wobble = findRow(group, "bulletTrace", designBullet, "bulletTraceID"))
        bullet.set("bulletTrace", wobble->table());
    gun.set("bulletType", std::move(bullet));

    gun.set("bulletQueue", copyFields(chosenRow("bulletQueue", "bulletQueueID"),
                                      {"shape", "distance", "quantity", "interval", "radius",
                                       "angle", "rotation", "isDisperse"}));
    return gun;
}

ScriptTable weaponSetOf(const Record& group, const Record& set)
{
    ScriptTable out;
    const int last = set.integer("id2");
    // Both ends count, so id1 3 and id2 5 give three guns, and an id1 above id2 gives an empty
    // set. The counter is wider than int so that the step past the largest int cannot overflow.
    for (long long number = set.integer("id1"); number <= last; ++number) {
        const auto id = static_cast<double>(number);
        const auto weapon = group.record("weapon").find(id);
        // A gap in the range stops the run instead of being skipped.
        if (!weapon)
            throw PlainStop("Oh shit! Cann't found the weapon id is " + engine::numberText(id));
        // Guns are numbered by their place in the set: weapon 3 of a range from 3 to 5 becomes gun
        // 1.
        out.append(gunOf(group, *weapon, set));
    }
    return out;
}

ScriptTable enemyTable(const Record& group)
{
    return mapRows(group.record("enemy"),
                   [&](int id, const Record& row) { return enemyOf(group, id, row); });
}

ScriptTable weaponSetTable(const Record& group)
{
    return mapRows(group.record("weaponSet"),
                   [&](int, const Record& row) { return weaponSetOf(group, row); });
}

} // namespace

Generator enemyGenerator()
{
    return {.module = "dataEnemy",
            .designGroup = "enemy",
            .tables = {{"enemy", enemyTable}, {"weaponSet", weaponSetTable}},
            .preludeFile = "data1",
            .preludeTables = {"region", "position"}};
}

} // namespace orbilune::tables
