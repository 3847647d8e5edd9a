/*
 * Reads the enemies of a module together with the regions, positions and weapon sets they refer
 * to. Which fields an enemy must have depends on the shape of its trace, so the trace is read
 * before the rest of the row. References are checked against tables already filled, which fixes
 * the order of reading in readDataEnemy.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

constexpr int spawnPointCount = 24;

JetDef readJet(const Record& row)
{
    return {row.text("texture"), row.number("x"), row.number("y"), row.number("angle")};
}

Trace readTrace(const Record& row)
{
    using enum TraceShape;
    // The bounds go into the read, so the cast only meets values from rectangle to path.
    const auto shape = TraceShape{row.integer("shape", int(rectangle), int(path))};
    // A straight trace must state its angle and a path its type. For other shapes the two are
    // stored as 0, even if the row has them.
    return {.shape = shape,
            .distance = row.optionalNumber("distance").value_or(0),
            .angle = shape == straight ? row.number("angle") : 0,
            .type = shape == path ? row.integer("type", 1) : 0};
}

LeaveEntry readLeaveEntry(const Record& row)
{
    return {RewardKind{row.integer("rewardID", 1, allRewardKinds.size())},
            probability(row, "rewardProbability")};
}

EnemyLaserDef readLaser(const Record& row)
{
    return {.texture = row.text("texture"),
            .quantity = row.integer("quantity", 1),
            .scaleX = positiveNumber(row, "scaleX"),
            .attack = row.number("attack"),
            .x = row.number("x"),
            .y = row.number("y"),
            .firstShootTime = row.integer("firstShootTime", 0),
            .shootFrequence = row.integer("shootFrequence", 0),
            .delay = row.integer("delay", 0)};
}

EnemyRow readEnemy(const Record& row, const DataEnemy::Tables& tables)
{
    const auto readMount = [&](const Record& mount) {
        return WeaponMount{reference(mount, "id", tables.weaponSet, "weaponSet"), mount.number("x"),
                           mount.number("y")};
    };
    const Record texture = row.record("texture");
    const Trace trace = readTrace(row.record("trace"));
    const bool followsPath = trace.shape == TraceShape::path;

    // An enemy on a path may omit rate but must give an initTime of at least 1; for the others
    // rate is required and initTime may be missing. regionID has to name a row of region only if
    // the trace stays in its region, and is otherwise kept unchecked. isFlippedY counts by its
    // presence, unlike the flag isDisappear.
    return {.texture = {texture.text("texture"), readList(texture, readJet)},
            .isFlippedY = row.has("isFlippedY"),
            .hpBar = row.integer("hpBar", 0),
            .scale = positiveNumber(row, "scale"),
            .hp = positiveNumber(row, "hp"),
            .rate = followsPath ? row.optionalNumber("rate") : row.number("rate"),
            .initRate = row.optionalNumber("initRate"),
            .initTime =
                followsPath ? row.integer("initTime", 1) : row.optionalInteger("initTime", 1),
            .trace = trace,
            .regionID = trace.staysInRegion() ? reference(row, "regionID", tables.region, "region")
                                              : row.optionalInteger("regionID"),
            .attack = row.number("attack"),
            .isDisappear = row.flag("isDisappear"),
            .leave = readList(row.record("leave"), readLeaveEntry),
            .weapon = readList(row.record("weapon"), readMount),
            .laser = readList(row.record("laser"), readLaser)};
}

} // namespace

DataEnemy readDataEnemy(ModuleFile file)
{
    DataEnemy::Tables tables;
    tables.region = file.readRows("region", [](const Record& row) {
        return RegionRow{row.number("x1"), row.number("y1"), row.number("x2"), row.number("y2")};
    });
    tables.position = file.readRows("position", [](const Record& row) {
        return PositionRow{row.number("x"), row.number("y")};
    });
    // Rows 1 to 24 must all be there; further rows are allowed.
    file.requireRows("position", tables.position, 1, spawnPointCount);

    tables.weaponSet = file.readRows(
        "weaponSet", [](const Record& row) { return WeaponSet{readList(row, readEmitter)}; });
    // Comes last, because readEnemy looks up region and weaponSet ids in the same `tables` object,
    // and an empty table would make those references fail.
    tables.enemy =
        file.readRows("enemy", [&](const Record& row) { return readEnemy(row, tables); });
    return DataEnemy(std::move(tables));
}

} // namespace orbilune
