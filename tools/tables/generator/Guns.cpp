/*
 * Builds the parts of a gun's table that follow from its weapon row and its bullet-type row.
 * Design times go through frames(), and optional fields that are absent get a default or are left
 * out.
 */
#include "tables/generator/Guns.h"

namespace orbilune::tables {

ScriptTable emitterOf(const Record& weapon, double defaultAngle)
{
    ScriptTable out = copyFields(weapon, {"shootQuantity", "isLock", "isDisperse", "isEfficacy"});
    out.set("shootFirstTime", frames(weapon, "shootFirstTime"));
    out.set("shootFrequence", frames(weapon, "shootFrequence"));
    // A counter that starts a whole period in makes shootFirstTime the wait for the first volley.
    out.set("time", frames(weapon, "shootFrequence"));
    // An absent shootResumeTime stays absent in the output, whereas an absent disperseDelay
    // becomes zero.
    if (weapon.has("shootResumeTime"))
        out.set("shootResumeTime", frames(weapon, "shootResumeTime"));
    out.set("shootWait", weapon.optionalNumber("shootWait").value_or(0));
    out.set("disperseDelay", framesOrZero(weapon, "disperseDelay"));
    out.set("angle", weapon.optionalNumber("angle").value_or(defaultAngle));
    return out;
}

ScriptTable bulletTypeOf(const Record& bulletType, const Record& weapon)
{
    ScriptTable out =
        copyFields(bulletType, {"texture", "quantity", "attack", "rate", "hp", "scaleX", "scaleY"});
    if (weapon.has("isSeek"))
        out.set("isSeek", weapon.number("isSeek"));
    out.set("delay", framesOrZero(weapon, "delay"));

    const double rate = bulletType.number("rate");
    // A speed ramp needs both fields. With one of them missing, the bullet flies at `rate` from
    // the start and `acc` is 0.
    if (bulletType.has("initTime") && bulletType.has("initRate")) {
        const double initRate = bulletType.number("initRate");
        const double rampFrames = frames(bulletType, "initTime");
        // This also keeps the division below from a zero divisor.
        if (rampFrames < 1)
            bulletType.fail("initTime", "is less than one frame");
        out.set("initRate", initRate);
        // The change of speed per frame: from initRate 4 to rate 10 over 12 frames it is (10 - 4)
        // / 12 = 0.5.
        out.set("acc", (rate - initRate) / rampFrames);
    } else {
        out.set("initRate", rate);
        out.set("acc", 0.0);
    }
    return out;
}

} // namespace orbilune::tables
