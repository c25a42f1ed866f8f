// The distro, grip and cable windows' values and OK, without their widgets, on a recording plan.
#include "attributes/distroattr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/cableattr.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

// Fixture that fills the global tables with one distro and one grip item, which the tests load
// into a form, edit and apply back. Row 1 is the record under test throughout, and the tests
// change these globals freely, so the program state is reset both before and after each one. A
// recording surface stands in for the plan picture, so redraws caused by an apply can be inspected
// as records.
class EquipmentAttrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        // Layer 1 is displayed and layer 2 is not; the redraw test moves the distro between them.
        Layers.ReDim(0, 250);
        Layers(1).Display = -1;
        Layers(2).Display = 0;
        // The previous surface is kept so that TearDown can put it back before plan_ is destroyed;
        // otherwise the global would point at a dead member.
        previousPlan_ = SetPlanPicture(&plan_);
        DistroTypes.ReDim(2);
        DistroTypes(1).Type = "Rack 12";
        DistroTypes(1).Graphic = "rack";
        DistroTypes(2).Type = "Bus 6";
        DistroTypes(2).Graphic = "bus";
        Distros.ReDim(1);
        Distro& d = Distros(1);
        d.Page = 1;
        d.Layer = 1;
        d.Type = "Rack 12";
        d.X = 100;
        d.Y = 200;
        d.Z = 25.3f;  // no box shows it exactly
        d.Label = "DR1";
        d.Orientation = 30;
        d.ObjectColor = 0x112233;
        GripItems.ReDim(1);
        GripItem& g = GripItems(1);
        g.Page = 1;
        g.Layer = 1;
        g.Type = 9;
        g.Name = "Boom base";
        // A grip's height is held in feet, while a distro's Z is in drawing units, 12 to the foot
        // here. The 25.3 above is therefore about 2.1 ft, and this value is already 2.12 ft.
        g.Z = 2.123456f;
        g.Rotation = 45;
        g.Label = "Base";
    }
    void TearDown() override {
        SetPlanPicture(previousPlan_);
        ResetProgramState();
    }

    RecordingSurface plan_;
    Surface* previousPlan_ = nullptr;
};

// Loading a form and applying it untouched must write nothing back, even where the text in a box
// is a rounded form of the stored number. A distro Z of 25.3 shows as 2.1 ft; parsing that back
// would give 25.2.
TEST_F(EquipmentAttrTest, OkWithoutEditsKeepsDistroGripAndCableInBothUnitSystems) {
    CableLibTypes.ReDim(2);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 25;
    CableLibTypes(2).Name = "Socapex";
    CableLibTypes(2).Length = 50;
    Cables.ReDim(1);
    Cables(1).Page = 1;
    Cables(1).Layer = 1;
    Cables(1).Type = "Socapex";
    // 40 is deliberately not a stock length: the form proposes the 50 row, yet an OK without a
    // choice has to leave 40 in the record. The trailing blank in the label below must survive as
    // well.
    Cables(1).Length = 40;
    Cables(1).LabelText = "SOCA 1 ";
    for (int16_t system : {1, 2}) {
        SCOPED_TRACE(system);
        MeasureSystem = system;
        // Taken by value, since the apply works on the table row itself and a reference would
        // compare the row with its own new contents.
        const Distro distro = Distros(1);
        EquipmentAttrForm d = LoadDistroAttrForm(1);
        EXPECT_EQ(ApplyDistroAttrForm(d), "");
        EXPECT_RECORD_EQ(Distros(1), distro, kDistroKeys);
        const GripItem grip = GripItems(1);
        EquipmentAttrForm g = LoadGripAttrForm(1);
        EXPECT_EQ(ApplyGripAttrForm(g), "");
        EXPECT_RECORD_EQ(GripItems(1), grip, kGripItemKeys);
        const Cable cable = Cables(1);
        CableAttrForm c = LoadCableAttrForm(1);
        EXPECT_EQ(ApplyCableAttrForm(c), "");
        EXPECT_RECORD_EQ(Cables(1), cable, kCableKeys);
        EXPECT_EQ(Cables(1).Length, 40) << "a proposed length is written only when chosen";
    }
}

TEST_F(EquipmentAttrTest, DistroFieldsInFeetAndMetres) {
    struct Case {
        int16_t system;
        const char* shown;
        const char* typed;
        float z;
    };
    // Feet: 25.3 / 12 = 2.108, shown as 2.1, and a typed 3 becomes 3 * 12 = 36 units. Metres:
    // 2.108 / 3.2808 = 0.643, shown as 0.64, and a typed 1 becomes 12 * 3.2808 = 39.37 units.
    const Case cases[] = {{1, "2.1", "3", 36.0f}, {2, "0.64", "1", 12.0f * 3.2808f}};
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        // The apply at the end of the previous pass overwrote Z, so it is set again before the
        // next load.
        Distros(1).Z = 25.3f;
        EquipmentAttrForm f = LoadDistroAttrForm(1);
        EXPECT_EQ(f.Types, (std::vector<std::string>{"Bus 6", "Rack 12"})) << "sorted";
        EXPECT_EQ(f.Values.GraphicSelect, "Rack 12");
        EXPECT_EQ(f.Values.Rotate, "30");
        EXPECT_EQ(f.Values.GraphicTrim, c.shown);
        EXPECT_EQ(f.Values.LabelText, "DR1") << "the stored label, not the type name";
        f.Values.GraphicTrim = c.typed;
        ASSERT_EQ(ApplyDistroAttrForm(f), "");
        EXPECT_FLOAT_EQ(Distros(1).Z, c.z);
    }
}

TEST_F(EquipmentAttrTest, DistroTypeChoiceNamesTheLabelAndFindsItsSymbol) {
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(1).Name = "rack";
    SymbolLibrary(2).Name = "bus";
    EquipmentAttrForm f = LoadDistroAttrForm(1);
    // The symbol is found in two steps: the chosen type's row gives a graphic name, and that name
    // gives the library row. "Rack 12" leads to "rack", row 1.
    EXPECT_EQ(DistroChosenSymbol(f), 1);
    f.Values.GraphicSelect = "Bus 6";
    // Setting GraphicSelect alone leaves the label as it was; this call is what copies the type
    // name into it.
    DistroTypeChosen(f);
    EXPECT_EQ(f.Values.LabelText, "Bus 6");
    EXPECT_EQ(DistroChosenSymbol(f), 2);
    f.Values.GraphicSelect = "Unknown";
    EXPECT_EQ(DistroChosenSymbol(f), 0) << "no row: the Default symbol, else row 0";
    // The label text still holds "Bus 6" from the earlier DistroTypeChosen call, so the apply
    // below stores it without another call.
    f.Values.GraphicSelect = "Bus 6";
    f.Values.Rotate = "90";
    ASSERT_EQ(ApplyDistroAttrForm(f), "");
    EXPECT_EQ(Distros(1).Type, "Bus 6");
    EXPECT_EQ(Distros(1).Label, "Bus 6");
    EXPECT_EQ(Distros(1).Orientation, 90);
}

// A selection of -1 means no row is picked in a list, and the apply must then keep the stored
// value instead of writing the -1 into the record.
TEST_F(EquipmentAttrTest, NothingChosenKeepsTypePageAndLayer) {
    EquipmentAttrForm d = LoadDistroAttrForm(1);
    d.Values.GraphicSelect.clear();
    d.Values.GraphicPage = -1;
    d.Values.GraphicLayer = -1;
    ASSERT_EQ(ApplyDistroAttrForm(d), "");
    EXPECT_EQ(Distros(1).Type, "Rack 12");
    EXPECT_EQ(Distros(1).Page, 1);
    EXPECT_EQ(Distros(1).Layer, 1);
    EquipmentAttrForm g = LoadGripAttrForm(1);
    g.Values.GraphicPage = -1;
    g.Values.GraphicLayer = -1;
    ASSERT_EQ(ApplyGripAttrForm(g), "");
    EXPECT_EQ(GripItems(1).Page, 1);
    EXPECT_EQ(GripItems(1).Layer, 1);
}

// Grip trims and rotations that cannot be taken give the message and change nothing.
TEST_F(EquipmentAttrTest, GripTrimAndRotationThatDoNotParse) {
    const GripItem before = GripItems(1);
    struct Case {
        const char* trim;
        const char* rotate;
        const char* message;
    };
    // In the last case the trim of 2 is valid and only the rotation fails, as a number too large
    // to hold. Z must still stay 2.123456, so both boxes have to be converted before any field is
    // written.
    const Case cases[] = {
        {"", "45", "Type mismatch"}, {"1..2", "45", "Type mismatch"}, {"2", "99999", "Overflow"}};
    for (const Case& c : cases) {
        EquipmentAttrForm g = LoadGripAttrForm(1);
        g.Values.GraphicTrim = c.trim;
        g.Values.Rotate = c.rotate;
        // A valid edit beside the bad one, to show that a refused apply does not store the label
        // either.
        g.Values.LabelText = "changed";
        EXPECT_EQ(ApplyGripAttrForm(g), c.message) << c.trim << " " << c.rotate;
        EXPECT_RECORD_EQ(GripItems(1), before, kGripItemKeys);
    }
    // Grips convert metres with 3.28083 where distros use 3.2808. The float comparison is tight
    // enough to tell the two apart, so the factors cannot be merged without failing a test.
    MeasureSystem = 2;
    EquipmentAttrForm g = LoadGripAttrForm(1);
    g.Values.GraphicTrim = "1";
    g.Values.Rotate = "90x";
    ASSERT_EQ(ApplyGripAttrForm(g), "");
    EXPECT_FLOAT_EQ(GripItems(1).Z, 3.28083f) << "a grip's height is kept in feet";
    EXPECT_EQ(GripItems(1).Rotation, 90) << "the leading number";
}

TEST_F(EquipmentAttrTest, RedrawAfterOkFollowsDrawingAndLayer) {
    struct Case {
        int16_t page, layer;
        uint32_t expected;  // 0: not drawn again
    };
    CircuitColor = 0x0000AA;
    VIEWCOLORBY = 1;
    // With the same stored ObjectColor, a distro on layer 0 is drawn in CircuitColor, while one on
    // layer 1 keeps its own 0x112233.
    const Case cases[] = {{1, 0, 0x0000AA}, {1, 1, 0x112233}, {1, 2, 0}, {2, 1, 0}};
    for (const Case& c : cases) {
        Distros(1).Page = c.page;
        Distros(1).Layer = c.layer;
        // Drops the records of the previous case, which would otherwise satisfy the colour search
        // below.
        plan_.ClearRecords();
        EquipmentAttrForm f = LoadDistroAttrForm(1);
        ASSERT_EQ(ApplyDistroAttrForm(f), "");
        bool drawnInColour = false;
        for (const SurfaceRecord& r : plan_.Records())
            if (r.colour == c.expected && c.expected != 0) drawnInColour = true;
        EXPECT_EQ(drawnInColour, c.expected != 0) << "page " << c.page << " layer " << c.layer;
    }
}

TEST_F(EquipmentAttrTest, CableLengthsEstimateAndProposal) {
    CableLibTypes.ReDim(4);
    // The lengths are out of order on purpose, and one name has a trailing blank. That name stays
    // a separate entry in the type list, but its 100 is offered together with the lengths of
    // "Socapex".
    const std::pair<const char*, int16_t> rows[] = {
        {"Socapex", 25}, {"Edison", 10}, {"Socapex ", 100}, {"Socapex", 50}};
    for (int k = 0; k < 4; ++k) {
        CableLibTypes(k + 1).Name = rows[k].first;
        CableLibTypes(k + 1).Length = rows[k].second;
    }
    Cables.ReDim(1);
    Cable& c = Cables(1);
    c.Page = 1;
    c.Type = "Socapex";
    c.Nodes(1) = {-1, 0, 0, 0, 0};
    // The run is 952 units, or 79.3 ft at 12 units to the foot, so the expected estimate of 83 ft
    // is more than the bare distance. In metres the same estimate comes to 25.
    c.Nodes(2) = {-1, 0, 952, 0, 0};
    struct Case {
        float stored;
        int16_t proposed;
    };
    // The proposal is the smallest stock length that covers the stored one, as an index into the
    // unsorted list. For 30 that is 50 at index 2, although 100 at index 1 comes first and would
    // also fit.
    for (const Case& k : {Case{30, 2}, Case{0, 0}}) {
        c.Length = k.stored;
        const CableAttrForm f = LoadCableAttrForm(1);
        EXPECT_EQ(f.Types, (std::vector<std::string>{"Edison", "Socapex", "Socapex "}));
        EXPECT_EQ(f.Lengths, (std::vector<std::string>{"25", "100", "50"}))
            << "trimmed names match";
        EXPECT_EQ(f.Values.Length, k.proposed) << k.stored;
        EXPECT_EQ(f.Estimate, "83 ft");
    }
    // A stored length beyond every stock length: in feet the message, in metres the first.
    c.Length = 500;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        const CableAttrForm f = LoadCableAttrForm(1);
        EXPECT_EQ(f.Values.Length, -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Error Encountered");
    }
    MeasureSystem = 2;
    CableAttrForm f = LoadCableAttrForm(1);
    EXPECT_EQ(f.Values.Length, 0);
    EXPECT_EQ(f.Estimate, "25 m");
    f.Values.GraphicSelect = "Edison";
    // Refills the lengths for the new type and sets the label, so index 0 now means Edison's 10,
    // no longer Socapex's 25. The length has to be selected after this call.
    CableTypeChosen(f);
    EXPECT_EQ(f.Values.LabelText, "Edison");
    EXPECT_EQ(f.Lengths, (std::vector<std::string>{"10"}));
    f.Values.Length = 0;
    ASSERT_EQ(ApplyCableAttrForm(f), "");
    EXPECT_EQ(Cables(1).Type, "Edison");
    // The chosen stock length is stored as listed, with no conversion, even though metres are in
    // force.
    EXPECT_EQ(Cables(1).Length, 10);
    EXPECT_EQ(Cables(1).LabelText, "Edison");
}

// When no stock length fits the stored one: in feet the message and nothing selected; in metres
// the first length, or, for a type with no lengths at all, the same message.
TEST_F(EquipmentAttrTest, NoFittingCableLengthInEitherSystem) {
    CableLibTypes.ReDim(2);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 25;
    CableLibTypes(2).Name = "Socapex";
    CableLibTypes(2).Length = 50;
    Cables.ReDim(1);
    Cables(1).Page = 1;
    Cables(1).Layer = 1;
    const struct {
        int16_t measure;
        const char* type;
        float stored;
        int16_t selected;
        // For 40 both systems select index 1, the 50. Edison has no rows in this table, so metres
        // has no first length to fall back on and gives the message too.
        bool message;
    } cases[] = {
        {1, "Socapex", 500, -1, true}, {2, "Socapex", 500, 0, false}, {1, "Socapex", 40, 1, false},
        {2, "Socapex", 40, 1, false},  {1, "Edison", 10, -1, true},   {2, "Edison", 10, -1, true},
        {2, "", 0, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.stored << " in system " << c.measure);
        MeasureSystem = c.measure;
        Cables(1).Type = c.type;
        Cables(1).Length = c.stored;
        // A new script for each case, so the prompt count below covers this load alone. An answer
        // is queued only where a message is expected.
        ScriptedUi ui;
        if (c.message) ui.AnswerMessageBox(vbOK);
        const CableAttrForm f = LoadCableAttrForm(1);
        EXPECT_EQ(f.Values.Length, c.selected);
        // Has to be an ASSERT: it leaves the test on a wrong count, before Prompts()[0] is read
        // from an empty list.
        ASSERT_EQ(ui.Prompts().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(ui.Prompts()[0].title, "Error Encountered");
            EXPECT_EQ(ui.Prompts()[0].text, "Cable Type not selected for this Cable." +
                                                NewLineText +
                                                "Select a new type from the attribute window");
        }
    }
}

}  // namespace
