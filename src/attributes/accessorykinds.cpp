/*
 * Defines the AccessoryKinds table and gives it its start bounds on reset.
 */
#include "attributes/accessorykinds.h"

VbArray<AccessoryKind> AccessoryKinds(0, kLastAccessoryKind);

void ResetAccessoryKinds() {
    AccessoryKinds.ReDim(kLastAccessoryKind);
}
