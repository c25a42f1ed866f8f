/*
 * Works out rigging figures from the record tables on each call. The throw builds on the hanging
 * height, and height and load both look up the fixture type behind an instrument. Two routines
 * also write: the cable routine stores a stock length in mode -1, and renumbering sorts the
 * instrument table before it numbers units and their accessories. The title block test first turns
 * paper inches into world units.
 */
#include "model/compute_rigging.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/compute_accessories.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/sort_instruments.h"
#include "platform/ui/userinterface.h"

namespace {

const FixtureType& TypeOfUnit(const Instrument& unit) {
    return FixtureTypes(unit.Type.ToLong());
}

// Pounds per kilogram when a metric weight is added to pounds, and
// kilograms per pound when the total is given in kilograms.
constexpr double kPoundsPerKilogram = 2.2046;
constexpr double kRiggingKilogramsPerPound = 0.453;
constexpr double kMetresPerFoot = 0.3048;

}  // namespace

int16_t ComputeInstrumentHeight(int32_t instrument, float& height) {
    const Instrument& unit = Instruments(instrument);
    if (unit.HolderNumber <= 0) {
        height = unit.Trim;
        return 0;
    }
    // Hanging offset in feet: the yoke length of the fixture type.
    const FixtureType& type = TypeOfUnit(unit);
    // The metric length is in millimetres and becomes inches here: 254 gives 10 inches, or 0.83
    // feet at 12 units per foot.
    const double yoke = MeasureSystem == 1 ? type.YLENI : type.YLENM / 25.4;
    double offset = UnitsPerFoot != 0 ? yoke / UnitsPerFoot : 0.0;
    if (offset == 0.0 && unit.Automated == 0) offset = 1.0;
    // The sign turns last, so the one-foot fallback flips too: at TrimL 20 and an offset of 1.5, a
    // pipe unit comes out at 18.5, or at 21.5 with Overhang.
    if (unit.Overhang != 0) offset = -offset;

    const LightingPosition& pos = LightingPositions(unit.HolderNumber);
    switch (pos.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            height = static_cast<float>(pos.TrimL - offset);
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            if (unit.Overhang != 0) {
                height = static_cast<float>(pos.TrimL + offset);
            } else {
                // The trim is the truss's top chord; an underhung unit hangs
                // below the section depth (Height, inches) from it.
                const double depth = UnitsPerFoot != 0 ? pos.Height / UnitsPerFoot : 0.0;
                // With TrimL 20, a Height of 24 and an offset of 1.5 this gives 20 - 2 - 1.5 =
                // 16.5.
                height = static_cast<float>(pos.TrimL - depth - offset);
            }
            break;
        case kRigLadder:
        case kRigBoom:
            height = static_cast<float>(unit.Trim - offset);
            break;
        default:
            height = 0.0f;
            break;
    }
    return 0;
}

int16_t ComputeThrowDistance(int32_t instrument, float& distance) {
    float height = 0.0f;
    ComputeInstrumentHeight(instrument, height);
    const Instrument& unit = Instruments(instrument);
    if (UnitsPerFoot == 0) {
        distance = 0.0f;
        return 0;
    }
    // Plan differences become feet before they meet the height difference, which is in feet
    // already: 36 and 48 units with 12 feet of height give 3, 4 and 12, so a throw of 13.
    const double dx = (static_cast<double>(unit.X) - unit.FocusX) / UnitsPerFoot;
    const double dy = (static_cast<double>(unit.Y) - unit.FocusY) / UnitsPerFoot;
    const double dz = static_cast<double>(height) - unit.FocusZ;
    distance = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    return 0;
}

float GetPipeLoadWeight(int32_t position, int16_t unitSystem, int16_t includePosition) {
    double weight = 0.0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (!IsLiveRecord(unit) || unit.HolderNumber != position) continue;
        const FixtureType& type = TypeOfUnit(unit);
        weight += type.WtI > 0 ? type.WtI : type.WtM * kPoundsPerKilogram;
    }
    if (includePosition != 0) weight += LightingPositions(position).Weight;
    // Converted last, so the position's own Weight counts as pounds too: 100 becomes 45.3.
    if (unitSystem == 2) weight *= kRiggingKilogramsPerPound;
    return static_cast<float>(weight);
}

float ComputeCableLength(int32_t cable, int16_t mode) {
    Cable& c = Cables(cable);
    float run = 0.0f;
    for (int k = 2; k <= kCableNodes; ++k) {
        const CableNode& point = c.Nodes(k);
        // The first unused point ends the cable, so points after a gap do not count, and without a
        // second point the run is 0.
        if (!CableNodeInUse(point)) break;
        const CableNode& previous = c.Nodes(k - 1);
        const double dx = static_cast<double>(point.X) - previous.X;
        const double dy = static_cast<double>(point.Y) - previous.Y;
        // Height is added in full, not along the slope: points 30 and 40 units apart in plan and
        // 20 in height add 50 + 20 = 70.
        run = static_cast<float>(run + std::sqrt(dx * dx + dy * dy) +
                                 std::fabs(static_cast<double>(point.Z) - previous.Z));
    }
    if (mode != -1 || UnitsPerFoot == 0) return run;

    // The stock lengths of the cable's type, in table order.
    const std::string type = vb::Trim(c.Type);
    bool anyCandidate = false;
    std::optional<int16_t> best;
    // A run of 228 units plus 12 is 240, so 20 feet, or 6.096 metres in the metric system.
    double need = (static_cast<double>(run) + 12.0) / UnitsPerFoot;  // feet, one of slack
    if (MeasureSystem == 2) need *= kMetresPerFoot;
    for (int32_t i = 1; i <= CableLibTypes.UBound(); ++i) {
        const CableType& row = CableLibTypes(i);
        if (vb::Trim(row.Name) != type) continue;
        anyCandidate = true;
        // Rows need no order by length: for a need of 20, stock of 50, 10 and 25 ends with 25.
        if (row.Length >= need && (!best || row.Length < *best)) best = row.Length;
    }
    if (best) {
        c.Length = *best;
    } else if (!anyCandidate) {
        MsgBox("A cable has not been assigned a type!", vbOKOnly, "Error Encountered");
    }
    return run;
}

void AutoRenumberPipe(int32_t position) {
    try {
        const int16_t orientation = LightingPositions(position).Orientation;
        // The sort moves records of the shared table, so an instrument index taken before the call
        // may name another unit afterwards.
        AlongPositionSort(orientation == 90 || orientation == 270 ? 2 : 1);
        int32_t unitNumber = 0;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            Instrument& unit = Instruments(i);
            if (unit.Flag != 0 || unit.HolderNumber != position) continue;
            ++unitNumber;
            unit.Number = vb::CStr(unitNumber);
            AccessoryFlags flags;
            ParseAccessoryCodes(unit.Accessory, flags);
            char letter = 'A';
            for (int slot = 1; slot <= kDmxAccessoryCount; ++slot) {
                // The letter moves on only for a carried slot: unit 3 with the codes N and Z gets
                // 3-A in slot 1 and 3-B in slot 4.
                if (flags(slot) == 0) continue;
                unit.AccessoryPatches(slot).Unit = unit.Number + "-" + letter;
                ++letter;
            }
        }
    } catch (const std::exception&) {
        // Numbers and unit texts written before the failure stay in the table.
        MsgBox("Error encountered while renumbering Instruments!", vbOKOnly);
    }
}

bool IsPointInTitleBlock(int16_t drawing, float x, float y) {
    const DrawingSheet& sheet = DrawingSheets(drawing);
    if (sheet.PageScale == 0.0f) return false;
    // PageScale is paper inches per foot: at 0.5 and 12 units per foot a paper inch covers 24
    // units, so a block 4 inches wide spans 96.
    const double s = static_cast<double>(UnitsPerFoot) / sheet.PageScale;  // world per paper inch
    const double w = s * sheet.TBWidth;
    const double h = s * sheet.TBHeight;
    double x0 = 0.0, y0 = 0.0;
    if (sheet.TBPos == 4) {
        x0 = sheet.TBPosX;
        y0 = sheet.TBPosY;
    } else {
        const PageSize& page = PageSizes(sheet.PageSize);
        // Y grows downwards, so top is the smaller value. At 24 units per inch, a 17-inch page
        // centred on 0 with a half-inch margin has its left at -204 + 12 = -192.
        const double left = sheet.PageCenterX - s * page.Width / 2 + s * page.MarginLeft;
        const double right = sheet.PageCenterX + s * page.Width / 2 - s * page.MarginRight;
        const double top = sheet.PageCenterY - s * page.Height / 2 + s * page.MarginTop;
        const double bottom = sheet.PageCenterY + s * page.Height / 2 - s * page.MarginBottom;
        switch (sheet.TBPos) {
            case 0:
                x0 = right - w;
                y0 = bottom - h;
                break;
            case 1:
                x0 = right - w;
                y0 = top;
                break;
            case 2:
                x0 = left;
                y0 = top;
                break;
            case 3:
                x0 = left;
                y0 = bottom - h;
                break;
            default:
                break;
        }
    }
    return x0 <= x && x <= x0 + w && y0 <= y && y <= y0 + h;
}
