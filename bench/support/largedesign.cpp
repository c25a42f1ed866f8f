/*
 * Fills the global plot tables with one of two synthetic designs: three drawings topped up toward
 * the drawing entity limit, or one drawing with 1,000 units and 3,000 line items. Both generators
 * reset the program state, load the libraries and name the layers before they append any record. A
 * lighting position is added before its units, because each unit copies its page, trim and name
 * from the holder. Coordinates are in inches, with y growing from the stage toward the house.
 * Nothing is random, so the same libraries give the same design each time.
 */
#include "largedesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace largedesign {

constexpr int16_t kDrawings = 3;
constexpr int32_t kFixtureTypes = 40;
constexpr float kFoot = 12.0f;  // world units are inches

// Layers of the generated design.
enum : int16_t {
    kLayerArchitecture = 1,
    kLayerSeating = 2,
    kLayerLighting = 3,
    kLayerInstruments = 4,
    kLayerMasking = 5,
    kLayerScenery = 6,
    kLayerNotes = 7,
    kLayerPower = 8,
};

std::string Nth(const char* stem, int32_t n) {
    return stem + std::to_string(n);
}

const char* const kFont = "Arial";

// ---- equipment ----------------------------------------------------------------------------

// The shipped symbol and equipment libraries, read through the program's readers; the
// design keeps the first 40 fixture types.
void LoadShippedLibraries() {
    const std::string library = std::string(DARVELLO_STARTER_DIR) + "/Library/";
    OpenSymbolFile(0, 0, library + "mySystemSymbols.gph");
    OpenLibraryFile(0, 0, library + "default.flb");
    // The cut comes before the relink, so the relink meets at most 40 fixture types.
    if (FixtureTypes.UBound() > kFixtureTypes) FixtureTypes.ReDimPreserve(kFixtureTypes);
    RelinkInventorySymbols();
}

// Never less than 1, because callers use it as a divisor: `1 + n % FixtureCount()` turns a running
// number into an index counted from 1, and with an empty table the remainder is still defined.
int32_t FixtureCount() {
    return std::max<int32_t>(1, FixtureTypes.UBound());
}

// Wraps n round the table, so callers may pass numbers beyond its end, though not negative ones.
// With 20 gels, n = 45 gives entry 1 + 45 % 20 = 6. An empty table gives a fixed gel name instead.
std::string GelAt(int32_t n) {
    if (Gels.UBound() < 1) return "R02";
    return Gels(1 + n % Gels.UBound()).Alias;
}

std::string GoboAt(int32_t n) {
    if (Gobos.UBound() < 1) return "";
    return Gobos(1 + n % Gobos.UBound()).Alias;
}

// ---- lighting -----------------------------------------------------------------------------

struct Patch {
    int32_t unit = 0;     // running instrument count of the design
    int32_t channel = 0;  // last channel given
};

// Returns the index of the new position, which HangUnit and the two spreading functions take as
// `holder`. Callers that need a curve, pipes or a symbol placed elsewhere change the record
// through that index afterwards.
int32_t AddPosition(int16_t page, const std::string& name, int16_t type, float x, float y,
                    float lengthFeet, float trimFeet) {
    const int32_t i = AddPlotRecord(LightingPositions);
    LightingPosition& p = LightingPositions(i);
    p.Number = i;
    p.Page = page;
    p.Layer = kLayerLighting;
    p.Name = name;
    p.Type = type;
    p.X = p.X2 = p.SymbolX = x;
    p.Y = p.Y2 = p.SymbolY = y;
    // A truss is built of 10-foot sections; a pipe is one length.
    const bool truss = type == kRigTruss || type == kRigTrussPreRigged;
    // Sections times Length always gives back lengthFeet, which HangAlong relies on. A 30-foot
    // truss becomes 3 sections of 10 feet and a 36-foot one 3 sections of 12, since the fraction
    // of 3.6 is dropped. A length of 0 still gives one section, so the division below holds.
    p.Sections = truss ? std::max<int16_t>(1, static_cast<int16_t>(lengthFeet / 10)) : int16_t{1};
    p.Length = truss ? lengthFeet / p.Sections : lengthFeet;
    p.Weight = 5.0f * lengthFeet;
    p.NumberPipes = 1;
    p.Height = 12.0f;
    p.Spaceing = 12.0f;
    p.Thickness = 2;
    p.TrimL = p.TrimR = trimFeet;
    p.AppendTrim = -1;
    // Half the length in inches puts the label at the left end, and 96 more moves it clear: a
    // 52-foot pipe centred on 0 has its label at -312 - 96 = -408.
    p.LabelX = x - lengthFeet * kFoot / 2 - 96.0f;
    p.LabelY = y - 4.0f;
    return i;
}

// One instrument hung on holder at (x, y), pointing at its focus; its labels sit where the
// fixture type's symbol puts its text slots.
void HangUnit(Patch& patch, int32_t holder, int32_t unitNumber, int32_t type, float x, float y,
              float focusX, float focusY, const char* purpose) {
    // Page, trim and name are copied from the holder now, so a later change to the position does
    // not reach units already hung.
    const LightingPosition& pos = LightingPositions(holder);
    const int32_t i = AddPlotRecord(Instruments);
    Instrument& u = Instruments(i);
    ++patch.unit;
    u.Index3D = i;
    u.Number = std::to_string(unitNumber);
    u.Page = pos.Page;
    u.Layer = kLayerInstruments;
    u.Type = VariantValue(type);
    const FixtureType& fixture = FixtureTypes(type);
    u.Automated = fixture.Moveable;
    u.Lamp = fixture.Lamp;
    // A type with no wattage in the library still needs a load, so it is given 575.
    u.Load = fixture.FxWattage > 0 ? fixture.FxWattage : int16_t{575};
    u.Purpose(1) = purpose;
    u.Note = patch.unit % 7 == 0 ? "Safety cable and check the clamp" : "";
    u.FocusNote = patch.unit % 5 == 0 ? "Shutter off the proscenium" : "";
    u.X = x;
    u.Y = y;
    u.FocusX = focusX;
    u.FocusY = focusY;
    u.FocusZ = 5.5f;
    // The arguments of atan2 are swapped so that 0 means facing straight toward larger y, and the
    // sign is turned so that a focus toward larger x gives a negative angle. C++ keeps the sign in
    // a remainder, hence the second step: a focus due +x gives -90, then -90 + 360 = 270. The
    // result is 0 to 359.
    const long turn = std::lround(std::atan2(focusX - x, focusY - y) * -180.0 / 3.14159265358979);
    u.Orientation = static_cast<int16_t>((turn % 360 + 360) % 360);
    u.Trim = pos.TrimL;
    u.HolderNumber = static_cast<int16_t>(holder);
    u.Position = pos.Name;
    u.HangStatus = -1;
    u.ViewXSection = -1;
    u.ViewFront = -1;
    u.BeamOn = patch.unit % 60 == 0 ? -1 : 0;  // a few specials show their beams
    // A type whose symbol index lies outside the library keeps the label defaults of a new record.
    if (SymbolLibrary.InRange(fixture.GraphIndex1)) {
        const SymbolDefinition& symbol = SymbolLibrary(fixture.GraphIndex1);
        for (int s = 1; s <= 10; ++s) {
            u.Labels(s).Flag = symbol.Texts(s).Flag;
            u.Labels(s).X = symbol.Texts(s).X;
            u.Labels(s).Y = symbol.Texts(s).Y;
        }
    }
    // The remainders of the running count vary the units in a repeatable way. Unit 12 is divisible
    // by 4, 6 and 12, so it has two gels, a gobo and a scroller, while unit 13 has a single gel
    // and neither of the others.
    u.NumGels = patch.unit % 4 == 0 ? 2 : 1;
    u.GelNumber(1) = GelAt(patch.unit % 23);
    if (u.NumGels == 2) u.GelNumber(2) = GelAt(100 + patch.unit % 11);
    if (patch.unit % 6 == 0) u.Gobo(1) = GoboAt(patch.unit);
    if (patch.unit % 12 == 0) {
        u.Accessory = "N";
        // Start channels stay within 900 to 998 and addresses within 1 to 508, however many units
        // there are. Unit 12 gets channel 912 and address 1 + 36 = 37.
        u.AccessoryPatches(kScrollerSlot).StartChan = std::to_string(900 + patch.unit % 99);
        u.AccessoryPatches(kScrollerSlot).DMXAddr = std::to_string(1 + (patch.unit * 3) % 510);
    }
    u.NumCircuits = 1;
    // Only the first three characters of the position's name are used, so unit 5 has circuit
    // "Ele-5" on every electric.
    u.CircuitNumber(1) = pos.Name.substr(0, 3) + "-" + std::to_string(unitNumber);
    u.DimmerNumber(1) = static_cast<int16_t>(patch.unit);
    u.DMXUniverse(1) = std::to_string(1 + patch.unit / 512);
    u.ChannelNumber(1) = std::to_string(++patch.channel);
}

// A straight pipe or truss of `count` units, focused downstage of it.
void HangAlong(Patch& patch, int32_t holder, int32_t count, int32_t firstType, int32_t typeSpan,
               float focusDepth, const char* purpose) {
    const LightingPosition& pos = LightingPositions(holder);
    // The length is divided into `count` equal slots with a unit in the middle of each, so none
    // hangs at the very end. For 52 feet and 36 units, half is 312 inches and step about 17.3,
    // which puts the first unit about 303 inches left of the middle. The spread is along x only.
    const float half = pos.Length * static_cast<float>(pos.Sections) * kFoot / 2;
    const float step = 2 * half / static_cast<float>(count);
    for (int32_t k = 0; k < count; ++k) {
        const float x = pos.X - half + step * (static_cast<float>(k) + 0.5f);
        // firstType counts from 0 and typeSpan is the number of neighbouring types used in turn.
        // With 40 types, firstType 9 and a span of 4 repeat types 10, 11, 12 and 13; values past
        // the end wrap round.
        const int32_t type = 1 + (firstType + k % typeSpan) % FixtureCount();
        HangUnit(patch, holder, k + 1, type, x, pos.Y, x * 0.8f, pos.Y + focusDepth, purpose);
    }
}

// A curved position: its middle at (X, Y), its centre `Radius` feet upstage.
void HangOnCurve(Patch& patch, int32_t holder, int32_t count, int32_t firstType, float focusY,
                 const char* purpose) {
    // The caller must set Radius first, because the units' places come from it. They spread over
    // 36 degrees about the middle, whatever AngleStart and AngleEnd say. With a radius of 60 feet
    // and 24 units, the first stands at -17.25 degrees, about 213 inches to the left and 32
    // upstage of (X, Y).
    const LightingPosition& pos = LightingPositions(holder);
    const float r = pos.Radius * kFoot;
    for (int32_t k = 0; k < count; ++k) {
        const double theta = (-18.0 + 36.0 * (k + 0.5) / count) * 3.14159265358979 / 180;
        const float x = pos.X + static_cast<float>(r * std::sin(theta));
        const float y = pos.Y - r + static_cast<float>(r * std::cos(theta));
        const int32_t type = 1 + (firstType + k % 3) % FixtureCount();
        HangUnit(patch, holder, k + 1, type, x, y, x * 0.6f, focusY, purpose);
    }
}

// Adds 26 positions carrying 472 units to one drawing, 1,416 over the three. References to a
// position are kept while its units are hung, which works because HangUnit appends only to the
// instrument table.
void AddLighting(int16_t page, Patch& patch) {
    const char* const kPurposes[] = {"Warm front wash", "Cool back light", "Top light",
                                     "Specials DSC",    "Cyc wash",        "Side light"};
    for (int16_t e = 1; e <= 8; ++e) {
        // The electrics step upstage by 54 inches, from -48 to -426. AddEquipment repeats this
        // formula to end its cables at them, so change both together.
        const float y = -48.0f - 54.0f * static_cast<float>(e - 1);
        const int32_t holder =
            AddPosition(page, Nth("Electric ", e), kRigPipe, 0, y, 52, 22 - 0.5f * e);
        LightingPosition& pos = LightingPositions(holder);
        if (e == 8) {  // the cyc electric bows with the cyclorama
            pos.Radius = 60;
            pos.AngleStart = 160;
            pos.AngleEnd = 200;
            HangOnCurve(patch, holder, 24, 30, y + 96, kPurposes[4]);
            continue;
        }
        HangAlong(patch, holder, 36, 3 * e, 4, 150, kPurposes[e % 4]);
    }
    for (int side = -1; side <= 1; side += 2) {
        const int32_t holder = AddPosition(page, side < 0 ? "SL Truss" : "SR Truss", kRigTruss,
                                           336.0f * side, -240, 30, 24);
        LightingPositions(holder).Orientation = 90;
        LightingPositions(holder).Spaceing = 20.5f;
        const LightingPosition& pos = LightingPositions(holder);
        // The units are placed one by one because these trusses run along y, while HangAlong
        // spreads along x. They go from -408 to -93 at 21-inch steps and focus across the centre
        // line.
        for (int32_t k = 0; k < 16; ++k) {
            const float y = pos.Y - 168 + 21.0f * k;
            HangUnit(patch, holder, k + 1, 1 + (20 + k % 3) % FixtureCount(), pos.X, y, -pos.X / 2,
                     y + 60, "Moving lights");
        }
    }
    // The length is passed as 0 because the curve is set by the fields below. A label worked out
    // from no length would sit over the truss, so LabelX is set by hand.
    const int32_t foh = AddPosition(page, "FOH Truss", kRigTruss, 0, 330, 0, 26);
    LightingPosition& truss = LightingPositions(foh);
    truss.Radius = 90;
    truss.Sections = 6;
    truss.AngleStart = 0;
    truss.AngleEnd = 6;
    truss.Spaceing = 20.5f;
    truss.LabelX = -420;
    HangOnCurve(patch, foh, 40, 0, -60, kPurposes[0]);
    HangAlong(patch, AddPosition(page, "Balcony Rail", kRigPipe, 0, 540, 48, 18), 32, 5, 3, -560,
              kPurposes[0]);
    HangAlong(patch, AddPosition(page, "Torm Truss", kRigTrussPreRigged, 0, 24, 36, 20), 12, 12, 2,
              -140, kPurposes[3]);
    HangAlong(patch, AddPosition(page, "Cyc Pipe", kRigPipePreRigged, 0, -470, 40, 4), 12, 33, 2,
              40, kPurposes[4]);
    for (int side = -1; side <= 1; side += 2) {
        for (int b = 0; b < 4; ++b) {
            const float y = -60.0f - 100.0f * static_cast<float>(b);
            const std::string name =
                std::string(side < 0 ? "SL Boom " : "SR Boom ") + std::to_string(b + 1);
            // The boom stands at the leg line; its elevation is drawn out in the wings.
            const int32_t holder = AddPosition(page, name, kRigBoom, 620.0f * side, y + 20, 2, 0);
            LightingPosition& boom = LightingPositions(holder);
            boom.SymbolX = 372.0f * side;
            boom.SymbolY = y;
            boom.Height = 12;
            boom.NumberPipes = 4;
            boom.SideArm = 3;
            boom.Spaceing = 24;
            boom.LabelX = 620.0f * side - 30;
            boom.LabelY = y + 34;
            // k / 2 is whole-number division, so the units go in pairs: two share a point, and
            // each pair is 24 inches further upstage than the last.
            for (int32_t k = 0; k < 6; ++k)
                HangUnit(patch, holder, k + 1, 1 + (8 + k % 2) % FixtureCount(), boom.X,
                         boom.Y - 48 - 24.0f * (k / 2), -side * 200.0f, y, kPurposes[5]);
        }
        for (int l = 0; l < 2; ++l) {
            const float y = -110.0f - 180.0f * static_cast<float>(l);
            const int32_t holder =
                AddPosition(page, Nth(side < 0 ? "SL Ladder " : "SR Ladder ", l + 1), kRigLadder,
                            430.0f * side, y, 4, 18);
            LightingPositions(holder).NumberPipes = 4;
            LightingPositions(holder).Spaceing = 18;
            // Five units at 9-inch steps, from 18 inches left of the ladder's middle to 18 right
            // of it.
            for (int32_t k = 0; k < 5; ++k)
                HangUnit(patch, holder, k + 1, 1 + (14 + k % 2) % FixtureCount(),
                         430.0f * side - 18 + 9.0f * k, y, -side * 160.0f, y + 20, kPurposes[5]);
        }
    }
}

// ---- lines --------------------------------------------------------------------------------

LineItem& AddLine(int16_t page, int16_t layer, int16_t type, int16_t purpose, float x1, float y1,
                  float x2, float y2) {
    // The reference returned points into LineItems. Callers finish with it before they add the
    // next line, so nothing here depends on it outlasting growth of the table; keep to that order.
    const int32_t i = AddPlotRecord(LineItems);
    LineItem& l = LineItems(i);
    l.Number = i;
    // The identifier comes from the record's index, so it is unique in the design. AddPolyline
    // uses it to tie points to their line.
    l.lineID = Nth("L", i);
    l.Page = page;
    l.Layer = layer;
    l.Type = type;
    l.Purpose = purpose;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.Thickness = 1;
    l.FillStyle = 1;  // transparent
    l.FillColor = kWhiteColor;
    l.FontStyle = kFont;
    l.FontSize = 9.0f;
    return l;
}

LineItem& AddRound(int16_t page, int16_t layer, int16_t type, int16_t purpose, float x, float y,
                   float radius) {
    // The shape is stored twice, as the corners of its bounding box and as centre and radius, so
    // code that moves or resizes one must change the other too. Callers make an arc or ellipse of
    // it by setting the angles or the aspect.
    LineItem& l =
        AddLine(page, layer, type, purpose, x - radius, y - radius, x + radius, y + radius);
    l.CenterX = x;
    l.CenterY = y;
    l.Radius = l.Radius2 = radius;
    l.Aspect = 1.0f;
    return l;
}

void AddPolyline(int16_t page, int16_t layer, int16_t purpose,
                 std::initializer_list<std::pair<float, float>> points, bool closed) {
    // The list must hold at least one point, since the first is read before the loop.
    const auto first = *points.begin();
    LineItem& l = AddLine(page, layer, kShapePolyline, purpose, first.first, first.second,
                          first.first, first.second);
    l.Closed = closed ? -1 : 0;
    l.Thickness = 2;
    int32_t k = 0;
    for (const auto& [x, y] : points) {
        // Points live in a table of their own, found by line identifier and numbered from 1 within
        // the line. A closed outline sets the Closed flag and does not repeat its first point.
        const int32_t p = AddPlotRecord(PolylinePoints);
        PolylinePoints(p) = {-1, l.lineID, ++k, 0, 0, x, y, 0.0f};
    }
}

// Walls, proscenium, masking, cyclorama and the dimension lines of the stage.
void AddArchitecture(int16_t page) {
    AddPolyline(page, kLayerArchitecture, kLinePurposeWall,
                {{-720, 0}, {-720, -500}, {720, -500}, {720, 0}}, false);
    AddPolyline(page, kLayerArchitecture, kLinePurposeWall,
                {{-720, 0}, {-240, 0}, {-240, 12}, {-720, 12}}, true);
    AddPolyline(page, kLayerArchitecture, kLinePurposeWall,
                {{720, 0}, {240, 0}, {240, 12}, {720, 12}}, true);
    AddPolyline(page, kLayerArchitecture, kLinePurposeFloor,
                {{-240, 12}, {-200, 60}, {0, 84}, {200, 60}, {240, 12}}, false);
    AddLine(page, kLayerArchitecture, kShapeLine, kLinePurpose2D, 0, -500, 0, 590).LineStyle = 4;
    for (int side = -1; side <= 1; side += 2) {
        for (int leg = 0; leg < 4; ++leg) {
            const float y = -40.0f - 100.0f * static_cast<float>(leg);
            LineItem& l = AddLine(page, kLayerMasking, kShapeLine, kLinePurposeMasking,
                                  side * 240.0f, y, side * 312.0f, y);
            l.Attr = 1;
            l.Height = 288;
        }
        AddRound(page, kLayerArchitecture, kShapeCircle, kLinePurposeWall, side * 690.0f, -270, 9);
    }
    for (int border = 0; border < 4; ++border) {
        const float y = -70.0f - 100.0f * static_cast<float>(border);
        AddLine(page, kLayerMasking, kShapeLine, kLinePurposeMasking, -312, y, 312, y).Attr = 1;
    }
    LineItem& cyc = AddRound(page, kLayerMasking, kShapeArc, kLinePurposeMasking, 0, 0, 520);
    // Line item arcs take radians, about 223 to 315 degrees here, while the lighting positions
    // above are given degrees such as 160 and 200.
    cyc.AngleStart = 3.9f;
    cyc.AngleEnd = 5.5f;
    cyc.Attr = 2;
    for (int d = 0; d < 6; ++d) {
        const float y = 596.0f - 12.0f * static_cast<float>(d);
        LineItem& l = AddLine(page, kLayerNotes, kShapeLine, kLinePurposeDimension, -240, y,
                              240.0f - 40.0f * static_cast<float>(d), y);
        l.Arrow = 3;
        l.LabelX = 0;
        l.LabelY = y - 6;
    }
    LineItem& picture =
        AddLine(page, kLayerScenery, kShapePicture, kLinePurpose2D, -700, -490, -580, -410);
    picture.FileName = "show-logo.png";
}

// The house: rows of seats, each drawn with its seat, back, arms and arm ends, with aisles.
constexpr int kSeatRows = 15;
constexpr int kSeatsPerRow = 60;
// Seats are 20 inches apart, with 40 more before seats 15 and 45 for the aisles. Seat 14 is at
// -360, seat 15 at -300 and the last, seat 59, at 620. AddTexts uses the same function, so the
// seat numbers follow the seats.
float SeatX(int seat) {
    return -640.0f + 20.0f * static_cast<float>(seat) + (seat >= 15 ? 40.0f : 0.0f) +
           (seat >= 45 ? 40.0f : 0.0f);
}
float RowY(int row) {
    return 110.0f + 30.0f * static_cast<float>(row);
}

// Each seat costs six line items: a rectangle, an arc and two lines for each of two arms. The
// budget is tested before a seat is begun, so seats are whole: a budget of 20 gives three seats
// and returns 18. A full house takes 5,400.
int32_t AddSeating(int16_t page, int32_t budget) {
    int32_t used = 0;
    for (int row = 0; row < kSeatRows && used + 6 <= budget; ++row) {
        const float y = RowY(row);
        for (int seat = 0; seat < kSeatsPerRow && used + 6 <= budget; ++seat) {
            const float x = SeatX(seat);
            AddLine(page, kLayerSeating, kShapeRectangle, kLinePurpose2D, x + 2, y, x + 16, y + 14);
            LineItem& back =
                AddRound(page, kLayerSeating, kShapeArc, kLinePurpose2D, x + 9, y + 12, 8);
            back.AngleStart = 0.0f;
            back.AngleEnd = 3.14f;
            for (float arm : {x, x + 18}) {
                AddLine(page, kLayerSeating, kShapeLine, kLinePurpose2D, arm, y + 2, arm, y + 18);
                AddLine(page, kLayerSeating, kShapeLine, kLinePurpose2D, arm - 1, y + 2, arm + 1,
                        y + 2);
            }
            used += 6;
        }
    }
    return used;
}

// The set: a revolve, wagons on castors, stair units and a table setting; then a floor
// pattern of boards fills what the budget leaves.
int32_t AddScenery(int16_t page, int32_t budget) {
    int32_t used = 0;
    // Tests whether a whole group still fits, so no revolve or wagon is left half drawn. With a
    // budget of 40, the revolve takes 37, a wagon of 6 no longer fits, the two stair units take 2
    // and one tile fills the rest.
    auto room = [&](int32_t n) { return used + n <= budget; };
    if (room(37)) {
        AddRound(page, kLayerScenery, kShapeCircle, kLinePurposeFloor, 0, -220, 144);
        for (int spoke = 0; spoke < 36; ++spoke) {
            const double a = spoke * 10 * 3.14159265358979 / 180;
            AddLine(page, kLayerScenery, kShapeLine, kLinePurpose2D, 0, -220,
                    static_cast<float>(144 * std::cos(a)),
                    static_cast<float>(-220 + 144 * std::sin(a)));
        }
        used += 37;
    }
    for (int w = 0; w < 4 && room(6); ++w) {
        const float x = -300.0f + 150.0f * static_cast<float>(w);
        LineItem& wagon =
            AddLine(page, kLayerScenery, kShapeRectangle, kLinePurposeProp, x, -420, x + 96, -372);
        wagon.FillStyle = 6;
        wagon.Height = 24;
        for (int c = 0; c < 4; ++c)
            AddRound(page, kLayerScenery, kShapeCircle, kLinePurpose2D, x + 8 + 80.0f * (c % 2),
                     -412 + 32.0f * static_cast<float>(c / 2), 3);
        LineItem& table =
            AddRound(page, kLayerScenery, kShapeEllipse, kLinePurposeProp, x + 48, -396, 20);
        table.Aspect = 0.6f;
        used += 6;
    }
    for (int s = 0; s < 2 && room(1); ++s) {
        LineItem& stairs = AddLine(page, kLayerScenery, kShapeRectangle, kLinePurpose2D,
                                   s ? 160 : -220, 60, s ? 220 : -160, 108);
        stairs.Attr = 3;
        ++used;
    }
    // Floor pattern: square tiles over the deck (48 x 36 feet), as small as it takes to
    // spend the budget, row by row from downstage.
    const int32_t tiles = std::max(0, budget - used);
    // The deck's area shared among the tiles gives the side of each: 1,000 tiles come to about
    // 15.8 inches, 36 to a row. The inner max prevents a division by zero when nothing is left.
    // Below 6 inches the size stops shrinking, so more than 6,912 tiles run on upstage past the
    // deck, and the budget is still spent in full.
    const float side =
        std::max(6.0f, std::sqrt(576.0f * 432.0f / static_cast<float>(std::max(1, tiles))));
    const int32_t perRow = std::max(1, static_cast<int32_t>(576.0f / side));
    for (int32_t b = 0; b < tiles; ++b) {
        const float x = -288.0f + side * static_cast<float>(b % perRow);
        const float y = -10.0f - side * static_cast<float>(b / perRow + 1);
        AddLine(page, kLayerScenery, kShapeRectangle, kLinePurposeFloor, x, y, x + side, y + side);
    }
    return used + tiles;
}

// ---- texts and other items ----------------------------------------------------------------

void AddText(int16_t page, const std::string& text, float x, float y, float size) {
    TextItem& t = TextItems(AddPlotRecord(TextItems));
    t.Number = TextItems.UBound();
    t.Page = page;
    t.Layer = kLayerNotes;
    t.TextString = text;
    t.X = x;
    t.Y = y;
    t.FontStyle = kFont;
    t.FontSize = size;
}

int32_t AddTexts(int16_t page) {
    const char* const kNotes[] = {
        "All front-of-house units safety cabled and bonded to the truss",
        "Boom bases 2'-0\" offstage of the leg line; sandbag every base",
        "Check the cyc electric trim after the cyclorama is stretched",
        "Moving lights home to centre stage, 50% intensity, open white",
        "Dimmer racks in the stage-left wing: keep the crossover clear",
        "Revolve: no cable may cross the revolve edge",
        "Scrollers on 900-series channels; address from the rack end",
        "Focus the specials with the set dressed and the revolve at home",
    };
    // Serves as the row number of each note as well as the count, so the notes run down the sheet
    // 16 inches apart. The total comes to 135 for a drawing.
    int32_t n = 0;
    for (const char* note : kNotes)
        AddText(page, note, 330, -490 + 16.0f * static_cast<float>(n++), 8);
    AddText(page, "STAGE", -30, -160, 18);
    AddText(page, "HOUSE", -30, 572, 18);
    AddText(page, "Revolve 24'-0\" diameter, turns clockwise", -120, -60, 9);
    n += 3;
    for (int row = 0; row < kSeatRows; ++row) {
        const std::string letter(1, static_cast<char>('A' + row));
        const float y = RowY(row) + 2;
        AddText(page, letter, SeatX(0) - 24, y, 8);
        AddText(page, letter, SeatX(kSeatsPerRow - 1) + 28, y, 8);
        // Labels every tenth seat, from 101 to 151, starting again in each row.
        for (int seat = 0; seat < kSeatsPerRow; seat += 10)
            AddText(page, std::to_string(101 + seat), SeatX(seat), y + 20, 5);
        n += 2 + kSeatsPerRow / 10;
    }
    for (int w = 0; w < 4; ++w) {
        AddText(page, std::string("Wagon ") + static_cast<char>('A' + w), -290.0f + 150.0f * w,
                -430, 7);
        ++n;
    }
    return n;
}

int32_t AddEquipment(int16_t page) {
    int32_t n = 0;
    const char* const kFurniture[] = {"Armchair", "Chair", "Bed", "Door Flat", "Flat 4ft"};
    for (int s = 0; s < 10; ++s) {
        SymbolPlacement& p = SymbolPlacements(AddPlotRecord(SymbolPlacements));
        p.Page = page;
        p.Layer = kLayerScenery;
        p.TypeName = kFurniture[s % 5];
        p.Scale = 1.0f;
        p.Purpose = "0";
        p.X = -260.0f + 56.0f * static_cast<float>(s);
        p.Y = -320.0f;
        p.Orientation = static_cast<int16_t>(s * 36);
        for (int k = 1; k <= kPlacementTexts; ++k) p.Texts(k).FontSize = 8.0f;
        ++n;
    }
    // Kept at 1 or more so that the remainder below is defined even with no distro types loaded.
    const int32_t distroTypes = std::max<int32_t>(1, DistroTypes.UBound());
    for (int d = 0; d < 12; ++d) {
        Distro& box = Distros(AddPlotRecord(Distros));
        box.Number = std::to_string(Distros.UBound());
        box.Page = page;
        box.Layer = kLayerPower;
        box.Type = DistroTypes.UBound() >= 1 ? DistroTypes(1 + d % distroTypes).Type : "Drop Box";
        // The first four boxes stand in a column in the wing and the other eight in a row along y
        // = -30.
        box.X = d < 4 ? -680.0f : -300.0f + 60.0f * static_cast<float>(d - 4);
        box.Y = d < 4 ? -400.0f + 40.0f * static_cast<float>(d) : -30.0f;
        box.Label = Nth("DB", d + 1);
        box.LabelY = 14;
        ++n;
        Cable& c = Cables(AddPlotRecord(Cables));
        c.Number = Cables.UBound();
        c.Page = page;
        c.Layer = kLayerPower;
        c.Type = CableLibTypes.UBound() >= 1 ? CableLibTypes(1 + d % CableLibTypes.UBound()).Name
                                             : std::string("Socapex 100'");
        c.LabelText = Nth("Soca ", d + 1);
        c.LabelFont = kFont;
        c.LabelSize = 7.0f;
        c.Thickness = 1;
        // The same y as one of the first seven electrics. The cable leaves its box along y, turns
        // 8 inches short of that electric, runs 40 inches across and ends on it at x = -300.
        const float y = -48.0f - 54.0f * static_cast<float>(d % 7);
        const float points[4][2] = {{box.X, box.Y}, {box.X, y + 8}, {box.X + 40, y + 8}, {-300, y}};
        for (int k = 0; k < 4; ++k) {
            c.Nodes(k + 1).Flag = -1;
            c.Nodes(k + 1).X = points[k][0];
            c.Nodes(k + 1).Y = points[k][1];
        }
        ++n;
    }
    for (int g = 0; g < 6; ++g) {
        GripItem& grip = GripItems(AddPlotRecord(GripItems));
        grip.Number = GripItems.UBound();
        grip.Page = page;
        grip.Layer = kLayerPower;
        grip.Type = static_cast<int16_t>(kRigGrip + g % 4);
        grip.Name = g % 2 ? "Sandbag 25lb" : "Light Stand";
        grip.X = 660.0f;
        grip.Y = -480.0f + 60.0f * static_cast<float>(g);
        ++n;
    }
    for (int r = 0; r < 2; ++r) {
        Ruler& ruler = Rulers(AddPlotRecord(Rulers));
        ruler.Page = page;
        ruler.Layer = kLayerNotes;
        ruler.Length = 240.0f;
        ruler.X = r ? 420.0f : -660.0f;
        ruler.Y = 600.0f;
        ruler.FontStyle = kFont;
        ruler.FontSize = 7.0f;
        ++n;
    }
    return n;
}

// ---- the design ---------------------------------------------------------------------------

// Every drawn item of the design.
int32_t DrawnItems() {
    // Counts the records whose Flag is 0, from index 1. Polyline points are left out because they
    // belong to a line item that is already counted.
    auto live = [](const auto& table) {
        int32_t n = 0;
        for (int32_t i = 1; i <= table.UBound(); ++i) n += table(i).Flag == 0 ? 1 : 0;
        return n;
    };
    return live(Instruments) + live(LightingPositions) + live(LineItems) + live(TextItems) +
           live(SymbolPlacements) + live(Distros) + live(Cables) + live(GripItems) + live(Rulers);
}

// The design's layers named for what they hold and shown, as a designer keeps them; the
// others keep the program's own names and are shown too.
void NameLayers() {
    // The defaults replace whole layer records, so they must be written before the names.
    for (int16_t layer = 1; layer <= kUserLayerCount; ++layer)
        Layers(layer) = MakeDefaultLayer(layer);
    // In the order of the layer constants, which must stay consecutive: a layer's name is found by
    // its distance from the first one.
    const char* const names[] = {"Architecture", "Seating", "Lighting positions",
                                 "Instruments",  "Masking", "Scenery",
                                 "Notes",        "Power"};
    for (int16_t layer = kLayerArchitecture; layer <= kLayerPower; ++layer)
        Layers(layer).Name = names[layer - kLayerArchitecture];
}

// The large design in the plot tables.
void GenerateLargeDesign() {
    ResetProgramState();
    LoadSystemFontList();
    UnitsPerFoot = 12;
    LoadShippedLibraries();
    NameLayers();
    DrawingCount = std::to_string(kDrawings);
    Patch patch;
    for (int16_t page = 1; page <= kDrawings; ++page) {
        AddLighting(page, patch);
        AddArchitecture(page);
        AddTexts(page);
        AddEquipment(page);
    }
    // Done after all the equipment is placed, since AddEquipment gives each placement only the
    // name of its symbol.
    RelinkPlacedSymbols();
    // Seating and scenery share what is left of the limit, drawing by drawing.
    for (int16_t page = 1; page <= kDrawings; ++page) {
        // The room is counted afresh for each drawing and divided by the drawings still to fill,
        // so a remainder passes to the last. If 10,000 items are left, the drawings get 3,333,
        // 3,333 and 3,334. The 1 taken off keeps the total below the limit. Seating draws on the
        // share first and scenery spends what it returns unused.
        const int32_t left =
            (kDrawingEntityLimit - 1 - CountDrawingEntities()) / (kDrawings - page + 1);
        const int32_t seats = AddSeating(page, left);
        AddScenery(page, left - seats);
    }
}

// The 1,000-unit plot: one drawing of a rig of 60 pipes in three bays of twenty, each pipe
// 40 feet long with 16 or 17 instruments of the shipped fixture types and all their labels,
// over a set of 3,000 line items: platforms as rectangles, steps as lines, columns as circles
// and arches as arcs.
void GenerateUnitPlot() {
    ResetProgramState();
    LoadSystemFontList();
    UnitsPerFoot = 12;
    LoadShippedLibraries();
    NameLayers();
    DrawingCount = "1";
    Patch patch;
    const char* const kPurposes[] = {"Warm front wash", "Cool back light", "Top light",
                                     "Specials DSC", "Side light"};
    int32_t units = 0;
    for (int32_t pipe = 0; pipe < 60; ++pipe) {
        const int32_t bay = pipe / 20, row = pipe % 20;
        // The bays are centred on -528, 0 and 528 inches; 44 feet between centres leaves 4 feet
        // between the ends of 40-foot pipes.
        const float x = (static_cast<float>(bay) - 1) * 44 * kFoot;
        const float y = 420.0f - 48.0f * static_cast<float>(row);
        const int32_t holder = AddPosition(1, Nth("Pipe ", pipe + 1), kRigPipe, x, y, 40, 24);
        // Twenty pipes of 16 and forty of 17 make exactly 1,000. The min holds the total there if
        // the mix of counts is changed.
        const int32_t count = std::min<int32_t>(pipe % 3 == 0 ? 16 : 17, 1000 - units);
        HangAlong(patch, holder, count, pipe * 5, 6, 120, kPurposes[pipe % 5]);
        units += count;
    }
    int32_t items = 0;
    for (int32_t k = 0; items < 3000; ++k) {
        // A grid of 60 columns and 50 rows, each shape smaller than its 26 by 20 inch cell. The
        // four kinds take turns, 750 of each, and as 60 is a multiple of 4 each column holds a
        // single kind.
        const float x = -780.0f + 26.0f * static_cast<float>(k % 60);
        const float y = -560.0f + 20.0f * static_cast<float>(k / 60);
        switch (k % 4) {
            case 0:
                AddLine(1, kLayerScenery, kShapeRectangle, kLinePurpose2D, x, y, x + 22, y + 16);
                break;
            case 1:
                AddLine(1, kLayerScenery, kShapeLine, kLinePurpose2D, x, y, x + 22, y + 8);
                break;
            case 2:
                AddRound(1, kLayerScenery, kShapeCircle, kLinePurpose2D, x + 10, y + 8, 7);
                break;
            default: {
                LineItem& arch =
                    AddRound(1, kLayerScenery, kShapeArc, kLinePurpose2D, x + 11, y + 4, 10);
                arch.AngleStart = 0.0f;
                arch.AngleEnd = 3.14f;
                break;
            }
        }
        ++items;
    }
    RelinkPlacedSymbols();
}

}  // namespace largedesign
