/*
 * Settles a hit by the armor's skill and only returns the result; applying it is left to the
 * caller.
 */
#include "rules/Fighting.h"

#include "data/DataPlayer.h"
#include "engine/core/Random.h"

namespace orbilune {

HitOutcome armorHit(double damage, const SkillRow* skill, engine::Random& random)
{
    // With a parameter of 0.2, 100 damage becomes 80 and the fire level stays.
    if (skill && skill->kind == SkillKind::protect)
        return {damage * (1 - skill->parameter1), 0};
    if (skill && skill->kind == SkillKind::brave && random.chance(skill->parameter1))
        return {damage, 1};
    return {damage, -1};
}

} // namespace orbilune
