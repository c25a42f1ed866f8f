#include "model/library_equipment.h"

#include "model/library_textnumbers.h"

namespace area_state {
EquipmentLibraryState equipmentLibrary;
}

VbArray<DistroType>& DistroTypes = area_state::equipmentLibrary.DistroTypes;
VbArray<CableType>& CableLibTypes = area_state::equipmentLibrary.CableLibTypes;
VbArray<GripEquipmentType>& GripTypes = area_state::equipmentLibrary.GripTypes;
VbArray<GripEquipmentType>& MountTypes = area_state::equipmentLibrary.MountTypes;
VbArray<GripEquipmentType>& StandTypes = area_state::equipmentLibrary.StandTypes;
VbArray<GripEquipmentType>& DollyTypes = area_state::equipmentLibrary.DollyTypes;

namespace {

// Numbers are always written; texts when not empty unless said otherwise.
using librarykeys::StockTextKey;

using D = DistroType;
const FieldKey<D> kLibraryDistroKeys[] = {
    Key<D>("Number", Text<&D::Number>(), StoreWhen::Always, ReadFix::Trim),
    Key<D>("Flag", Int16<&D::Flag>()),
    Key<D>("Qty", Int16<&D::Qty>()),
    Key<D>("Price", Single<&D::Price>()),
    StockTextKey<D>("Category", Text<&D::Category>()),
    StockTextKey<D>("Type", Text<&D::Type>()),
    StockTextKey<D>("Graphic", Text<&D::Graphic>()),
};

using C = CableType;
const FieldKey<C> kLibraryCableKeys[] = {
    Key<C>("Flag", Int16<&C::Flag>()),         Key<C>("Qty", Int16<&C::Qty>()),
    Key<C>("Length", Int16<&C::Length>()),     Key<C>("Price", Single<&C::Price>()),
    StockTextKey<C>("Name", Text<&C::Name>()), Key<C>("Load", Single<&C::Load>()),
    Key<C>("Volts", Single<&C::Volts>()),
};

using E = GripEquipmentType;
const FieldKey<E> kGripKeys[] = {
    Key<E>("Flag", Int16<&E::Flag>()),         Key<E>("Qty", Int16<&E::Qty>()),
    Key<E>("Price", Single<&E::Price>()),      StockTextKey<E>("Category", Text<&E::Category>()),
    StockTextKey<E>("Name", Text<&E::Name>()), StockTextKey<E>("Graphic", Text<&E::Graphic>()),
};

}  // namespace

const std::span<const FieldKey<DistroType>> kDistroTypeKeys(kLibraryDistroKeys);
const std::span<const FieldKey<CableType>> kCableTypeKeys(kLibraryCableKeys);
const std::span<const FieldKey<GripEquipmentType>> kGripEquipmentTypeKeys(kGripKeys);

void ResetEquipmentLibrary() {
    EquipmentLibrary() = EquipmentLibraryState{};
}
