// Sections of the design file that carry the rigging and the power items:
// LightingPositions, PositionTypes, Circuits (read only) and DistroSymbols.
#include <algorithm>
#include <string>

#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "storage/itemgeometry.h"
#include "storage/plotsections.h"
#include "storage/sections_items_common.h"

namespace {

// The defaults of rigging kind `kind` read from a file become the places and sizes of the kind's
// next positions: one beyond the drawing takes the kind's built-in value and is named as damage of
// the file, as a position of the drawing holding it would be left out.
void KeepPositionTypeWithinTheDrawing(PositionType& type, const PositionType& builtIn,
                                      int32_t kind) {
    // The length and trims are in feet; a boom's height too, any other kind's in inches.
    const double heightInches = kind == kRigBoom ? 12.0 : 1.0;
    const struct {
        float PositionType::*field;
        const char* name;
        double inches;
    } numbers[] = {
        {&PositionType::Length, "length", 12.0},    {&PositionType::TrimL, "left trim", 12.0},
        {&PositionType::TrimR, "right trim", 12.0}, {&PositionType::Height, "height", heightInches},
        {&PositionType::Spaceing, "spacing", 1.0},
    };
    for (const auto& n : numbers) {
        const std::string refusal = GeometryNumberRefusal(
            "The " + std::string(n.name) + " of the next " +
                (builtIn.Name.empty() ? "position" : builtIn.Name) + " positions",
            double{type.*n.field} * n.inches);
        if (refusal.empty()) continue;
        type.*n.field = builtIn.*n.field;
        NoteFileDamage(refusal + " It takes its built-in value.");
    }
}

void WritePositions(const KeyPass& pass) {
    const int32_t last = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
    // While the design holds instruments, every position keeps its index,
    // deleted ones included, since instruments refer to their position by it.
    if (CountLiveRecords(Instruments) > 0) {
        items_io::WriteCount(pass, "LightingPositions", "NumberOfPositions", last);
        for (int32_t i = 1; i <= last; ++i) {
            StatusItem = i;
            TransferRecord(LightingPositions(i), items_io::ItemSection("LightingPosition", i),
                           kLightingPositionKeys, items_io::ItemPass(pass, i, 0));
        }
        return;
    }
    const items_io::RenumberedSection<LightingPosition> section{
        LightingPositions,
        "LightingPositions",
        "NumberOfPositions",
        "LightingPosition",
        "lighting positions",
        kLightingPositionKeys,
        [](const LightingPosition& p, int32_t drawings) {
            return items_io::OnDrawingInUse(p.Page, drawings);
        },
    };
    section.Write(pass);
}

}  // namespace

void PlotFileIO_LightingPositions(const KeyPass& pass) {
    if (pass.Writing()) {
        WritePositions(pass);
        return;
    }
    int32_t count = 0;
    if (items_io::ReadCount(pass, "LightingPositions", "NumberOfPositions", "lighting positions",
                            true, count) != items_io::CountRead::Found)
        return;
    LightingPositions.ReDim(0, count);
    for (int32_t i = 1; i <= count; ++i) {
        StatusItem = i;
        TransferRecord(LightingPositions(i), items_io::ItemSection("LightingPosition", i),
                       kLightingPositionKeys, items_io::ItemPass(pass, i, i));
        // Left out as a deleted position, which keeps its index: the instruments hung on it are
        // taken off it when the design is opened (RepairOpenedInstruments).
        LeaveOutItemOutsideTheDrawing(LightingPositions(i), "lighting position", i);
    }
}

void PlotFileIO_PositionTypes(const KeyPass& pass) {
    if (pass.Writing()) {
        const int32_t last =
            PlotTables().PositionTypes.IsCreated() ? PlotTables().PositionTypes.UBound() : 0;
        items_io::WriteCount(pass, "PositionTypes", "NumberOfTypes", last);
        for (int32_t row = 1; row <= last; ++row) {
            StatusItem = row;
            TransferRecord(PlotTables().PositionTypes(row),
                           items_io::ItemSection("PositionType", row), kPositionTypeKeys,
                           items_io::ItemPass(pass, row, row));
        }
        return;
    }
    // Rows the file does not hold take their built-in values, never those of
    // the design open before.
    RunKeyStep(pass, [] { InitLightingPositionTypes(); });
    int32_t count = 0;
    items_io::ReadCount(pass, "PositionTypes", "NumberOfTypes", "position types", true, count);
    const int32_t last = std::min(
        count, PlotTables().PositionTypes.IsCreated() ? PlotTables().PositionTypes.UBound() : 0);
    for (int32_t row = 1; row <= last; ++row) {
        StatusItem = row;
        PositionType& type = PlotTables().PositionTypes(row);
        const PositionType builtIn = type;
        TransferRecord(type, items_io::ItemSection("PositionType", row), kPositionTypeKeys,
                       items_io::ItemPass(pass, row, row));
        KeepPositionTypeWithinTheDrawing(type, builtIn, row);
    }
}

void PlotFileIO_Circuits(const KeyPass& pass) {
    // Circuit symbols are only read (older designs); the read ones become
    // distros once the design is open.
    if (pass.Writing()) return;
    RunKeyStep(pass, [&] {
        int32_t n = 0;
        CircuitCount = TransferInt(pass, "Circuits", "NumberOfSymbols", n) ? n : 0;
    });
    int32_t count = 0;
    RunKeyStep(
        pass,
        [&] {
            int32_t stored = 0;
            if (TransferInt(pass, "Circuits", "NumberOfCircuits", stored))
                count = CheckedPatchRowCount(PatchTable::Circuits, stored);
        },
        "Circuits", "NumberOfCircuits");
    Circuits.ReDim(0, count);
    for (int32_t i = 1; i <= count; ++i) {
        StatusItem = i;
        TransferRecord(Circuits(i), items_io::ItemSection("Circuit", i), kCircuitKeys,
                       items_io::ItemPass(pass, i, i));
    }
}

void PlotFileIO_Distros(const KeyPass& pass) {
    if (pass.Writing()) {
        // Live items keep their table index as section number; the count is
        // the last index, so deleted items leave sections out.
        const int32_t drawings = items_io::DrawingsInUse();
        const int32_t last = Distros.IsCreated() ? Distros.UBound() : 0;
        items_io::WriteCount(pass, "DistroSymbols", "Number", last);
        for (int32_t i = 1; i <= last; ++i) {
            Distro& d = Distros(i);
            if (d.Flag != 0) continue;
            StatusItem = i;
            const std::string section = items_io::ItemSection("Distro", i);
            const KeyPass itemPass = items_io::ItemPass(pass, i, i);
            if (d.Page <= drawings) {
                TransferRecord(d, section, kDistroKeys, itemPass);
                continue;
            }
            // Beyond the drawings in use: stored as deleted, kept in the design.
            Distro copy = d;
            copy.Flag = -1;
            TransferRecord(copy, section, kDistroKeys, itemPass);
        }
        return;
    }
    int32_t count = 0;
    if (items_io::ReadCount(pass, "DistroSymbols", "Number", "distros", false, count) !=
        items_io::CountRead::Found) {
        Distros.ReDim(0, 0);
        return;
    }
    Distros.ReDim(0, count);
    for (int32_t i = 1; i <= count; ++i) {
        Distro& d = Distros(i);
        StatusItem = i;
        const std::string section = items_io::ItemSection("Distro", i);
        // An index left out by a deleted item has neither "Number" nor
        // "Flag": it reads as the deleted item it was.
        bool present = false;
        RunKeyStep(pass, [&] {
            int32_t flag = 0;
            std::string number;
            present = TransferInt(pass, section, "Flag", flag) ||
                      TransferText(pass, section, "Number", number);
        });
        if (!present) {
            d.Flag = -1;
            continue;
        }
        TransferRecord(d, section, kDistroKeys, items_io::ItemPass(pass, i, i));
    }
}
