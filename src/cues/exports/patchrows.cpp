/*
 * Turns instruments and their table entries into the texts and numbers that patch exports print,
 * sorts finished rows and sends a finished text to disk. The readers draw on the shared tables
 * FixtureTypes, Lamps and LightingPositions and on NumDMXBus, and leave them unchanged. For a unit
 * that cannot be exported, ExportFixtureType, ExportCircuitCount and ExportPositionText throw a
 * VbError worded for the user. When that happens inside the build function given to
 * BuildAndWriteExportFile, the error is caught there, shown through ReportPatchExportFailure, and
 * nothing is written.
 */
#include "cues/exports/patchrows.h"

#include <algorithm>
#include <cmath>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/exports/channelorder.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sort_shell.h"
#include "platform/ui/userinterface.h"

void PatchChannelSort(std::vector<PatchExportRow>& rows) {
    // True means a belongs below b; a tie in all three keys gives false. Dimmers are compared as
    // texts, so within one channel "10" comes before "9".
    const auto after = [](const PatchExportRow& a, const PatchExportRow& b) {
        if (const int order = CompareChannelTexts(a.ChannelKey, b.ChannelKey); order != 0)
            return order > 0;
        if (const int order = CompareSortText(a.DimmerText, b.DimmerText); order != 0)
            return order > 0;
        return CompareSortText(a.CircuitText, b.CircuitText) > 0;
    };
    // The Shell sort of the program's tables over records 1 to n (row k - 1 is record k): rows
    // equal in every key end where its passes leave them.
    const auto record = [&](int32_t k) -> PatchExportRow& {
        return rows[static_cast<size_t>(k - 1)];
    };
    // The sort gets the address of this number and the handler prints what it holds; starting at 1
    // gives the message a number even if the sort fails before setting it.
    int32_t pair = 1;
    try {
        ShellSortRecords(record, static_cast<int32_t>(rows.size()), after, &pair);
    } catch (const std::exception& e) {
        // The exception ends here: after the message the caller goes on with the rows in whatever
        // order the interrupted sort left them.
        ReportSortFailure(
            FailureDescription(e),
            {"An error was encountered in the Channel Sort Function.",
             "The attributes of either an instrument or channel are no longer valid.",
             "Try checking instrument # " + std::to_string(pair) + " as it may be either the",
             "source of the problem, or lead to the problem lighting position.",
             "You should also try viewing the Instrument Schedule and proceeding",
             "past the first few errors looking for instruments without either",
             "an instrument type description or a channel # as this will point",
             "more directly to the problem instrument or lighting position."});
    }
}

std::string ExportUnitName(const Instrument& unit) {
    std::string name = "unit " + (vb::Trim(unit.Number).empty() ? "(no number)" : unit.Number);
    std::string position = unit.Position;
    // An unknown holder number falls back to the unit's own position text instead of throwing,
    // because ExportPositionText calls this function while it reports that very case.
    if (unit.HolderNumber != 0 && LightingPositions.InRange(unit.HolderNumber))
        position = LightingPositions(unit.HolderNumber).Name;
    position = vb::Trim(position);
    if (!position.empty()) name += " on " + position;
    return name;
}

// For a Type stored as text index stays 0; for a number the inventory lacks it keeps that number.
// ExportFixtureType turns the returned text into an error, while the USITT export makes a note of
// it and goes on.
std::string ExportFixtureTypeProblem(const Instrument& unit, int32_t& index, int32_t* error) {
    index = 0;
    try {
        index = unit.Type.ToLong();
    } catch (const VbError& e) {
        if (error) *error = e.Number();
        return "its fixture type is stored as the text \"" + unit.Type.ToText() +
               "\", which names no fixture type of the inventory";
    }
    // Set before the range check, so it holds 9 even when the type is found. Callers must go by
    // the returned text, not by this number.
    if (error) *error = VbError::SubscriptOutOfRange().Number();
    if (!FixtureTypes.InRange(index))
        return "its fixture type, number " + std::to_string(index) +
               ", is missing from the inventory, which holds " +
               std::to_string(FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0) +
               " fixture types";
    return {};
}

const FixtureType& ExportFixtureType(const Instrument& unit) {
    int32_t index = 0, error = 0;
    if (const std::string problem = ExportFixtureTypeProblem(unit, index, &error); !problem.empty())
        throw VbError(error,
                      "The export stops at " + ExportUnitName(unit) + ": " + problem +
                          ". Give the unit a fixture type of the inventory, then export again.");
    return FixtureTypes(index);
}

int ExportCircuitCount(const Instrument& unit, const FixtureType& type) {
    // A larger count would lead a caller's loop past the circuits a unit has; a count equal to the
    // limit passes.
    if (type.NumCircuits > kInstrumentCircuits)
        throw VbError(9, "The export stops at " + ExportUnitName(unit) + ": its fixture type \"" +
                             vb::Trim(ExportTypeText(type)) + "\" has " +
                             std::to_string(type.NumCircuits) + " circuits, more than the " +
                             std::to_string(kInstrumentCircuits) +
                             " a unit holds. Give the fixture type at most " +
                             std::to_string(kInstrumentCircuits) + " circuits, then export again.");
    // A negative count becomes 0, so a loop from 1 to the result does not run.
    return std::max<int>(0, type.NumCircuits);
}

std::string ExportTypeText(const FixtureType& type) {
    // Empty parts still leave their blanks, which is why ExportCircuitCount trims the result for
    // its message.
    return vb::Left(type.Manuf + " " + type.TypeMod + " " + type.Model, 32);
}

int32_t ExportWattsPerCircuit(const FixtureType& type) {
    for (int32_t i = 1; i <= Lamps.UBound(); ++i) {
        const LampType& lamp = Lamps(i);
        if (lamp.Code != type.Lamp) continue;
        // The first lamp with the code decides: if it is unusable the result is 0, and later
        // entries with the same code are not tried.
        if (lamp.Wattage < 1 || type.NumLamps < 1 || type.NumCircuits < 1) return 0;
        // Dividing as double keeps fractions: 1 lamp on 2 circuits at 575 W gives 287.5, rounded
        // to 288, where a whole-number division would give 0. Halves round to the even number.
        return static_cast<int32_t>(
            std::nearbyint(static_cast<double>(type.NumLamps) / type.NumCircuits * lamp.Wattage));
    }
    return 0;
}

std::string ExportPositionText(const Instrument& unit) {
    if (unit.HolderNumber == 0) return unit.Position;
    // Holder number 0 means the unit hangs on no listed position; any other number must exist,
    // since a wrong position in the paperwork would go unnoticed.
    if (!LightingPositions.InRange(unit.HolderNumber))
        throw VbError(9, "The export stops at " + ExportUnitName(unit) +
                             ": it hangs on lighting position number " +
                             std::to_string(unit.HolderNumber) +
                             ", which the design does not hold. Hang the unit on a position "
                             "again, then export again.");
    return LightingPositions(unit.HolderNumber).Name;
}

int32_t UniverseStart(std::string_view universe) {
    if (NumDMXBus < 2) return 0;
    const double u = std::nearbyint(vb::Val(universe));
    // Written as a negated test so that a value that is not a number also gives 0, like universe
    // 1, a blank or a negative number.
    if (!(u > 1)) return 0;
    // The cap at 65536 keeps the product within 32 bits: at most 65535 x 512 = 33553920.
    return static_cast<int32_t>(std::min(u, 65536.0) - 1) * 512;
}

std::string PatchedAddressText(int32_t address, std::string_view universe) {
    if (address < 1) return {};
    // Added in 64 bits, so a large address cannot overflow. With two buses, address 10 on universe
    // 3 gives 1024 + 10, "1034".
    return std::to_string(static_cast<int64_t>(UniverseStart(universe)) + address);
}

std::string OneLineField(std::string_view text, std::string_view more) {
    std::string field(text);
    // Replaces byte for byte, so the length stays the same and a CR LF becomes two blanks.
    // Characters in more must be ASCII, or parts of other UTF-8 characters could match.
    for (char& c : field)
        if (c == '\r' || c == '\n' || c == '\t' || more.find(c) != std::string_view::npos) c = ' ';
    return field;
}

bool WriteExportFile(const std::string& path, const std::string& text, std::string& error) {
    return WriteFileAtomically(path, vb::Utf8ToCp1252(text), &error);
}

bool BuildAndWriteExportFile(const std::string& path, std::string_view module,
                             const std::function<std::string()>& build) {
    std::string text;
    try {
        // The whole text exists before the file is touched, so a unit that stops the build cannot
        // leave half a file.
        text = build();
    } catch (const std::exception& error) {
        ReportPatchExportFailure(FailureDescription(error), module, path);
        return false;
    }
    // Declining returns false without a failure message, since the user made that choice.
    if (!ConfirmWindows1252Text(text, "the export file", "consoles and paperwork programs",
                                "Export Patch/Cues"))
        return false;
    std::string reason;
    if (WriteExportFile(path, text, reason)) return true;
    ReportPatchExportFailure(reason, module, path);
    return false;
}

void ReportPatchExportFailure(const std::string& reason, std::string_view module,
                              const std::string& path) {
    MsgBox(reason + NewLineText + "An error was encountered in module:" + std::string(module) +
               "  while saving export file " + path + NewLineText + "File was not saved.",
           vbOKOnly, "Error Encountered");
}
