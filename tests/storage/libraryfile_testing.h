/*
 * Gives each test program state reset before and after it, no injected save fault and a folder of
 * its own, along with builders whose values follow from a seed. FullLibrarySymbol fills its six
 * line slots through FullSlot, while AddPoints appends to the global table SymbolPolylinePoints,
 * which PointsOf and OrphanPoints read back. Slots and points are tied only by equal lineID text,
 * so points meant for a polyline slot must be added under the lineID that FullSlot gave it.
 */
#pragma once
// Shared set-up of the library file tests: fresh program state, a scripted
// user interface, a temporary folder, and full records to store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace libfiles_test {

namespace fs = std::filesystem;

class LibraryFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // A save fault outlives the test that set it, so it is cleared here as well as in
        // TearDown; otherwise one test's fault could fail the saves of the next.
        keyedstore::SetSaveFaultForTesting(nullptr);
        // If the folder can't be made, the fatal failure ends SetUp with dir_ still empty; gtest
        // then skips the test body but still runs TearDown.
        ASSERT_TRUE(folder_.Make("darvello-libfiles"));
        dir_ = folder_.Path();
    }
    void TearDown() override {
        keyedstore::SetSaveFaultForTesting(nullptr);
        ResetProgramState();
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    // A file that can't be opened gives the same empty text as an empty file, so a test that must
    // tell them apart has to check existence itself. Appending by count keeps zero bytes in the
    // text.
    static std::string FileText(const std::string& path) {
        std::string text;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

    ScriptedUi ui_;
    TempFolder folder_;  // removed after TearDown
    fs::path dir_;
};

// A primitive slot with every stored field set for its type.
inline SymbolPrimitive FullSlot(int16_t type, int seed, int16_t layer = 0) {
    SymbolPrimitive p;
    // Only a polyline gets a lineID of its own: seed 56 gives "LINE-56", every other type "0". Two
    // polylines built from one seed would therefore share their points.
    p.lineID = type == kSymbolPolyline ? "LINE-" + std::to_string(seed) : "0";
    p.DrawID = static_cast<int16_t>(seed);
    p.Type = type;
    p.Flag = -1;
    p.Attr = static_cast<int16_t>(seed % 40);
    p.Layer = layer;
    p.Simplified = static_cast<int16_t>(seed % 2);
    // An eighth is exact in binary, so small seeds give coordinates without rounding: seed 3 makes
    // f 3.125, EndX 6.25 and EndY -9.375.
    const float f = static_cast<float>(seed) + 0.125f;
    p.StartX = f;
    p.StartY = -f;
    p.EndX = f * 2;
    p.EndY = -f * 3;
    // Fields that belong to some types only are set just for those; in the other slots they stay
    // as a new SymbolPrimitive has them.
    if (type == kSymbolArc) {
        p.CenterX = f / 2;
        p.CenterY = -f / 4;
        p.AngleStart = 0.3f;
        p.AngleEnd = 2.7f;
    }
    if (type == kSymbolCircle || type == kSymbolEllipse || type == kSymbolArc) p.Radius = 1.5f + f;
    if (type == kSymbolEllipse) p.Aspect = 0.6f;
    if (type == kSymbolPolyline) p.Closed = 1;
    p.Thickness = static_cast<int16_t>(1 + seed % 5);
    p.LineStyle = static_cast<int16_t>(seed % 4);
    p.FillPat = static_cast<int16_t>(seed % 7);
    p.ObjectColor = 0x00102030u + static_cast<uint32_t>(seed);
    return p;
}

// A symbol with one slot of each element type (slot order already the
// drawing order), its ten text slots filled.
inline SymbolDefinition FullLibrarySymbol(const std::string& name, int seed,
                                          const std::string& manuf = "Maker") {
    SymbolDefinition s;
    s.Name = name;
    s.refID = 100 + seed;
    s.Class = 0;
    s.Lib = "LIB";
    s.Manuf = manuf;
    s.Notes = "notes " + name;
    s.Description = "description " + name;
    s.MinX = -4.5f;
    s.MinY = -6.25f;
    s.MinZ = -1.0f;
    s.MaxX = 4.5f;
    s.MaxY = 2.75f;
    s.MaxZ = 3.0f;
    s.Terms = 2;
    const int16_t types[] = {17, 11, 10, 9, 8, 7};
    // The array counts from 0, the slots from 1. Seed 5 gives the slots seeds 51 to 56, so symbols
    // with different seeds never share a slot seed, nor a polyline lineID.
    for (int k = 1; k <= 6; ++k) s.Lines(k) = FullSlot(types[k - 1], seed * 10 + k);
    // Values vary with the slot number so that swapped slots show: slot 4 gets Flag 0, X 2, Y -1,
    // Justify 1 and FontSize 11.5.
    for (int t = 1; t <= 10; ++t) {
        SymbolTextSlot& ts = s.Texts(t);
        ts.Flag = static_cast<int16_t>(t % 2);
        ts.X = 0.5f * t;
        ts.Y = -0.25f * t;
        ts.String = "LABEL" + std::to_string(t);
        ts.Justify = static_cast<int16_t>(t % 3);
        ts.FontStyle = "Helvetica";
        ts.FontSize = 7.5f + t;
        ts.FontBold = 1;
        ts.FontItalic = 0;
        ts.FontUnderline = 1;
    }
    return s;
}

// Appends n in-use points of a line to SymbolPolylinePoints.
inline void AddPoints(const std::string& lineID, int n, float offset = 0.0f) {
    // idx starts at 1 on each call, so a second call for the same line repeats the indices. With
    // offset 10, point 2 lies at X 11, Y 7.5.
    for (int i = 1; i <= n; ++i) {
        PolylinePoint p;
        p.lineID = lineID;
        p.idx = i;
        p.X = offset + 0.5f * static_cast<float>(i);
        p.Y = offset - 1.25f * static_cast<float>(i);
        p.Z = 0.1f * static_cast<float>(i);
        // Grow returns the place of the new record, so it has to run before the table is indexed;
        // nesting the calls fixes that order.
        SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = p;
    }
}

// The points of a line in table order, as (idx, X, Y, Z).
struct PointValue {
    int32_t idx;
    float x, y, z;
    // Floats are compared exactly, without tolerance.
    bool operator==(const PointValue&) const = default;
};
inline std::vector<PointValue> PointsOf(const std::string& lineID) {
    std::vector<PointValue> out;
    for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i) {
        const PolylinePoint& p = SymbolPolylinePoints(i);
        // Points with a nonzero Flag are left out, and idx is not sorted on, so a changed table
        // order shows in the result.
        if (p.lineID == lineID && p.Flag == 0) out.push_back({p.idx, p.X, p.Y, p.Z});
    }
    return out;
}

// Every point of the table belongs to some slot of SymbolLibrary.
inline int32_t OrphanPoints() {
    int32_t orphans = 0;
    for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i) {
        bool owned = false;
        // Neither the point's Flag nor the slot's type is looked at: a flagged point still counts,
        // and a point under "0" is owned by any slot with that lineID.
        for (const SymbolDefinition& s : SymbolLibrary)
            for (const SymbolPrimitive& p : s.Lines)
                if (p.lineID == SymbolPolylinePoints(i).lineID) owned = true;
        if (!owned) ++orphans;
    }
    return orphans;
}

}  // namespace libfiles_test
