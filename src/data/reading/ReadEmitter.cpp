/*
 * Reads an emitter, the description of how a gun fires, for enemies and the player alike. It joins
 * the timing fields with two nested records, one for the bullet and one for the arrangement of a
 * volley, where the shape decides which fields are required.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

BulletType readBulletType(const Record& row)
{
    BulletType type{.texture = row.text("texture"),
                    .quantity = row.optionalInteger("quantity", 1),
                    .scaleX = row.number("scaleX"),
                    .scaleY = row.number("scaleY"),
                    .attack = row.number("attack"),
                    .rate = row.number("rate"),
                    .initRate = row.number("initRate"),
                    .acc = row.number("acc"),
                    .delay = row.integer("delay", 0),
                    .hp = row.integer("hp"),
                    .isSeek = row.flag("isSeek")};
    // The record may be missing, but if present it needs both rates.
    if (const auto wobble = row.find("bulletTrace"))
        type.bulletTrace = {wobble->number("rateX"), wobble->number("rateY")};
    return type;
}

BulletQueue readBulletQueue(const Record& row)
{
    const auto shape = VolleyShape{row.integer("shape", 1, int(VolleyShape::scatter))};
    const bool isStraight = shape == VolleyShape::line || shape == VolleyShape::row;
    const bool isFan = shape == VolleyShape::fan;
    // A needed field fails when missing. One that is not needed becomes 0 when missing, but a
    // value that is present is still kept.
    const auto neededIf = [&](bool needed, const char* field) {
        return needed ? row.number(field) : row.optionalNumber(field).value_or(0);
    };
    // Lines and rows need an interval; a fan needs one above 0, and a radius and an angle as well.
    // The remaining shapes need only the radius. isDisperse is set by the field's presence,
    // whereas the emitter's own isDisperse is read as a flag.
    return {.shape = shape,
            .distance = row.number("distance"),
            .quantity = row.integer("quantity", 0),
            .interval = isFan ? positiveNumber(row, "interval") : neededIf(isStraight, "interval"),
            .radius = neededIf(!isStraight, "radius"),
            .angle = neededIf(isFan, "angle"),
            .rotation = row.optionalNumber("rotation").value_or(0),
            .isDisperse = row.has("isDisperse")};
}

} // namespace

Emitter readEmitter(const Record& row)
{
    // Position and bulletQuantity are not read here; readGun adds them for the player's guns.
    return {.angle = row.number("angle"),
            .isLock = row.flag("isLock"),
            .shootFirstTime = row.integer("shootFirstTime", 0),
            .shootFrequence = row.integer("shootFrequence", 0),
            .shootQuantity = row.optionalInteger("shootQuantity", 1),
            .shootResumeTime = row.optionalInteger("shootResumeTime", 0),
            .shootWait = row.flag("shootWait"),
            .time = row.integer("time", 0),
            .isDisperse = row.flag("isDisperse"),
            .disperseDelay = row.integer("disperseDelay", 0),
            .isEfficacy = row.flag("isEfficacy"),
            .bulletType = readBulletType(row.record("bulletType")),
            .bulletQueue = readBulletQueue(row.record("bulletQueue"))};
}

} // namespace orbilune
