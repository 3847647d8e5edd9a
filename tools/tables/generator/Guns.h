#pragma once

// The rules that the fighter's guns and the enemies' have in common.

#include "tables/generator/Design.h"

namespace orbilune::tables {

/// An Emitter from a design weapon row, as yet without its bullet type and its volley.
ScriptTable emitterOf(const Record& weapon, double defaultAngle);

/// The BulletType that `weapon` fires, from a design bullet-type row.
ScriptTable bulletTypeOf(const Record& bulletType, const Record& weapon);

} // namespace orbilune::tables
