#pragma once

namespace orbilune {

class DataUser;

/// The art models of a family of equipment are numbered from 1 to this.
inline constexpr int artModelCount = 3;

/// Puts on four matching pieces, strengthened evenly until their combat power reaches `power`. They
/// are of the art model `model` unless that has nothing so weak or so strong. The starting gear
/// stays on where it is enough.
void wearGearFor(DataUser& dataUser, double power, int model = 1);

} // namespace orbilune
