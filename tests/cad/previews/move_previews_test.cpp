// Every put-down of the move tool takes off the dotted outline that followed the pointer: it
// draws with the XOR pen exactly the figures of the outline standing on the plan (where the
// pointer last was, not where the click landed), and nothing with the XOR pen when the pointer
// never moved after the pick.
#include <functional>
#include <string>
#include <vector>

#include "cad/move_testing.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/pipe_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Runs one scenario over a table of pickable things: pick, two pointer moves, put-down, then a
// second pick put down with no move between. Figures drawn with the XOR pen are filtered out of
// the plan's record and compared, which leaves the ordinary redraw out of the result. The second
// half of the last drag is the outline still standing, and the put-down has to repeat it figure
// for figure. Each pick sets its own globals because the tools share them, and the record is never
// cleared, so positions in it are noted before each step.
struct Figure {
    SurfaceOp op;
    float x1, y1, x2, y2;
    // Compares the floats exactly. Even a slight difference in an end could light other pixels and
    // leave specks of the outline behind.
    bool operator==(const Figure&) const = default;
};

// Lets the test framework print readable figures when two lists differ.
std::ostream& operator<<(std::ostream& out, const Figure& f) {
    return out << "op " << static_cast<int>(f.op) << " (" << f.x1 << ", " << f.y1 << ")-(" << f.x2
               << ", " << f.y2 << ")";
}

class MovePreviewTest : public movetest::PutDownTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, since the lines below change entries of tables that must
        // already exist.
        PutDownTest::SetUp();
        DrawingSheets(1).ZoomLevel = 5;
        DrawingSheets(1).PageScale = 0.5f;
        SymbolDefinition& s = SymbolLibrary(1);
        SymbolPrimitive& side = s.Lines(1);
        side.Flag = -1, side.Type = kSymbolLine, side.Thickness = 1, side.FillPat = 1;
        // The symbol's stroke runs from (-6, -4) to (6, 4), off both axes, so a wrong place or
        // turn shows in the recorded ends.
        side.StartX = -6, side.StartY = -4, side.EndX = 6, side.EndY = 4;
        // Gives the ten text slots a font and a size of 10, the same size the text drags below
        // pass in.
        for (int k = 1; k <= 10; ++k) s.Texts(k).FontSize = 10, s.Texts(k).FontStyle = "Arial";
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Leko";
        FONTPIPE = "Arial";
        FONTPIPESIZE = 10;
    }
    // The XOR figures recorded from record `from` on.
    std::vector<Figure> XorFrom(size_t from) const {
        std::vector<Figure> out;
        for (size_t k = from; k < plan.Records().size(); ++k) {
            const SurfaceRecord& r = plan.Records()[k];
            // Only the draw mode in force when a figure was recorded decides. Order is kept, which
            // the split into an erased and a standing half depends on.
            if (r.state.drawMode == Surface::vbXorPen)
                out.push_back({r.op, r.x1, r.y1, r.x2, r.y2});
        }
        return out;
    }
};

// Holds functions rather than fixed values, so that a second pick reads the item's place after the
// first put-down has changed it.
struct Kind {
    const char* name;
    std::function<void()> pick;                        // sets the pick state, ToolStep 3
    std::function<void(Surface&, float, float)> drag;  // pointer tracking's preview step
    std::function<void(float, float)> putDown;
};

TEST_F(MovePreviewTest, PutDownTakesOffTheOutlineStandingWhereThePointerWasLast) {
    const int32_t unit = [] {
        Instrument u = Item<Instrument>();
        u.Type = VariantValue(1);
        u.X = u.FocusX = 500, u.Y = u.FocusY = 500;
        return Add(Instruments, u);
    }();
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    LightingPositions(pipe).LabelX = -30, LightingPositions(pipe).LabelY = 10;
    const int32_t boom = AddPosition(kRigBoom, 900, 0);
    // The boom's symbol place (900, 60) differs from its own place (900, 0), so a preview that
    // mixes the two up gives other figures.
    LightingPositions(boom).SymbolX = 900, LightingPositions(boom).SymbolY = 60;
    const int32_t distro = [] {
        Distro d = Item<Distro>();
        d.Type = "Rack", d.Label = "Rack 1", d.X = 700, d.Y = 700, d.LabelY = 14;
        return Add(Distros, d);
    }();
    const int32_t placed = [] {
        SymbolPlacement s = Item<SymbolPlacement>();
        // A turn of 30 degrees makes the outline depend on the orientation; at 0 an erase that
        // forgot it would still match.
        s.Type = 1, s.X = 300, s.Y = 800, s.Scale = 1, s.Orientation = 30;
        return Add(SymbolPlacements, s);
    }();
    // Comes last in a pick: it sets the point the drag is measured from and marks the item as
    // picked with no outline drawn yet.
    const auto anchor = [](float x, float y) {
        AnchorX = x, AnchorY = y;
        ToolStep = 3;
    };
    const std::vector<Kind> kinds = {
        {"instrument",
         [&] {
             // Slot 0 is the unit itself; the next entry uses slot 2 for one of its labels. Both
             // go through PutDownInstrument, so the slot decides which outline has to come off.
             PickedKind = kPickedInstrument, CurrentInstrument = unit, PickedLabelSlot = 0;
             anchor(Instruments(unit).X, Instruments(unit).Y);
         },
         [](Surface& s, float x, float y) { DrawInstrumentDragPreview(s, x, y); },
         [](float x, float y) { PutDownInstrument(2, x, y); }},
        {"instrument label",
         [&] {
             PickedKind = kPickedInstrument, CurrentInstrument = unit, PickedLabelSlot = 2;
             // The drag gets this same text as an argument, while the put-down can know it only
             // from the global.
             PickedLabelText = "R02";
             anchor(Instruments(unit).X, Instruments(unit).Y);
         },
         [](Surface& s, float x, float y) { DrawTextDragPreview(s, "R02", 10, x, y, 0); },
         [](float x, float y) { PutDownInstrument(0, x, y); }},
        {"lighting position",
         [&] {
             PickedKind = kPickedPosition, CurrentLightingPosition = pipe;
             anchor(LightingPositions(pipe).X, LightingPositions(pipe).Y);
         },
         [](Surface& s, float x, float y) { DrawPipeDragPreview(s, x, y); },
         [](float x, float y) { PutDownPosition(2, x, y); }},
        {"boom at its symbol place",
         [&] {
             // The minus sign picks the boom at its symbol place. The anchor is still the
             // position's own X and Y.
             PickedKind = kPickedPosition, CurrentLightingPosition = -boom;
             anchor(LightingPositions(boom).X, LightingPositions(boom).Y);
         },
         [](Surface& s, float x, float y) { DrawPipeDragPreview(s, x, y); },
         [](float x, float y) { PutDownPosition(2, x, y); }},
        {"lighting-position label",
         [&] {
             PickedKind = kPickedPositionLabel, CurrentLightingPosition = pipe;
             anchor(LightingPositions(pipe).LabelX, LightingPositions(pipe).LabelY);
         },
         [](Surface& s, float x, float y) { DrawPipeLabelDragPreview(s, x, y); },
         [](float x, float y) { PutDownPositionLabel(x, y); }},
        {"distro",
         [&] {
             // PickedDistro and CurrentDistro are both set, whereas the label's pick further down
             // needs just the first.
             PickedKind = kPickedDistro, PickedDistro = CurrentDistro = distro;
             CurrentLibrarySymbol = 1;
             anchor(Distros(distro).X, Distros(distro).Y);
         },
         [&](Surface& s, float x, float y) {
             DrawSymbolPlacePreview(s, Distros(distro).Orientation, x, y);
         },
         [](float x, float y) { PutDownDistro(2, x, y); }},
        {"distro label",
         [&] {
             PickedKind = kPickedDistroLabel, PickedDistro = distro;
             // A distro's label is stored as an offset from the distro, so its place is the sum:
             // 700 + 14 = 714 in y. The position label above uses its stored coordinates as they
             // are.
             anchor(Distros(distro).X + Distros(distro).LabelX,
                    Distros(distro).Y + Distros(distro).LabelY);
         },
         [](Surface& s, float x, float y) { DrawDistroLabelDragPreview(s, x, y); },
         [](float x, float y) { PutDownDistroLabel(x, y); }},
        {"placed symbol",
         [&] {
             PickedKind = kPickedSymbol, CurrentSymbolPlacement = placed;
             CurrentLibrarySymbol = 1;
             anchor(SymbolPlacements(placed).X, SymbolPlacements(placed).Y);
         },
         [&](Surface& s, float x, float y) {
             DrawSymbolDragPreview(s, SymbolPlacements(placed).Orientation, x, y);
         },
         [](float x, float y) { PutDownSymbol(2, x, y); }},
        {"symbol text slot",
         [&] {
             PickedKind = kPickedSymbolText, CurrentSymbolPlacement = placed;
             // The pick names just the slot. The put-down has to come to the same text, size and
             // turn as the drag was given, or its erase would not match.
             PickedLabelSlot = 5;
             anchor(SymbolPlacements(placed).X, SymbolPlacements(placed).Y);
         },
         [&](Surface& s, float x, float y) {
             DrawTextDragPreview(s, "T5", 10, x, y, SymbolPlacements(placed).Orientation);
         },
         [](float x, float y) { PutDownSymbolText(x, y); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The pointer moved twice after the pick; the click lands a little beside its last place.
        k.pick();
        k.drag(plan, 120, 140);
        // Marks where the second drag begins. The first drag has no earlier outline to erase, so
        // it would not split into two equal halves.
        const size_t lastDrag = plan.Records().size();
        k.drag(plan, 160, 150);
        const std::vector<Figure> drag = XorFrom(lastDrag);
        ASSERT_FALSE(drag.empty());
        // An odd count would mean that the erase and the new outline differ in figures, and the
        // split below would be meaningless.
        ASSERT_EQ(drag.size() % 2, 0u);
        // The last drag took its previous outline off, then drew the one that stands.
        const std::vector<Figure> standing(drag.begin() + drag.size() / 2, drag.end());
        const size_t before = plan.Records().size();
        // The click is 3 right of and 2 above the last pointer place (160, 150). An erase drawn at
        // the click would therefore give other coordinates and fail the comparison.
        k.putDown(163, 148);
        EXPECT_EQ(XorFrom(before), standing);
        EXPECT_EQ(ToolStep, 0);

        // Put down before the pointer moved: no outline stands, none is drawn.
        k.pick();
        const size_t still = plan.Records().size();
        k.putDown(40, 40);
        // Here an XOR figure would erase nothing and would itself stay on the plan.
        EXPECT_TRUE(XorFrom(still).empty());
    }
}

}  // namespace
