/*
 * Turns the two clicks of a placement into a new record in LightingPositions or GripItems, filled
 * from the stock row of its kind, then asks for its attributes and draws it. Control enters at
 * PlaceLightingPosition, which sends the grip kinds to AddGripItem and the rest to AddPipeItem;
 * AddPipeItem hangs the instruments of a pre-rigged kind before it returns. A new record is found
 * again as the last index of its table, so that index is read before SortGripItemsKeepingIndexes
 * moves anything. CurrentLayer, PipeColor and MultiCableName are shared program state, and hanging
 * units moves MultiCableName on.
 */
#include "cad/placing/place_position.h"

#include <vector>

#include "base/resumenext.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"

namespace {

constexpr double kTwoPi = 6.28318530717958;

// A ladder's orientation from the direction of the drag between its two clicks.
int16_t LadderOrientation(float x1, float y1, float x2, float y2) {
    const float dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const float dy = y2 > y1 ? y2 - y1 : y1 - y2;
    // The longer side of the drag decides, and y grows downward, so 0 is a drag up the drawing.
    // From (0, 0), a drag to (3, -10) gives 0, to (10, 3) gives 90 and to (-3, 10) gives 180. On
    // an exact diagonal the earlier test wins: (5, 5) gives 90. Two clicks on one point give 0.
    if (y2 <= y1 && dy >= dx) return 0;
    if (x2 >= x1 && dy <= dx) return 90;
    if (y2 >= y1 && dx <= dy) return 180;
    if (x1 >= x2 && dy <= dx) return 270;
    return 0;
}

// The result points into the stock table itself, so use it before anything resizes that table. It
// is null when the current type is out of range or the kind is not a grip kind.
const GripEquipmentType* GripRow(int16_t kind) {
    switch (kind) {
        case kRigGrip:
            return GripTypes.InRange(CurrentGripType) ? &GripTypes(CurrentGripType) : nullptr;
        case kRigMounting:
            return MountTypes.InRange(CurrentMountType) ? &MountTypes(CurrentMountType) : nullptr;
        case kRigStand:
            return StandTypes.InRange(CurrentStandType) ? &StandTypes(CurrentStandType) : nullptr;
        case kRigDolly:
            return DollyTypes.InRange(CurrentDollyType) ? &DollyTypes(CurrentDollyType) : nullptr;
        default:
            return nullptr;
    }
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string NextCableName(const std::string& name) {
    if (name.empty()) return name;
    std::string next = name;
    if (!IsLetter(next.back())) {
        next.back() = static_cast<char>(next.back() + 1);
        return next;
    }
    // Works like a sum with carry, from the right. In AZ the Z wraps to A and the carry turns the
    // first letter into B, which gives BA.
    for (size_t i = next.size(); i-- > 0;) {
        char& c = next[i];
        if (!IsLetter(c)) return next;  // a carry stops at a character that is no letter
        if (c == 'Z' || c == 'z') {
            c = c == 'Z' ? 'A' : 'a';
            // No letter is left to take the carry, so the name grows by one at this place: 1Z
            // becomes 1AA and the digit is untouched.
            if (i == 0 || !IsLetter(next[i - 1])) {
                next.insert(next.begin() + static_cast<std::ptrdiff_t>(i), c);
                return next;
            }
            continue;
        }
        ++c;
        return next;
    }
    return next;
}

namespace {

// The fixture places along each line of a pre-rigged pipe or truss of `sections` sections (a truss
// of 0 sections has one) and its lines, from the kind's row: a truss without places per section
// has one place, and one line when its row gives none.
struct PreRiggedPlaces {
    int64_t places = 0;
    int64_t rows = 1;
};
// A truss row with 4 fixtures and 2 rows, at 3 sections, gives 12 places a line and 24 units. The
// products are formed in 64 bits, so they cannot wrap before the drawing's room is checked.
PreRiggedPlaces PlacesOf(int16_t kind, const PositionType& row, int16_t sections) {
    PreRiggedPlaces p;
    if (kind == kRigTrussPreRigged) {
        p.places = int64_t{row.NumberOfFixtures} * (sections == 0 ? 1 : sections);
        if (p.places == 0) p.places = 1;
        p.rows = row.NumberOfRows == 0 ? 1 : row.NumberOfRows;
    } else if (kind == kRigPipePreRigged) {
        p.places = row.NumberOfFixtures;
    }
    return p;
}

}  // namespace

int64_t PreRiggedUnitCount(int16_t kind, const PositionType& row) {
    const PreRiggedPlaces p = PlacesOf(kind, row, row.Sections);
    return p.places <= 0 || p.rows <= 0 ? 0 : p.places * p.rows;
}

void HangPreRiggedInstruments(int16_t kind, int32_t position, float x, float y) {
    // Without a usable current fixture type no unit is hung and MultiCableName stays, while the
    // position itself remains placed.
    if (!FixtureTypes.IsCreated() || CurrentFixtureType > FixtureTypes.UBound()) return;
    if (!PlotTables().PositionTypes.InRange(kind) || !LightingPositions.InRange(position)) return;
    PositionType& row = PlotTables().PositionTypes(kind);
    float length = 0;  // world units
    {
        LightingPosition& p = LightingPositions(position);
        if (kind == kRigTrussPreRigged) {
            // A section or row count of 0 is stored back as 1, in the position and in the stock
            // row itself, so later readers find the count used here.
            if (p.Sections == 0) p.Sections = 1;
            if (row.NumberOfRows == 0) row.NumberOfRows = 1;
            // Length is that of one section for a truss, but of the whole for a pipe.
            length = static_cast<float>(p.Sections) * p.Length * static_cast<float>(UnitsPerFoot);
        } else {
            length = static_cast<float>(UnitsPerFoot) * p.Length;
        }
    }
    // Within the drawing entities a design keeps (AddPipeItem counts them first).
    const PreRiggedPlaces layout = PlacesOf(kind, row, LightingPositions(position).Sections);
    const auto places = static_cast<int32_t>(layout.places);
    const auto rows = static_cast<int32_t>(layout.rows);
    if (places <= 0) return;  // no fixture place: nothing to hang, the name stays
    const float spacing = length / static_cast<float>(places);
    const int32_t count = places * rows;
    // Each unit sits in the middle of its share of the length. With a length of 120 and 4 places
    // the spacing is 30, and the units land at x + 45, x + 15, x - 15 and x - 45.
    float px = x + length / 2 - spacing / 2;
    float py = rows > 1 ? y - 9 : y;
    int32_t circuit = 0;
    for (int32_t f = 1; f <= count; ++f) {
        float ux = px;
        float uy = py;
        const int16_t turn = LightingPositions(position).Orientation;
        // Places are laid out as if the position were not turned, then swung about its centre.
        if (turn > 0) RotatePoint(turn, x, y, ux, uy);
        PlaceInstrument(position, ux, uy);
        ++circuit;
        if (f == places) {  // the first line is full: the next unit starts the second line
            // The extra spacing is taken off again by the decrement that ends this pass, so the
            // next unit starts at the right-hand place.
            px = x + length / 2 - spacing / 2 + spacing;
            py = y + 9;
        }
        // One cable serves as many units as the row has fixtures per section. With 6 fixtures and
        // 2 sections, units 1 to 6 get A1 to A6 and units 7 to 12 get B1 to B6, and the name
        // stands at C afterwards.
        if (circuit > row.NumberOfFixtures) {
            circuit = 1;
            MultiCableName = NextCableName(MultiCableName);
        }
        // Relies on PlaceInstrument leaving CurrentInstrument on the unit just hung.
        Instrument& unit = Instruments(CurrentInstrument);
        // Name A with circuit 3 reads A2-3 when the rack number is 2, and A3 when it is 0.
        unit.CircuitNumber(1) =
            DimmerRackNumber != 0
                ? MultiCableName + std::to_string(DimmerRackNumber) + "-" + std::to_string(circuit)
                : MultiCableName + std::to_string(circuit);
        unit.Number = std::to_string(f);
        px -= spacing;
    }
    MultiCableName = NextCableName(MultiCableName);
    RefreshAttributePanel();
}

bool AddPipeItem(int16_t kind, int16_t angle, float x1, float y1, float x2, float y2) {
    // The row is copied, so changes made to the table while units are hung do not reach it. A kind
    // outside the table gives default values.
    const PositionType row = PlotTables().PositionTypes.InRange(kind)
                                 ? PlotTables().PositionTypes(kind)
                                 : PositionType{};
    // The position and the units it comes with, whole or not at all.
    if (const int64_t units = PreRiggedUnitCount(kind, row);
        units > 0 &&
        !DrawingAdditionFits(
            1 + units, "The pre-rigged position with its " + std::to_string(units) + " instruments",
            "Draw Lighting Position"))
        return false;
    const int32_t n = NextRecordIndex(LightingPositions);
    LightingPosition p;
    p.Flag = 0;
    p.Page = CurrentDrawing;
    p.Layer = CurrentLayer;
    p.ObjectColor = PipeColor;
    p.Number = n;
    p.Name = row.NextName;
    p.Group = 0;
    p.Type = kind;
    p.Length = row.Length;
    p.Sections = row.Sections;
    if (kind == kRigPipe || kind == kRigTruss) {
        p.Radius = row.Radius;
        if (p.Radius > 0) {
            // The arc is centred on 180 degrees, the point that lies on the position itself.
            // Radius 10 and length 15.708 make a quarter circle, from 135 to 225. A length beyond
            // the circumference is cut to one full turn. For a truss the angles span a single
            // section.
            const double circumference = static_cast<double>(p.Radius) * kTwoPi;
            if (p.Length > circumference) p.Length = static_cast<float>(circumference);
            const double sweep = static_cast<double>(p.Length) / circumference * 360.0;
            p.AngleStart = static_cast<float>(180.0 - sweep / 2);
            p.AngleEnd = static_cast<float>(180.0 + sweep / 2);
        }
    }
    p.NumberPipes = row.Number;
    p.SideArm = row.SideArm;
    p.Height = row.Height;
    p.Spaceing = row.Spaceing;
    p.Weight = row.Weight;
    p.Orientation = row.Orientation;
    p.TrimL = row.TrimL;
    p.TrimR = row.TrimR;
    p.ReservedWord = row.ReservedWord;
    p.Thickness = row.Thickness;
    p.LineStyle = row.LineStyle;
    // The second click is only the starting value; the boom and the shared label rule below
    // replace it.
    p.LabelX = x2;
    p.LabelY = y2;
    p.HideName = row.HideName;
    p.AppendTrim = row.AppendTrim;
    p.AppendWeight = row.AppendWeight;
    p.RotateLabel = row.RotateLabel;
    bool labelRule = true;
    switch (kind) {
        // The clicks swap roles: a ladder stands at the first click with its symbol at the second,
        // while a boom has its symbol at the first and its foot at the second.
        case kRigLadder:
            p.SymbolX = x2;
            p.SymbolY = y2;
            p.X = x1;
            p.Y = y1;
            p.Orientation = LadderOrientation(x1, y1, x2, y2);
            labelRule = false;
            break;
        case kRigBoom: {
            p.SymbolX = x1;
            p.SymbolY = y1;
            p.X = x2;
            p.Y = y2;
            p.Orientation = angle;
            // The name stands below and to the right of the foot: the pole and the dotted line
            // from the base run along the drag through the foot, and the text, which runs right
            // and down from its place, would lie on them there.
            const float clear = static_cast<float>(UnitsPerFoot) / 4;
            p.LabelX = x2 + clear;
            p.LabelY = y2 + clear;
            labelRule = false;
            break;
        }
        case kRigPipePreRigged:
            p.X = x1;
            p.Y = y1;
            p.Connector = row.Connector;
            labelRule = false;  // the label stays at the click
            break;
        default:
            p.X = x1;
            p.Y = y1;
            break;
    }
    if (labelRule) {
        // The offset is half of Length plus 7 along the position and 6 above it, then turned with
        // it, so the label keeps its side at each orientation.
        float lx = x1 + p.Length / 2 * static_cast<float>(UnitsPerFoot) + 7;
        float ly = y1 - 6;
        RotatePoint(p.Orientation, x1, y1, lx, ly);
        p.LabelX = lx;
        p.LabelY = ly;
    }
    // The record is moved away here, so from now on it is reached only by its index n.
    AppendRecord(LightingPositions, std::move(p));
    // The units hang once their position is whole; the truss's label rule does not depend on them.
    if (kind == kRigPipePreRigged || kind == kRigTrussPreRigged)
        HangPreRiggedInstruments(kind, n, x1, y1);
    // A refused position returns earlier and so leaves no edit entry.
    PushEditStack(EditTool, DrawTool, 2, n);
    return true;
}

void AddGripItem(int16_t kind, int16_t angle, float x, float y) {
    const int32_t n = NextRecordIndex(GripItems);
    GripItem g;
    g.Number = n;
    g.Flag = 0;
    g.Page = CurrentDrawing;
    g.Layer = CurrentLayer;
    g.ObjectColor = PipeColor;
    g.Group = 0;
    g.Type = kind;
    g.Rotation = angle;
    g.X = x;
    g.Y = y;
    g.Z = HangHeight;
    // Without a stock row the item is still added, with its category, name and label left at their
    // defaults.
    if (const GripEquipmentType* row = GripRow(kind)) {
        g.Category = row->Category;
        g.Name = row->Name;
        g.Label = row->Name;
    }
    AppendRecord(GripItems, std::move(g));
    ResumeNextStep([&] {
        const int32_t s = GripSymbolIndex(n);
        if (s <= 0) return;  // no symbol: the label sits on the item
        GripItems(n).LabelX = SymbolLibrary(s).Texts(10).X;
        GripItems(n).LabelY = SymbolLibrary(s).Texts(10).Y;
    });
    if (ThreeDShown()) {
        const uint32_t colour =
            VIEWCOLORBY == 1 ? GripItems(n).ObjectColor : ItemColour(0, CurrentLayer);
        Build3DGrip(n, colour);
    }
}

int32_t SortGripItemsKeepingIndexes(int32_t follow) {
    if (!GripItems.IsCreated()) return follow;
    const int32_t count = GripItems.UBound();
    // Tag each record with its index, sort, and read where each one went.
    std::vector<int32_t> numbers(static_cast<size_t>(count) + 1);
    for (int32_t i = 1; i <= count; ++i) {
        // Number is borrowed as a tag while the sort runs. If old item 3 comes first, the tags
        // read 3, 1, 2 afterwards, so newIndex holds 2 for item 1, 3 for item 2 and 1 for item 3.
        numbers[static_cast<size_t>(i)] = GripItems(i).Number;
        GripItems(i).Number = i;
    }
    GripItemSort();
    std::vector<int32_t> newIndex(static_cast<size_t>(count) + 1, 0);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t old = GripItems(i).Number;
        newIndex[static_cast<size_t>(old)] = i;
        // Puts the real number back, found through the old index in the tag.
        GripItems(i).Number = numbers[static_cast<size_t>(old)];
    }
    if (GripItems.InRange(CurrentGripItem) && CurrentGripItem > 0)
        CurrentGripItem = newIndex[static_cast<size_t>(CurrentGripItem)];
    if (ThreeDShown()) {
        for (int32_t old = 1; old <= count; ++old)
            if (newIndex[static_cast<size_t>(old)] != old)
                Refresh3DGrip(newIndex[static_cast<size_t>(old)]);
    }
    // An index outside the table comes back unchanged.
    return follow >= 1 && follow <= count ? newIndex[static_cast<size_t>(follow)] : follow;
}

void PlaceLightingPosition(int16_t kind, int16_t angle, float x1, float y1, float x2, float y2) {
    if (kind >= kRigGrip && kind <= kRigDolly) {
        AddGripItem(kind, angle, x1, y1);
        const int32_t g = GripItems.UBound();
        // Drawn once before the attribute window opens and again after it, the second time with
        // the colour and layer the window may have changed.
        PlanDrawGrip(g);
        if (ATTRIBUTEPROMPT != 0) LoadGripAttributeForm(g);
        SetPlanPen(ItemColour(GripItems(g).ObjectColor, GripItems(g).Layer));
        PlanDrawGrip(g);
        // Set before the sort, which then carries it to the item's new index.
        CurrentGripItem = g;
        ResumeNextStep([&] { SortGripItemsKeepingIndexes(g); });
        return;
    }
    if (!AddPipeItem(kind, angle, x1, y1, x2, y2)) return;
    CurrentLightingPosition = LightingPositions.UBound();
    if (ATTRIBUTEPROMPT != 0) LoadPipeAttributeForm(CurrentLightingPosition);
    const LightingPosition& p = LightingPositions(CurrentLightingPosition);
    SetPlanPen(ItemColour(p.ObjectColor, p.Layer));
    PlanDrawPipe(CurrentLightingPosition);
    if (kind == kRigPipePreRigged || kind == kRigTrussPreRigged) {
        // Units are found by their holder rather than by an index range, and each is drawn in its
        // own colour.
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            if (Instruments(i).HolderNumber != CurrentLightingPosition || Instruments(i).Flag != 0)
                continue;
            SetPlanPen(UnitColour(i));
            PlanDrawInstrument(i);
        }
    }
    if (ThreeDShown()) Refresh3DPosition(CurrentLightingPosition);
}
