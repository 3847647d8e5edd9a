#pragma once

#include "profile/Items.h"

namespace orbilune {

class DataUser;

/// Puts a piece of the depot on the fighter and the worn piece in the depot, and writes the
/// profile. The two records trade contents: afterwards `piece` is the one that was taken off.
void equip(DataUser& dataUser, const Live<EquipmentItem>& piece);

} // namespace orbilune
