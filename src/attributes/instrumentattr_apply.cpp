// The instrument attribute window's OK: the form written back into the instrument record, and
// the instrument shown again on the plan, the elevations, its beam and its 3D node.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "attributes/instrumentattr.h"
#include "attributes/instrumentattr_internal.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/attribute_resets.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/tool_shown.h"
#include "cues/dmxpatch.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "render/placedraw.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redrawhooks.h"

namespace {

// A step of the write-back: a failure (a text that is not a number, a value beyond 16 bits, an
// index beyond a table) leaves its field as it was and the next step runs.
template <class F>
void Step(F&& f) {
    ResumeNextStep(std::forward<F>(f));
}

// Throws rather than returning a default, so callers run it inside Step. The throw comes before
// the assignment it feeds, which is what keeps the old number in the record.
int16_t CellWholeNumber(const std::string& text) {
    return vb::CInt(vb::CDbl(text));  // error 13 for a text that is no number, 6 beyond 16 bits
}

const std::string& FormGridCell(const FormGrid& g, int32_t row, int32_t col) {
    return g.Cell(row, col);
}

// The accessory codes of the ticked list items, in list order.
std::string TickedCodes(const InstrumentAttrForm& form,
                        bool (*ticked)(const InstrumentAttrForm&, size_t, const std::string&),
                        const std::string& stored) {
    // Both results that are compared later walk the same list, so they differ only when the ticks
    // differ, not because the record holds its codes in another order. With B listed before N, a
    // record holding "NB" and a list with both ticked each give "BN".
    std::string codes;
    for (size_t i = 0; i < form.AccyList.size(); ++i) {
        const int16_t row = xRef2AccessoryNum(form.AccyList[i].text);
        const std::string code = instrumentattr::AccessoryCodeOf(row);
        if (!code.empty() && ticked(form, i, stored)) codes += code;
    }
    return codes;
}

// Takes the unused parameters only to fit the predicate signature TickedCodes shares with
// TickedInRecord.
bool TickedNow(const InstrumentAttrForm& form, size_t i, const std::string&) {
    return form.AccyList[i].ticked;
}

bool TickedInRecord(const InstrumentAttrForm& form, size_t i, const std::string& stored) {
    const std::string code =
        instrumentattr::AccessoryCodeOf(xRef2AccessoryNum(form.AccyList[i].text));
    // The empty test is needed: find() of an empty text succeeds at position 0, so an item without
    // a code would otherwise count as ticked in the record.
    return !code.empty() && stored.find(code) != std::string::npos;
}

// The gel a grid cell names: the first gel with exactly that alias (or the alias the window made
// for a gel without one); "" when none has it.
std::string GelAliasOfCell(const InstrumentAttrForm& form, const std::string& cell) {
    // ApplyInstrumentAttributeForm has already written the pending aliases into gels without one
    // when ApplyGels calls this, so the direct comparison normally decides. The inner loop covers
    // a gel whose alias is still empty.
    if (!Gels.IsCreated() || cell.empty()) return {};
    for (int32_t k = 1; k <= Gels.UBound(); ++k) {
        if (Gels(k).Alias == cell) return cell;
        if (Gels(k).Alias.empty())
            for (const auto& [row, alias] : form.PendingGelAliases)
                if (row == k && alias == cell) return cell;
    }
    return {};
}

// Writes grid rows 1 up to the type's circuit count; row 0 holds the headings. The break comes
// after the writes, so row 1 is written even when circuits is 0, and slots beyond the count keep
// their stored values.
void ApplyPatchConventional(const InstrumentAttrForm& form, Instrument& unit, int32_t circuits) {
    const FormGrid& g = form.DataDisplay;
    for (int32_t k = 1; k <= kInstrumentCircuits && k < g.Rows(); ++k) {
        Step([&] {
            const std::string& group = FormGridCell(g, k, 1);
            std::string shown;
            // A failing name look-up leaves shown empty, so a blank cell still counts as untouched
            // and the stored group number survives.
            ResumeNextStep([&] { shown = instrumentattr::GroupNameOf(unit.GroupNumber(k)); });
            if (group != shown) unit.GroupNumber(k) = static_cast<int16_t>(FindGroupName(group));
        });
        unit.ChannelNumber(k) = FormGridCell(g, k, 2);
        unit.DMXUniverse(k) = FormGridCell(g, k, 3);
        Step([&] {
            // Dimmer 0 or below reads as a blank cell, 12 as "12". Comparing in that form keeps an
            // untouched blank cell from being converted as a number.
            const std::string shown =
                unit.DimmerNumber(k) > 0 ? std::to_string(unit.DimmerNumber(k)) : "";
            if (FormGridCell(g, k, 4) != shown)
                unit.DimmerNumber(k) = CellWholeNumber(FormGridCell(g, k, 4));
        });
        // Compared with the trimmed text, so blanks around a stored circuit do not make an
        // untouched cell look edited.
        if (FormGridCell(g, k, 5) != vb::Trim(unit.CircuitNumber(k)))
            unit.CircuitNumber(k) = FormGridCell(g, k, 5);
        unit.Purpose(k) = FormGridCell(g, k, 6);
        if (k >= circuits) break;
    }
}

// Only grid row 1 feeds the record here, because an automated unit is patched as a whole and not
// circuit by circuit.
void ApplyPatchMoving(const InstrumentAttrForm& form, Instrument& unit, bool wasConventional) {
    // A unit that was conventional until now drops its per-circuit patch first. This must stay
    // ahead of the grid reads below, or it would wipe the channel and circuit just typed for slot
    // 1.
    if (wasConventional) {
        for (int k = 1; k <= kInstrumentCircuits; ++k) {
            unit.GroupNumber(k) = 0;
            unit.ChannelNumber(k) = "0";
            unit.DimmerNumber(k) = 0;
            unit.CircuitNumber(k).clear();
        }
        unit.LegacyColor = "0";
        unit.LegacyGobo.clear();
    }
    Step([&] {
        // Val reads a leading number and gives 0 for a text without one, so a blank angle becomes
        // 0. What Step still catches is an angle too large for 16 bits.
        if (form.OrientAngle[0] != std::to_string(unit.Orientation))
            unit.Orientation = vb::CInt(vb::Val(form.OrientAngle[0]));
    });
    Step([&] {
        // The old pitch is turned into text with CStr, the same comparison InstrumentPlaceRefusal
        // makes, so both agree on whether the box was touched.
        if (form.OrientAngle[1] != vb::CStr(unit.Pitch))
            unit.Pitch = vb::CSng(vb::Val(form.OrientAngle[1]));
    });
    const FormGrid& g = form.DataDisplay;
    // With nothing but the heading row there is no patch to read; the angles above are already
    // stored by then.
    if (g.Rows() < 2) return;
    unit.ChannelNumber(1) = FormGridCell(g, 1, 2);
    unit.DMXUniverse(1) = FormGridCell(g, 1, 3);
    Step([&] {
        // Column 4 means DMXAssign for an automated unit, while ApplyPatchConventional reads the
        // same column as the circuit's DimmerNumber.
        if (FormGridCell(g, 1, 4) != std::to_string(unit.DMXAssign))
            unit.DMXAssign = CellWholeNumber(FormGridCell(g, 1, 4));
    });
    if (FormGridCell(g, 1, 5) != vb::Trim(unit.CircuitNumber(1)))
        unit.CircuitNumber(1) = FormGridCell(g, 1, 5);
    unit.Purpose(1) = FormGridCell(g, 1, 6);
}

// Grid row r is patch slot r, written whether or not its accessory is ticked. TickAccessory blanks
// column 1 on unticking, so that slot gets an empty Name while its other fields take what the grid
// still holds.
void ApplyAccessoryPatch(const InstrumentAttrForm& form, Instrument& unit) {
    const FormGrid& g = form.AccyDataGrid;
    for (int32_t r = 1; r <= 15 && r < g.Rows(); ++r) {
        DmxAccessoryPatch& p = unit.AccessoryPatches(r);
        p.Name = FormGridCell(g, r, 1);
        p.Unit = FormGridCell(g, r, 2);
        p.StartChan = FormGridCell(g, r, 3);
        p.Bus = FormGridCell(g, r, 4);
        p.DMXAddr = FormGridCell(g, r, 5);
        Step([&] {
            if (FormGridCell(g, r, 6) != std::to_string(p.NumChan))
                p.NumChan = CellWholeNumber(FormGridCell(g, r, 6));
        });
        p.Circuit = FormGridCell(g, r, 7);
        p.Purpose = FormGridCell(g, r, 8);
    }
}

void ApplyGels(const InstrumentAttrForm& form, Instrument& unit, int32_t circuits) {
    const FormGrid& g = form.GelGrid;
    for (int32_t r = 1; r < g.Rows() && r <= kInstrumentCircuits; ++r) {
        for (const int col : {1, 3}) {
            // Columns 1 and 3 are two colours of the same circuit, kept twelve slots apart: row 3
            // fills GelNumber(3) from column 1 and GelNumber(15) from column 3.
            const int slot = col == 1 ? r : r + 12;
            const std::string& cell = FormGridCell(g, r, col);
            // A slot naming no known gel shows as a blank cell. If the cell is untouched the
            // stored text survives; an edited cell that names no gel empties the slot.
            if (cell != instrumentattr::GelCellOf(unit.GelNumber(slot)))
                unit.GelNumber(slot) = GelAliasOfCell(form, cell);
        }
        if (r >= circuits) break;
    }
}

// Takes over the slots ChooseGobo flagged and leaves the others alone. The caller asks for a
// recount when the unit's Automated value changed, since the count rule at the end depends on it.
void ApplyGobos(const InstrumentAttrForm& form, Instrument& unit, bool recount) {
    const int32_t rows = std::min<int32_t>(form.GoboGrid.Rows() - 1, kInstrumentGobos);
    bool changed = false;
    for (int32_t k = 1; k <= rows; ++k)
        if (form.GoboChanged[static_cast<size_t>(k)]) {
            unit.Gobo(k) = form.GoboAlias[static_cast<size_t>(k)];
            changed = true;
        }
    if (!changed && !recount) return;
    int16_t count = 0;
    for (int32_t k = 1; k <= rows; ++k)
        if (!vb::Trim(unit.Gobo(k)).empty()) ++count;
    // Two gobos count as 2 on an automated unit but as 4 on a conventional one; without any gobo
    // the number is 0 for both.
    unit.NumGobos = count == 0 || unit.Automated != 0 ? count : int16_t{4};
}

void ApplyLamp(const InstrumentAttrForm& form, Instrument& unit, const FixtureType& type,
               bool typeChanged) {
    // The caller has already stored the new type, so ShownLampCode may fall back to that type's
    // lamp and match the form. typeChanged forces the write in that case, because Load depends on
    // the new type's NumLamps.
    if (!typeChanged && form.LampCode == instrumentattr::ShownLampCode(unit))
        return;  // the lamp as it was
    unit.Lamp = form.LampCode;
    const int32_t lamp = instrumentattr::FindLampRow(form.LampCode);
    // A 575 watt lamp in a type with two lamps loads 1150; a code without a lamp row loads 0. The
    // product is taken in 64 bits and clamped so that it cannot wrap in the 32-bit field.
    const int64_t load = lamp ? static_cast<int64_t>(Lamps(lamp).Wattage) * type.NumLamps : 0;
    unit.Load = static_cast<int32_t>(std::clamp<int64_t>(load, INT32_MIN, INT32_MAX));
}

void ApplyPlace(const InstrumentAttrForm& form, Instrument& unit) {
    const bool metric = MeasureSystem == 2;
    // Texts as they read for the unit without its holder, built from a copy so the record keeps
    // its HolderNumber. The boxes are compared with these to find what the user changed.
    const instrumentattr::PositionTexts shown = instrumentattr::PositionTextsOf([&] {
        Instrument bare = unit;
        bare.HolderNumber = 0;
        return bare;
    }());
    // Texts as they read for the unit on its holder. If they cannot be made, hung stays equal to
    // shown and the trim test below has just one text to compare with.
    instrumentattr::PositionTexts hung = shown;
    ResumeNextStep([&] { hung = instrumentattr::PositionTextsOf(unit); });
    // Heights are stored in feet: "2" typed in the metric system becomes 6.5616.
    if (form.FocusHeight != shown.focusHeight)
        unit.FocusZ = static_cast<float>(vb::Val(form.FocusHeight) * (metric ? 3.2808 : 1.0));
    // The box may have been filled with either trim text, so only a text that matches neither is
    // taken as typed.
    if (form.PositionTrim != hung.trim && form.PositionTrim != shown.trim)
        unit.Trim = static_cast<float>(vb::Val(form.PositionTrim) * (metric ? 3.2808 : 1.0));
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const double mult = UnitsPerFoot;
    // The deltas stay 0 for an untouched box and for a text that is no number, so that axis does
    // not move.
    float dX = 0, dY = 0;
    if (form.PosX != shown.posX)
        Step([&] {
            // The typed distance is measured from the sheet's origin. With 24 units per foot,
            // MeasX 100 and unit.X 300, typing 10 feet gives 10 * 24 + 100 - 300 = 40 units to
            // move.
            dX = static_cast<float>(vb::CDbl(form.PosX) * (metric ? 3.28083 : 1.0) * mult +
                                    sheet.MeasX - unit.X);
        });
    if (form.PosY != shown.posY)
        Step([&] {
            dY = static_cast<float>(vb::CDbl(form.PosY) * (metric ? 3.28083 : 1.0) * mult +
                                    sheet.MeasY - unit.Y);
        });
    if (dX != 0 || dY != 0) {
        // A focus point lying exactly on the unit travels with it; any other focus point stays
        // where it is. The test has to come before unit.X and unit.Y change.
        if (unit.X == unit.FocusX && unit.Y == unit.FocusY) {
            unit.FocusX += dX;
            unit.FocusY += dY;
        }
        unit.X += dX;
        unit.Y += dY;
    }
    // A unit on a holder does not take its location text from the box.
    if (unit.HolderNumber == 0 && form.PositionLocation != shown.location)
        unit.Position = vb::Trim(form.PositionLocation);
}

}  // namespace

void ApplyInstrumentAttributeForm(const InstrumentAttrForm& form, int32_t index, int16_t type) {
    // Checked before the gel table is touched, so an index out of range changes nothing at all.
    if (!Instruments.InRange(index)) return;
    // Aliases the window offered for gels without one become theirs now.
    for (const auto& [row, alias] : form.PendingGelAliases)
        if (Gels.InRange(row) && Gels(row).Alias.empty()) Gels(row).Alias = alias;

    Instrument& unit = Instruments(index);
    // The changed accessory list goes to the type the record still holds, which is why this runs
    // before unit.Type is replaced.
    if (form.PendingTypeAccessories) {
        const int16_t own = static_cast<int16_t>(unit.Type.ToLong());
        if (instrumentattr::TypeExists(own))
            FixtureTypes(own).Accessories = *form.PendingTypeAccessories;
    }
    // Taken before the new type is stored; afterwards the two would always be equal and ApplyLamp
    // would miss the change.
    const bool typeChanged = type != static_cast<int16_t>(unit.Type.ToLong());
    // 1. Identity.
    unit.Number = form.InstrumentNumber;
    if (typeChanged) unit.Type = VariantValue(static_cast<int32_t>(type));
    // InstLayer counts from 0 and Layer from 1, so layer 3 is entry 2. A layer outside 1 to 250
    // shows as entry 0 and is kept unless another entry is picked.
    if (form.InstLayer != (unit.Layer >= 1 && unit.Layer <= 250 ? unit.Layer - 1 : 0))
        unit.Layer = static_cast<int16_t>(form.InstLayer + 1);
    unit.ObjectColor = form.ColorBox;
    if (form.ColorBy != (unit.ObjectColorBy != 0 ? 1 : 0))
        unit.ObjectColorBy = form.ColorBy == 1 ? 1 : 0;
    // 2. Accessories: kept when the list shows the same ticks as it opened with.
    const std::string ticked = TickedCodes(form, TickedNow, unit.Accessory);
    // The codes as they were, needed further down to tell that a scroller was removed.
    const std::string before = unit.Accessory;
    // Comparing ticks instead of texts keeps the stored order, and any code the list does not
    // show, when no tick changed.
    if (ticked != TickedCodes(form, TickedInRecord, unit.Accessory)) unit.Accessory = ticked;
    const bool scroller = unit.Accessory.find('N') != std::string::npos;
    // 3. to 8. Patch, colours and gobos by the chosen type.
    Step([&] {
        // TypeOf raises error 9 for an unknown type. The whole step is then skipped, so patch,
        // colours, gobos and lamp stay as they were while the later parts still run.
        const FixtureType& t = instrumentattr::TypeOf(type);
        const bool wasConventional = unit.Automated == 0;
        // Both old values are read before unit.Automated is overwritten; they decide the patch
        // clearing, the DMX reset and the gobo recount.
        const int16_t automatedBefore = unit.Automated;
        if (t.Moveable != 0) {
            unit.Automated = t.Moveable;
            ApplyPatchMoving(form, unit, wasConventional);
            ApplyAccessoryPatch(form, unit);
            // Of the automated kinds only 3 has circuit colours. The inner Step keeps a failure
            // here from skipping the gobos and the lamp.
            if (t.Moveable == 3) Step([&] { ApplyGels(form, unit, t.NumCircuits); });
        } else {
            unit.Automated = 0;
            ApplyPatchConventional(form, unit, t.NumCircuits);
            ApplyAccessoryPatch(form, unit);
            if (scroller) {
                unit.LegacyColor.clear();
                for (int k = 1; k <= kInstrumentCircuits; ++k) unit.GelNumber(k).clear();
            } else {
                ApplyGels(form, unit, t.NumCircuits);
                // The scroller's patch goes with the scroller (and a moving head's address
                // with the moving head).
                if (before.find('N') != std::string::npos || automatedBefore != 0) {
                    unit.UnitAssign = 0;
                    unit.DMXAssign = 0;
                    unit.ScrollerChannel = 0;
                }
            }
            unit.FrameSize = form.FrameSize;
        }
        // Needs the new unit.Automated, because the gobo count is chosen by it.
        ApplyGobos(form, unit, automatedBefore != unit.Automated);
        ApplyLamp(form, unit, t, typeChanged);
    });
    if (PropertiesBarShown()) {
        int32_t total = 0;
        ShowPageWattage(total, -1);
    }
    // 11. Display switches, notes and heights.
    unit.UseGraphic = form.GraphicChoice;
    unit.Note = form.InstrumentNote;
    unit.FocusNote = form.FocusNote;
    // A stored value outside 0 to 5 shows as 0. A record holding 9 therefore keeps 9 until the
    // user picks something other than 0; the beam orientation follows the same rule with 0 to 4.
    if (form.FocusOption != (unit.FocusEdge >= 0 && unit.FocusEdge <= 5 ? unit.FocusEdge : 0))
        unit.FocusEdge = form.FocusOption;
    // An empty status reads as "Not Focused" in the box, so leaving that choice alone keeps the
    // record empty.
    if (form.FocusStatus !=
        (unit.FocusStatus.empty() ? std::string("Not Focused") : unit.FocusStatus))
        unit.FocusStatus = form.FocusStatus;
    if (form.BeamOrientation != (unit.FocusBeam >= 0 && unit.FocusBeam <= 4 ? unit.FocusBeam : 0))
        unit.FocusBeam = form.BeamOrientation;
    if (form.HangStatus != (unit.HangStatus != 0)) unit.HangStatus = form.HangStatus ? -1 : 0;
    // Records may hold -1 or 1 for a switched-on view. The absolute value makes both match a box
    // value of 1, so an untouched box does not rewrite the sign.
    if (form.ViewXSec != std::abs(unit.ViewXSection)) unit.ViewXSection = form.ViewXSec;
    if (form.ViewFrontView != std::abs(unit.ViewFront)) unit.ViewFront = form.ViewFrontView;
    unit.Overhang = form.OverHang;
    // 12. and 13. Heights, plan place and location text.
    Step([&] { ApplyPlace(form, unit); });
}

InstrumentOkColours InstrumentAttrColours(int32_t index) {
    // White turns black last, after the hang view's colour, so that no unit is drawn white on
    // the white plan.
    constexpr uint32_t kWhite = 0xFFFFFF;
    uint32_t plan = InstrumentPlanColour(index);
    if (plan == kWhite) plan = 0;
    return {plan, InstrumentFirstGelValue(index)};
}

// Checks the typed places before OK and changes nothing. It returns the first refusal, or an empty
// text when there is none. Its tests for a touched box and its conversions mirror ApplyPlace and
// ApplyPatchMoving, so a change there has to be made here too.
std::string InstrumentPlaceRefusal(const InstrumentAttrForm& form) {
    if (!Instruments.InRange(form.Instrument)) return {};
    Instrument bare = Instruments(form.Instrument);
    bare.HolderNumber = 0;
    instrumentattr::PositionTexts shown;
    ResumeNextStep([&] { shown = instrumentattr::PositionTextsOf(bare); });
    const double factor = (MeasureSystem == 2 ? 3.28083 : 1.0) * UnitsPerFoot;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const auto check = [&](const char* box, const std::string& typed, const std::string& was,
                           float origin) {
        // An untouched box is not checked, so a record whose old place would be refused can still
        // be edited elsewhere.
        if (typed == was) return std::string();
        double d = 0;
        bool read = false;
        ResumeNextStep([&] {
            d = vb::CDbl(typed);
            read = true;
        });
        // What is checked is the resulting plan coordinate, not the typed distance: 10 feet at 24
        // units per foot from an origin of 100 is checked as 340. A text that is no number passes,
        // since ApplyPlace then leaves the coordinate alone.
        return read ? GeometryNumberRefusal(box, d * factor + origin) : std::string();
    };
    std::string refusal = check("Location X", form.PosX, shown.posX, sheet.MeasX);
    if (refusal.empty()) refusal = check("Location Y", form.PosY, shown.posY, sheet.MeasY);
    // The heights, in feet (typed in metres in the metric system), where OK would take them.
    instrumentattr::PositionTexts hung = shown;
    ResumeNextStep([&] { hung = instrumentattr::PositionTextsOf(Instruments(form.Instrument)); });
    // Heights are checked in inches although the record keeps feet: 2 metres is 6.5616 feet,
    // checked as about 78.74.
    const double inches = (MeasureSystem == 2 ? 3.2808 : 1.0) * 12.0;
    if (refusal.empty() && form.PositionTrim != hung.trim && form.PositionTrim != shown.trim)
        refusal = GeometryNumberRefusal("Trim Height", vb::Val(form.PositionTrim) * inches);
    if (refusal.empty() && form.FocusHeight != shown.focusHeight)
        refusal = GeometryNumberRefusal("Focus Height", vb::Val(form.FocusHeight) * inches);
    // A moving unit's pitch, which the design keeps as a number like its places.
    if (refusal.empty() && form.OrientAngle[1] != vb::CStr(Instruments(form.Instrument).Pitch))
        refusal = AngleRefusal("Pitch", vb::Val(form.OrientAngle[1]));
    return refusal;
}

// Runs in a fixed order: erase with the old record, write the form, run the resets, then work out
// colours and draw with the new record.
void OKInstrumentAttr(const InstrumentAttrForm& form) {
    const int32_t i = form.Instrument;
    if (!Instruments.InRange(i)) return;
    ShownChange show;
    // The beam is taken off while the record still describes the beam on screen; it is put back
    // near the end from the new values.
    if (Instruments(i).BeamOn == -1) show([&] { PlanShowBeam(i, 0); });
    // Erasing redraws the unit with the erase pen, so it has to happen before the write. Once the
    // place or symbol has changed, the old drawing would no longer be covered.
    show([&] {
        SetErasePen();
        ShowInstrument(i);
        ShowHolderOfErasedUnit(i);
    });
    // Remembered because the write replaces it, and a change of symbol choice calls for an
    // attribute reset just as form.ResetAttr does.
    const int16_t usedGraphic = Instruments(i).UseGraphic;
    ApplyInstrumentAttributeForm(form, i, form.FixtureTypeIndex);
    CurrentFixtureType = form.FixtureTypeIndex;
    if (usedGraphic != form.GraphicChoice || form.ResetAttr)
        show([&] { ResetInstrumentAttributes(i); });
    if (form.ResetFocus) show([&] { ResetFocusPoint(i); });
    // Worked out after the write and the resets, so that plan and 3D both get the colours of the
    // finished record.
    const InstrumentOkColours colours = InstrumentAttrColours(i);
    show([&] {
        SetPlanPen(colours.plan);
        ShowInstrument(i);
    });
    show([&] { RedrawPlot(0, DisplayViewChecked(1), DisplayViewChecked(2), 0); });
    if (Instruments(i).BeamOn == -1) show([&] { PlanShowBeam(i, -1); });
    if (ThreeDShown()) show([&] { Refresh3DFixture(i, colours.plan, colours.gel); });
    show([] { UpdateHighestDmxChannel(); });
    show([] { RebuildPatchLookup(); });
    if (EditTool == kToolAttributes && DrawTool == 0 && PropertiesBarShown())
        show([&] {
            // Read back from the record, which holds the newly chosen type by now.
            const int16_t t = static_cast<int16_t>(Instruments(i).Type.ToLong());
            if (instrumentattr::TypeExists(t)) UpdateFixtureTypeNode(FixtureTypes(t).Model);
        });
}
