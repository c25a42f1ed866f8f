#pragma once
// A small design for the attribute panel's tests: layer 1 "Stage" in blue, the accessory table,
// a grid whose pictures are recording surfaces, and a row-by-row comparison that names every
// field that differs.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/propertygrid.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/sheets_layers.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace panel_test {

inline constexpr uint32_t kShade = 0x80000003u;
inline constexpr uint32_t kStageBlue = 0xFF0000u;

// What a test expects of one row. Colours of 0 are the grid's own.
struct ExpectedRow {
    std::string text;
    uint32_t back = 0;
    uint32_t fore = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A shaded row.
inline ExpectedRow Shaded(std::string text) {
    return {std::move(text), kShade};
}

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitAccessoryTable();
        Layers.ReDim(0, 250);
        Layers(1).Name = "Stage";
        Layers(1).Color = kStageBlue;
        SymbolLayers.ReDim(0, 7);
        SymbolLayers(2).Name = "Outline";
        CurrentDrawing = 1;
        CurrentLayer = 1;
        EditTool = 0;
        grid.Width = 2655;
        grid.Height = 6000;
        grid.DefaultRowHeight = 300;
        grid.PlanBackColor = 0xFFFFFF;
        grid.NewPicture = [this](int32_t w, int32_t h) {
            auto picture = std::make_unique<RecordingSurface>(w / 15, h / 15);
            pictures.push_back(picture.get());
            return picture;
        };
    }
    void TearDown() override { ResetProgramState(); }

    void Fill() { FillPropertyGrid(grid); }

    std::string Text(int row) const { return grid.Cell(row).Text; }

    // Every row against the expected ones, naming each field that differs.
    void ExpectRows(const std::vector<ExpectedRow>& expected) const {
        ASSERT_EQ(grid.Rows(), static_cast<int32_t>(expected.size())) << Dump();
        for (size_t r = 0; r < expected.size(); ++r) {
            const PropertyGridCell& cell = grid.Cell(static_cast<int32_t>(r));
            const ExpectedRow& e = expected[r];
            std::ostringstream diff;
            if (cell.Text != e.text)
                diff << " text \"" << cell.Text << "\" != \"" << e.text << "\"";
            if (cell.BackColor != e.back)
                diff << std::hex << " back " << cell.BackColor << " != " << e.back;
            if (cell.ForeColor != e.fore)
                diff << std::hex << " fore " << cell.ForeColor << " != " << e.fore;
            if (cell.FontBold != e.bold) diff << " bold " << cell.FontBold;
            if (cell.FontItalic != e.italic) diff << " italic " << cell.FontItalic;
            if (cell.FontUnderline != e.underline) diff << " underline " << cell.FontUnderline;
            EXPECT_TRUE(diff.str().empty()) << "row " << r << ":" << diff.str();
        }
    }

    std::string Dump() const {
        std::ostringstream out;
        for (int32_t r = 0; r < grid.Rows(); ++r) out << r << ": \"" << grid.Cell(r).Text << "\"\n";
        return out.str();
    }

    std::vector<int32_t> Heights() const {
        std::vector<int32_t> heights;
        for (int32_t r = 0; r < grid.Rows(); ++r) heights.push_back(grid.RowHeight(r));
        return heights;
    }

    PropertyGridData grid;
    std::vector<RecordingSurface*> pictures;
    ScriptedUi ui;
};

// Whether a recorded picture drew anything after it was cleared, in the given colour.
inline bool DrewIn(const RecordingSurface& picture, uint32_t colour) {
    for (const SurfaceRecord& record : picture.Records())
        if (record.op != SurfaceOp::Cls && record.colour == colour) return true;
    return false;
}

}  // namespace panel_test
