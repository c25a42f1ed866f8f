// Every click on the attribute panel that changes what the design file keeps marks the design
// changed, and a click that changes nothing there leaves the mark alone: each row of each mode of
// the panel, once with every window and prompt answered with a new value and Yes, once with each
// of them cancelled. The saved file before and after the click tells what changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "attributes/propertygrid.h"
#include "attributes/propertygrid_click.h"
#include "cad/engine/symboleditor.h"
#include "cad/picking/pickstate.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"
#include "storage/plotfile_testing.h"

namespace {

using plotfile_test::ReadBytes;

constexpr int32_t kGroup = 7;

// A user who goes ahead: Yes and OK to every question, a number to every input box, a picture
// to every file dialog; or one who backs out of each of them.
class AnsweringUi : public UserInterface {
  public:
    explicit AnsweringUi(bool goAhead) : goAhead_(goAhead) { previous_ = SetUserInterface(this); }
    ~AnsweringUi() override { SetUserInterface(previous_); }
    AnsweringUi(const AnsweringUi&) = delete;
    AnsweringUi& operator=(const AnsweringUi&) = delete;

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        questions.push_back(request.prompt);
        const int32_t set = request.buttons & 7;
        if (set == vbYesNo || set == vbYesNoCancel) return goAhead_ ? vbYes : vbNo;
        return goAhead_ || set == vbOKOnly ? vbOK : vbCancel;
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override {
        InputBoxAnswer answer;
        answer.text = goAhead_ ? "7" : "";
        answer.cancelled = !goAhead_;
        return answer;
    }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override {
        FileDialogAnswer answer;
        if (goAhead_) answer.path = "/pictures/stage.png";
        return answer;
    }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

    std::vector<std::string> questions;

  private:
    bool goAhead_;
    UserInterface* previous_ = nullptr;
};

// The windows and menus of the panel, each choosing something new, or each cancelled.
PanelEditHooks AnsweringHooks(bool goAhead) {
    PanelEditHooks hooks;
    hooks.PopupMenu = [goAhead](const std::string& menu, int32_t, int32_t) {
        if (!goAhead) return false;
        if (menu == "mnuStyleLayer") CurrentLayer = 2;
        if (menu == "mnuStyleLayerSymbol") CurrentSymbolLayer = 2;
        if (menu == "mnuStyleRuler") DefaultRulerStyle = DefaultRulerStyle == 1 ? 2 : 1;
        return true;
    };
    hooks.ChooseColour = [goAhead](uint32_t& colour, const std::string&) {
        if (goAhead) colour = 0x123456;
        return goAhead;
    };
    hooks.ChooseLabelFont = [goAhead](PanelFontChoice& font) {
        if (goAhead) font.size += 2;
        return goAhead;
    };
    hooks.TextFontCommand = [goAhead] {
        if (goAhead) FONTTEXTSIZE += 2;
        return goAhead;
    };
    hooks.LineStylesWindow = [goAhead](int16_t, bool, bool) {
        if (goAhead) {
            NewLineStyle = 2;
            NewLineWidth = 3;
            NewLineFill = 4;
            NewLinePurpose = 3;
            NewSymbolLinePurpose = 5;
        }
        return goAhead;
    };
    hooks.GelWindow = [goAhead] {
        if (goAhead) CurrentGel = "R99";
    };
    hooks.AccessoryWindow = [goAhead](std::string& codes) {
        if (goAhead) codes = "B";
        return goAhead;
    };
    hooks.SymbolViewer = [goAhead] { return goAhead ? 1 : -1; };
    hooks.SymbolBuilder = [] {};
    hooks.ViewChecked = [](int16_t) { return false; };
    return hooks;
}

// A row that turns a setting over with each click: there is nothing to cancel.
bool Switches(const PanelRowEdit& e) {
    using R = PositionRow;
    if (e.edit == PanelEdit::Switch || e.edit == PanelEdit::Simplified) return true;
    if (e.edit != PanelEdit::Position) return false;
    for (const R r :
         {R::SuppressName, R::AppendTrim, R::AppendWeight, R::RotateName, R::ConnectorEnd})
        if (e.position == r) return true;
    return false;
}

struct Mode {
    const char* name;
    int16_t editTool, drawTool, positionKind;
};

class PanelEditsSaved : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = SetPanelEditHooks({}); }
    void TearDown() override {
        SetPanelEditHooks(previous_);
        ResetProgramState();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A design of one drawing whose selected group holds a line, a text and a pipe.
    void Design(const Mode& mode) {
        plotfile_test::ResetDesign();
        InitAccessoryTable();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        CurrentLayer = 1;
        Layers.ReDim(0, 250);
        Layers(1).Name = "Stage";
        Layers(2).Name = "Masking";
        SymbolLayers.ReDim(0, 7);
        PlotTables().PositionTypes.ReDim(0, 10);
        for (int16_t kind = 1; kind <= 10; ++kind) PlotTables().PositionTypes(kind).TrimL = 12;
        DrawingSheets(1).Name = "Stage";
        DrawingSheets(1).GridSpacing = 24;
        LineItems.ReDim(1);
        LineItems(1).Page = 1;
        LineItems(1).Layer = 1;
        LineItems(1).Group = kGroup;
        LineItems(1).X2 = 120;
        LineItems(1).Thickness = 1;
        TextItems.ReDim(1);
        TextItems(1).Page = 1;
        TextItems(1).Layer = 1;
        TextItems(1).Group = kGroup;
        TextItems(1).TextString = "Upstage";
        TextItems(1).FontStyle = FONTTEXT;
        TextItems(1).FontSize = FONTTEXTSIZE;
        LightingPositions.ReDim(1);
        LightingPositions(1).Page = 1;
        LightingPositions(1).Layer = 1;
        LightingPositions(1).Group = kGroup;
        LightingPositions(1).Type = 1;
        LightingPositions(1).X2 = 240;
        EditTool = mode.editTool;
        DrawTool = mode.drawTool;
        CurrentPositionType = mode.positionKind;
        SelectedGroup = mode.editTool >= 1 ? kGroup : 0;
        DesignModified = 0;
    }

    std::string Saved(const std::string& name) {
        const std::string path = (folder_ / name).string();
        ScriptedUi ui;
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
        return ReadBytes(path);
    }

    // In memory where the system has it: every save is flushed to its disk.
    const std::filesystem::path folder_ = [] {
        const std::filesystem::path shm("/dev/shm");
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path f = base / ("darvello-panel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();

  private:
    PanelEditHooks previous_;
};

TEST_F(PanelEditsSaved, EveryRowMarksTheDesignExactlyWhenTheSavedFileChanges) {
    const Mode modes[] = {
        {"Attributes tool", 3, 0, 1},    {"Select tool", 9, 0, 1},
        {"Move tool", 2, 0, 1},          {"instrument", 0, kDrawInstrument, 1},
        {"distro", 0, kDrawDistro, 1},   {"cable", 0, kDrawCable, 1},
        {"focus", 0, kDrawFocus, 1},     {"text", 0, kDrawText, 1},
        {"line", 0, kDrawLine, 1},       {"graphic symbol", 0, kDrawSymbol, 1},
        {"ruler", 0, kDrawRuler, 1},     {"image", 0, kDrawImage, 1},
        {"pipe", 0, kDrawPosition, 1},   {"truss", 0, kDrawPosition, 2},
        {"ladder", 0, kDrawPosition, 3}, {"boom", 0, kDrawPosition, 4},
        {"tower", 0, kDrawPosition, 5},  {"circular", 0, kDrawPosition, 6},
        {"grip", 0, kDrawPosition, 7},   {"stand", 0, kDrawPosition, 9},
    };
    int clicks = 0, changing = 0;
    for (const Mode& mode : modes) {
        Design(mode);
        FillPropertyGrid();
        const int32_t rows = AttributePanel().Rows();
        ASSERT_GT(rows, 0) << mode.name;
        const std::string before = Saved("before.ovd");
        for (const bool goAhead : {true, false}) {
            for (int32_t row = 0; row < rows; ++row) {
                Design(mode);
                FillPropertyGrid();
                const std::string text = AttributePanel().Cell(row).Text;
                const PanelRowEdit edit = PanelRowEditOf(row);
                SCOPED_TRACE(std::string(mode.name) + ", row " + std::to_string(row) + " \"" +
                             text + "\", " + (goAhead ? "answered" : "cancelled"));
                SetPanelEditHooks(AnsweringHooks(goAhead));
                {
                    AnsweringUi ui(goAhead);
                    PropertyGridMouseUp(1, 10.0f, row);
                }
                const bool marked = DesignModified != 0;
                const bool changed = Saved("after.ovd") != before;
                EXPECT_EQ(marked, changed) << (changed ? "the saved file changed, unmarked"
                                                       : "marked, the saved file is the same");
                if (!goAhead && !Switches(edit)) {
                    EXPECT_FALSE(changed) << "a cancelled click changes the design";
                }
                ++clicks;
                changing += changed ? 1 : 0;
            }
        }
    }
    // The table reaches the rows that change the design, not only those that leave it.
    EXPECT_GT(changing, 40) << "of " << clicks;
}

// The Attributes and Select tools ask whether to give the value to the selection when the
// window, the dialog or the box closes with OK, also when the value is the one already in use;
// the font rows then give the group only the settings that changed (none here).
TEST_F(PanelEditsSaved, OkWithTheSameValueStillOffersItToTheSelection) {
    const Mode select{"Select tool", 9, 0, 1};
    Design(select);
    PanelEditHooks same;
    same.LineStylesWindow = [](int16_t, bool, bool) { return true; };
    same.TextFontCommand = [] { return true; };
    same.ChooseColour = [](uint32_t&, const std::string&) { return true; };
    same.PopupMenu = [](const std::string&, int32_t, int32_t) { return true; };
    same.ViewChecked = [](int16_t) { return false; };
    SetPanelEditHooks(same);
    struct Case {
        int32_t row;
        const char* question;
    };
    const Case cases[] = {
        {style_rows::Layer, "Do you want to move the selected item(s) to the new layer?"},
        {style_rows::LineStyle, "Do you want to change the selected Line item(s)?"},
        {style_rows::LineWidth, "Do you want to change the selected Line item(s)?"},
        {style_rows::FillStyle, "Do you want to change the selected Line item(s)?"},
        {style_rows::Purpose, "Do you want to change the selected Line item(s)?"},
        {style_rows::Height, "Do you want to change the selected Line item(s)?"},
        {style_rows::Font, "Do you want to change the selected Line item(s)?"},
        {style_rows::FontSize, "Do you want to change the selected Line item(s)?"},
        {style_rows::Colour, "Do you want to change the selected Line item(s)?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const TextItem text = TextItems(1);
        AnsweringUi ui(true);
        FillPropertyGrid();
        PropertyGridMouseUp(1, 10.0f, c.row);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0], c.question);
        EXPECT_TRUE(TextItems(1) == text) << "no font setting changed, none is given";
    }
}

}  // namespace
