/*
 * Gives each test a fresh program state with a recording picture and one-element tables for
 * symbols, instruments, placements, positions and grips. A test fills slots of symbol 1, calls a
 * drawing routine on the picture and reads the records back by kind. The tables are globals, so
 * nothing set in one test lasts into the next only because the setup resets them first.
 */
#pragma once
// A plan picture that records what is drawn, one world unit to a pixel, and a test symbol
// (library element 1) whose slots each test fills.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/symbol_primitives.h"
#include "shell/programstate.h"

namespace symtest {

inline constexpr uint32_t kRed = 0x0000FF;
inline constexpr uint32_t kWhite = 0xFFFFFF;

class SymbolFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        DrawingSheets(1).ZoomLevel = 5;
        pic.SetBackColor(kWhite);
        // The scale matches the 800 by 600 pixels of the picture, so expected world and device
        // coordinates are the same numbers.
        pic.SetScaleLeft(0);
        pic.SetScaleTop(0);
        pic.SetScaleWidth(800);
        pic.SetScaleHeight(600);
        pic.SetForeColor(kRed);
        pic.SetFillColor(kRed);
        pic.ClearRecords();
        // Preserving the array keeps element 0, the built-in symbol that an index past the end
        // falls back to.
        SymbolLibrary.ReDimPreserve(1);
        SymbolLibrary(1) = SymbolDefinition{};
        SymbolLibrary(1).Name = "Test";
        Instruments.ReDim(0, 1);
        SymbolPlacements.ReDim(0, 1);
        SymbolPlacements(1).Page = 1;
        LightingPositions.ReDim(0, 1);
        GripItems.ReDim(0, 1);
    }

    static SymbolPrimitive& Slot(int i) { return SymbolLibrary(1).Lines(i); }
    static SymbolPrimitive& AddLine(int i, float x1, float y1, float x2, float y2) {
        return DrawnPrimitive(SymbolLibrary(1), i, kSymbolLine, x1, y1, x2, y2);
    }

    // The result is a copy in drawing order, so it stays valid after ClearRecords.
    std::vector<SurfaceRecord> Of(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }

    RecordingSurface pic{800, 600};
};

}  // namespace symtest
