#pragma once
// The component inventory: parts of modular fixtures that a rental shop
// stocks separately (bodies, base caps, lens tubes), and the links that tie
// parts to the fixture types using them. Rows from 1; each row carries its
// own number in ID.
#include <cstdint>
#include <span>
#include <string>

#include "base/vbarray.h"
#include "model/fieldkeys.h"

constexpr int kBuiltInComponentTypeCount = 3;
constexpr int kBuiltInComponentCount = 83;

struct ComponentType {
    int16_t ID = 0;
    int16_t Flag = 0;  // 0 live, -1 deleted
    std::string Name;
    std::string Description;

    bool operator==(const ComponentType&) const = default;
};

struct Component {
    int16_t ID = 0;
    int16_t Flag = 0;
    int16_t Type = 0;  // ID of its ComponentType
    std::string Manuf;
    std::string Name;
    std::string Description;
    int32_t Qty = 0;  // in stock

    bool operator==(const Component&) const = default;
};

// One link between an item and a component.
struct ComponentReference {
    int16_t ID = 0;
    int16_t Flag = 0;
    int16_t ItemType = 0;
    int16_t ItemID = 0;  // the fixture type, for links of the fixture library editor
    int16_t ComponentID = 0;
    int32_t Qty = 0;

    bool operator==(const ComponentReference&) const = default;
};

extern VbArray<ComponentType>& ComponentTypes;
extern VbArray<Component>& Components;
extern VbArray<ComponentReference>& ComponentReferences;

// The built-in component type and component of a row (1-based).
ComponentType BuiltInComponentType(int row);
Component BuiltInComponent(int row);
// The built-in component types (rows 1 to 3) and components (rows 1 to 83).
VbArray<ComponentType> BuiltInComponentTypes();
VbArray<Component> BuiltInComponents();

// The values above, each with its start value; the names above refer into the running one.
struct ComponentsState {
    VbArray<ComponentType> ComponentTypes = BuiltInComponentTypes();
    VbArray<Component> Components = BuiltInComponents();
    VbArray<ComponentReference> ComponentReferences = VbArray<ComponentReference>(0, 0);

    bool operator==(const ComponentsState&) const = default;
};
namespace area_state {
extern ComponentsState components;
}
inline ComponentsState& ComponentTables() {
    return area_state::components;
}

// Sizes ComponentTypes to rows 1 to 3 and fills the built-in types.
void InitComponentTypes();
// Builds the built-in component list, given the number of components the
// design has: 0 sizes Components to rows 1 to 83 and ComponentTypes to rows
// 1 to 3 and fills both; 83 or more overwrites rows 1 to 83 and leaves the
// rest and the types alone; 1 to 82 adds, after the existing rows, each
// built-in component whose maker and name no live row has yet, numbered by
// its new row. Returns the number of built-in rows written or added.
int16_t BuildFixtureBodyComponents(int16_t count);

// Keys of the "ComponentType<n>", "Component<n>" and "ComponentReference<n>"
// sections, in write order; every key is always written.
extern const std::span<const FieldKey<ComponentType>> kComponentTypeKeys;
extern const std::span<const FieldKey<Component>> kComponentKeys;
extern const std::span<const FieldKey<ComponentReference>> kComponentReferenceKeys;

// Start-up state: the built-in types and components, no references.
void ResetComponents();
