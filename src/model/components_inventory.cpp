/*
 * Builds the standard component types and components from fixed name tables and rules on the row
 * number, and writes or merges them into the component tables of a design. The single-row builders
 * feed the whole-table builders, which supply both the start values of the running state and the
 * refill in BuildFixtureBodyComponents. Type, maker and description all follow from a component's
 * row, so inserting or moving a name means adjusting the row rules as well. The field key lists
 * describe the same three record types for storage.
 */
#include "model/components_inventory.h"

// These three refer into an object defined at the end of the file, so start-up code must not use
// them before that object is constructed.
VbArray<ComponentType>& ComponentTypes = area_state::components.ComponentTypes;
VbArray<Component>& Components = area_state::components.Components;
VbArray<ComponentReference>& ComponentReferences = area_state::components.ComponentReferences;

namespace {

// Each pair is a name and a description. The position plus 1 is the type's ID, which TypeOfRow
// returns for components.
constexpr const char* kTypeNames[kBuiltInComponentTypeCount][2] = {
    {"Fixture Body", "Fixture Body"},
    {"Base Cap", "Fixture Base and Lamp housing"},
    {"Lens Tube", "Fixture Lens Tube"},
};

// Names as the rental shops list them, irregular spacing and all.
constexpr const char* kComponentNames[kBuiltInComponentCount] = {
    "Source 4 Body",
    "S4 Series 2 Luster Body",
    "S4 Series 2 Daylight HD Body",
    "S4 Series 2 Tungsten HD Body",
    "S4 Series 1 Luster + Body",
    "S4 Series 1 Tungsten Body",
    "S4 Series 1 Daylight Body",
    "S4 Series 1 Studio HD Body",
    "D22 Lustr+ Body",
    "D22 Studio HD Body",
    "D22 Desire Studio Tungsten Body",
    "D22 Desire Studio Daylight Body",
    "D40 Vivid Body",
    "D40 Lustr+ Body",
    "D40 fire Body",
    "D40 Ice Body",
    "D40 Studio HD Body",
    "D40XT Vivid Body",
    "D40XT Lustr+ Body",
    "D40XT Fire Body",
    "D40XT Ice Body",
    "D40XT Studio HD Body",
    "D40 Vivid Body",
    "D40XTI Body",
    "D40 Desire Studio Daylight Body",
    "D40XT Desire Studio Tungsten Body",
    "D40XT Desire Studio Daylight Body",
    "D60 Vivid Body",
    "D60 Fire Body",
    "D60 Ice Body",
    "D60 Lustr+ Body",
    "D60 Studio HD Body",
    "D60X Vivid Body",
    "D60X Lustr+ Body",
    "D60X Studio HD Body",
    "D60 Desire Studio Tungsten Body",
    "D60 Desire Studio Daylight Body",
    "D60X Desire Studio Tungsten Body",
    "D60X Desire Studio DaylightBody",
    "S4 Series 1 LED Cyc Body",
    "Color Source Spot Body",
    "S4 575W Base Cap",
    "S4 750W Base Cap",
    "S4 WRD Base Cap",
    "5\u00b0 Lens",
    "10\u00b0 Lens",
    "14\u00b0 Lens",
    "19\u00b0 Lens",
    "26\u00b0 Lens",
    "36\u00b0 Lens",
    "50\u00b0 Lens",
    "70\u00b0 Lens",
    "90\u00b0 Lens",
    "50 ED Lens",
    "36\u00b0 ED Lens",
    "26\u00b0 ED Lens",
    "19\u00b0 ED Lens",
    "Cyc Adapter",
    "Fresnel Adapter",
    "D22 25\u00b0 Lens",
    "D22 35\u00b0 Lens",
    "D22 45\u00b0 Lens",
    "D22 75\u00b0 Lens",
    "D22 20\u00b0 x 40\u00b0 Lens",
    "D22 30\u00b0 x 70\u00b0 Lens",
    "D22 35\u00b0 x 80\u00b0 Lens",
    "D22 Extra Wide Lens",
    "D40 25\u00b0 Lens",
    "D40 35\u00b0 Lens",
    "D40 45\u00b0 Lens",
    "D40 75\u00b0 Lens",
    "D40 20\u00b0 x 40\u00b0 Lens",
    "D40 30\u00b0 x 70\u00b0 Lens",
    "D40 35\u00b0 x 80\u00b0 Lens",
    "D40 Extra Wide Lens",
    "D60 25\u00b0 Lens",
    "D60 35\u00b0 Lens",
    "D60 45\u00b0 Lens",
    "D60 75\u00b0 Lens",
    "D60 20\u00b0 x 40\u00b0 Lens",
    "D60 30\u00b0 x 70\u00b0 Lens",
    "D60 35\u00b0 x 80\u00b0 Lens",
    "D60 Extra Wide Lens",
};

// Rows 1 to 41 are bodies, 42 to 44 base caps, and 45 to 83 lenses and adapters.
int16_t TypeOfRow(int row) {
    return row <= 41 ? 1 : (row <= 44 ? 2 : 3);
}

// Decides the maker in BuiltInComponent and the description prefix of lens rows, so a change of
// these ranges affects both.
bool IsEtcRow(int row) {
    return row <= 8 || (row >= 40 && row <= 59);
}

// The cases are rows whose wording the general rules below would not produce. Row 39, for example,
// has no space before "Body", so cutting five characters would also take the "t" of "Daylight";
// rows 58 and 59 are adapters and get no "Tube".
std::string DescriptionOfRow(int row, const std::string& name) {
    switch (row) {
        case 1:
            return "Source Four Fixture Body";
        case 15:
            return "D40 fireFixture Body";
        case 39:
            return "D60X Desire Studio Daylight Fixture Body";
        case 42:
            return "Source Four 575 Watt Lamp housing";
        case 43:
            return "Source Four 750 Watt Lamp housing";
        case 44:
            return "Source Four WRD Lamp housing";
        case 54:
            return "Source Four 50\u00b0 ED Lens Tube";
        case 58:
            return "Source Four Cyc Adapter";
        case 59:
            return "Source Four Fresnel Adapter";
        default:
            break;
    }
    if (TypeOfRow(row) == 1) {
        // The final " Body" becomes " Fixture Body".
        constexpr std::string_view kBody = " Body";
        // Cuts five characters without checking them, so every type 1 row that is not a case above
        // must end in " Body".
        return name.substr(0, name.size() - kBody.size()) + " Fixture Body";
    }
    // The base caps all returned from the switch, so only lens rows get here. Row 48 gets both the
    // prefix and " Tube", row 60 only " Tube".
    if (IsEtcRow(row)) return "Source Four " + name + " Tube";
    return name + " Tube";
}

// Gives text fields the same two options in all three key lists; a new text field should go
// through it to be treated like the others.
template <class R>
constexpr FieldKey<R> TextKey(std::string_view key, FieldAccess<R> access) {
    return Key<R>(key, access, StoreWhen::Always, ReadFix::Trim);
}

using T = ComponentType;
const FieldKey<T> kTypeKeys[] = {
    Key<T>("ID", Int16<&T::ID>()),
    Key<T>("Flag", Int16<&T::Flag>()),
    TextKey<T>("Name", Text<&T::Name>()),
    TextKey<T>("Description", Text<&T::Description>()),
};

using C = Component;
const FieldKey<C> kKeys[] = {
    Key<C>("ID", Int16<&C::ID>()),        Key<C>("Flag", Int16<&C::Flag>()),
    Key<C>("Type", Int16<&C::Type>()),    TextKey<C>("Manuf", Text<&C::Manuf>()),
    TextKey<C>("Name", Text<&C::Name>()), TextKey<C>("Description", Text<&C::Description>()),
    Key<C>("Qty", Int32<&C::Qty>()),
};

using L = ComponentReference;
const FieldKey<L> kReferenceKeys[] = {
    Key<L>("ID", Int16<&L::ID>()),
    Key<L>("Flag", Int16<&L::Flag>()),
    Key<L>("ItemType", Int16<&L::ItemType>()),
    Key<L>("ItemID", Int16<&L::ItemID>()),
    Key<L>("ComponentID", Int16<&L::ComponentID>()),
    Key<L>("Qty", Int32<&L::Qty>()),
};

}  // namespace

// The spans hold no copy of the keys but point at the arrays above, which must therefore last as
// long as the program.
const std::span<const FieldKey<ComponentType>> kComponentTypeKeys(kTypeKeys);
const std::span<const FieldKey<Component>> kComponentKeys(kKeys);
const std::span<const FieldKey<ComponentReference>> kComponentReferenceKeys(kReferenceKeys);

ComponentType BuiltInComponentType(int row) {
    // Rows count from 1 and the array from 0, so row 0 would read before its start without this
    // check.
    if (row < 1 || row > kBuiltInComponentTypeCount) throw VbError::SubscriptOutOfRange();
    ComponentType t;
    t.ID = static_cast<int16_t>(row);
    t.Name = kTypeNames[row - 1][0];
    t.Description = kTypeNames[row - 1][1];
    return t;
}

Component BuiltInComponent(int row) {
    if (row < 1 || row > kBuiltInComponentCount) throw VbError::SubscriptOutOfRange();
    // Flag and Qty keep their start value 0: the component is live, with none in stock.
    Component c;
    c.ID = static_cast<int16_t>(row);
    c.Type = TypeOfRow(row);
    c.Manuf = IsEtcRow(row) ? "ETC" : "Selador";
    c.Name = kComponentNames[row - 1];
    c.Description = DescriptionOfRow(row, c.Name);
    return c;
}

VbArray<ComponentType> BuiltInComponentTypes() {
    VbArray<ComponentType> types(1, kBuiltInComponentTypeCount);
    for (int r = 1; r <= kBuiltInComponentTypeCount; ++r) types(r) = BuiltInComponentType(r);
    return types;
}

VbArray<Component> BuiltInComponents() {
    VbArray<Component> components(1, kBuiltInComponentCount);
    for (int r = 1; r <= kBuiltInComponentCount; ++r) components(r) = BuiltInComponent(r);
    return components;
}

void InitComponentTypes() {
    ComponentTypes = BuiltInComponentTypes();
}

int16_t BuildFixtureBodyComponents(int16_t count) {
    // A negative count is treated like 0: both tables are replaced whole, with their bounds.
    if (count <= 0) {
        Components = BuiltInComponents();
        InitComponentTypes();
        return kBuiltInComponentCount;
    }
    if (count >= kBuiltInComponentCount) {
        // This branch does not resize, so the table must already reach row 83. Whole rows are
        // replaced, which also sets their Flag and Qty back to 0.
        for (int r = 1; r <= kBuiltInComponentCount; ++r) Components(r) = BuiltInComponent(r);
        return kBuiltInComponentCount;
    }
    // A table shorter than the built-in list: add what its rows lack.
    const int32_t last = Components.UBound();
    int16_t added = 0;
    for (int r = 1; r <= kBuiltInComponentCount; ++r) {
        Component c = BuiltInComponent(r);
        bool present = false;
        for (int32_t i = Components.LBound(); i <= last && !present; ++i) {
            const Component& have = Components(i);
            // Only live rows count, so a component marked deleted is added again as a new row.
            // Maker and name must match exactly, including case and spacing.
            present = have.Flag == 0 && have.Manuf == c.Manuf && have.Name == c.Name;
        }
        if (present) continue;
        const int32_t row = Components.Grow();
        // The built-in number would clash with an existing row. In a table that ends at row 10,
        // the first component added gets ID 11, whatever its built-in row.
        c.ID = ToInt16Checked(row);
        Components(row) = c;
        ++added;
    }
    return added;
}

void ResetComponents() {
    // The fresh state runs the built-in builders again through its member initialisers, and the
    // three table names stay bound to the same object.
    ComponentTables() = ComponentsState{};
}

// Made after the file's tables, which the start values read.
namespace area_state {
ComponentsState components;
}
