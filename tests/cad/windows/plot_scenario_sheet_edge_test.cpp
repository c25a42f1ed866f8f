// Items that lie across the edge of the sheet (x = 816 on the plan, the sheet's right side) are
// deleted, moved, copied and stretched with the pointer: after each edit the plan shows exactly
// what a fresh redraw of the design shows, on the sheet, on its edge and beyond it. An edit
// erases the item in the plan's background colour, which would paint white over the grey
// beyond the paper, over the paper's edge and over the title block where the item crossed them.
#include <QAction>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "plot_scenario_design.h"
#include "testing/test_images.h"

namespace {

using plotscenario::ScenarioTest;

class SheetEdgeTest : public ScenarioTest {
  public:
    // The draws of the table below click as the designer does.
    using ScenarioTest::MoveAndClick;
    using ScenarioTest::RightClickAt;
};

// An item kind: how the designer draws it across the edge, and where it is picked (a point on
// it, and the end the Stretch tool takes). A unit's or a graphic symbol's first label stands at
// its middle, and the Move tool takes a label before the item under it: these are picked on
// their bodies beside the labels. `place` is the item's own place, which the Move tool puts at
// the click that ends the move, for the kinds placed by one point.
struct Kind {
    const char* name;
    std::function<void(SheetEdgeTest&, frmCAD&)> draw;
    float pickX, pickY;
    bool stretches;
    std::function<std::pair<float, float>()> place = {};
};

// The place of the last record of a table.
template <typename Table>
std::pair<float, float> LastPlace(const Table& table) {
    if (!table.IsCreated() || table.UBound() < 1) return {0, 0};
    return {table(table.UBound()).X, table(table.UBound()).Y};
}

enum class Edit { Delete, Move, Copy, Stretch };

const char* Name(Edit e) {
    switch (e) {
        case Edit::Delete:
            return "delete";
        case Edit::Move:
            return "move";
        case Edit::Copy:
            return "copy";
        case Edit::Stretch:
            return "stretch";
    }
    return "";
}

// The live records of the plan's tables, to see that an edit did what it says.
int LiveItems() {
    int n = 0;
    auto count = [&n](const auto& table) {
        if (!table.IsCreated()) return;
        for (int32_t i = 1; i <= table.UBound(); ++i) n += table(i).Flag == 0 ? 1 : 0;
    };
    count(LightingPositions);
    count(Instruments);
    count(LineItems);
    count(TextItems);
    count(Distros);
    count(SymbolPlacements);
    count(GripItems);
    count(Rulers);
    count(Cables);
    return n;
}

TEST_F(SheetEdgeTest, EditsAcrossTheSheetEdgeLeaveNoMarks) {
    const Kind kinds[] = {
        {"pipe",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuStylePositions_Click(kRigPipe);
             t.MoveAndClick(816, 300);
         },
         900, 300, false},
        {"unit",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuStylePositions_Click(kRigPipe);
             t.MoveAndClick(816, 300);
             cad.mnuDrawTool_Click(-1000);
             t.MoveAndClick(816, 300);
         },
         812.5, 300.5, false, [] { return LastPlace(Instruments); }},
        {"line",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawLine);
             t.MoveAndClick(760, 480);
             t.MoveAndClick(880, 480);
             t.RightClickAt(880, 480);
         },
         880, 480, true},
        {"text",
         [](SheetEdgeTest& t, frmCAD& cad) {
             ScriptedUi ui;
             ui.AnswerInputBox("STAGE RIGHT");
             cad.mnuDrawTool_Click(kDrawText);
             t.MoveAndClick(800, 560);
         },
         804, 560, false, [] { return LastPlace(TextItems); }},
        {"distro",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawDistro);
             t.MoveAndClick(816, 380);
         },
         816, 380, false, [] { return LastPlace(Distros); }},
        {"symbol",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawSymbol);
             t.MoveAndClick(816, 430);
         },
         812.5, 431.5, false, [] { return LastPlace(SymbolPlacements); }},
        {"grip",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawGrip);
             CurrentPositionType = kRigGrip;
             t.MoveAndClick(816, 250);
         },
         816, 250, false, [] { return LastPlace(GripItems); }},
        {"rectangle",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawRectangle);
             t.MoveAndClick(780, 150);
             t.MoveAndClick(860, 190);
         },
         780, 170, false},
        {"circle",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawCircle);
             t.MoveAndClick(816, 90);
             t.MoveAndClick(840, 90);
         },
         840, 90, false},
        {"ruler",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawRuler);
             t.MoveAndClick(790, 620);
         },
         790, 620, false, [] { return LastPlace(Rulers); }},
        {"cable",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawDistro);
             t.MoveAndClick(760, 330);
             t.MoveAndClick(760, 440);
             cad.mnuDrawTool_Click(kDrawCable);
             t.MoveAndClick(760, 330);
             t.MoveAndClick(900, 385);  // a bend beyond the edge
             t.MoveAndClick(760, 440);
         },
         900, 385, true},
        // Across the title block's edge, inside the sheet.
        {"line over the title block",
         [](SheetEdgeTest& t, frmCAD& cad) {
             cad.mnuDrawTool_Click(kDrawLine);
             t.MoveAndClick(560, 630);
             t.MoveAndClick(660, 630);
             t.RightClickAt(660, 630);
         },
         660, 630, true},
    };
    const Edit edits[] = {Edit::Delete, Edit::Move, Edit::Copy, Edit::Stretch};
    int edited = 0;
    for (const Kind& k : kinds) {
        for (const Edit e : edits) {
            if (e == Edit::Stretch && !k.stretches) continue;
            // (The copy tool copies no cable: a cable runs between the things it joins.)
            if (e == Edit::Copy && std::string(k.name) == "cable") continue;
            const std::string name = std::string(k.name) + " " + Name(e);
            SCOPED_TRACE(name);
            // A fresh design of the item alone, the sheet's outline shown.
            DesignModified = 0;
            cadwindowtest::StartUpState();
            FileDirectory = folder.string();
            frmCAD* cad = LoadScenario();
            ASSERT_NE(cad, nullptr);
            if (QAction* outline = cad->Item("M_ShowSheet"); !outline->isChecked())
                outline->trigger();
            k.draw(*this, *cad);
            cad->RedrawViews();
            ASSERT_EQ(StrayPixels(*cad, "sheet_edge_drawn"), 0);
            const int before = LiveItems();
            DesignModified = 0;
            switch (e) {
                case Edit::Delete:
                    cad->EditTool_Click(1);
                    MoveAndClick(k.pickX, k.pickY);
                    break;
                case Edit::Move:
                case Edit::Copy:
                case Edit::Stretch:
                    cad->EditTool_Click(e == Edit::Move ? 2 : e == Edit::Copy ? 5 : 4);
                    MoveAndClick(k.pickX, k.pickY);
                    MoveTo(k.pickX - 30, k.pickY + 40, 4);
                    ClickAt(k.pickX - 30, k.pickY + 40);
                    break;
            }
            EXPECT_EQ(ToolStep, 0);
            EXPECT_EQ(DesignModified, -1) << "the edit was made";
            if (e == Edit::Delete) {
                EXPECT_LT(LiveItems(), before);
            }
            if (e == Edit::Copy) {
                EXPECT_GT(LiveItems(), before);
            }
            if (e == Edit::Move && k.place) {
                // The item itself went with the pointer, not a label of it.
                const auto [x, y] = k.place();
                EXPECT_NEAR(x, k.pickX - 30, 1.5);
                EXPECT_NEAR(y, k.pickY + 40, 1.5);
            }
            std::string picture = "sheet_edge_" + std::string(k.name) + "_" + Name(e);
            std::replace(picture.begin(), picture.end(), ' ', '_');
            EXPECT_EQ(StrayPixels(*cad, picture), 0) << "marks left by the " << Name(e);
            SaveTestImage(cad->PlotPicture->surface().Image(), picture);
            ++edited;
        }
    }
    EXPECT_EQ(edited, 38);
}

}  // namespace
