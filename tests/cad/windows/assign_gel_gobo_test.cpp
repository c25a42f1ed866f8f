// Edit > Assign GEL Color and Edit > Assign Gobo: the tool is taken up only when the window's OK
// chose a gel or gobo. Cancel, Esc, the close box and OK on "None" leave the tool that was in use
// (or put down an assign tool left without a value), and the click on a unit after them writes
// nothing into it.
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "cad/engine/enginestate.h"
#include "cad/menus/editmenu.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/place_position.h"
#include "cad/tools/toolstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "testing/modal_dialogs.h"
#include "testing/plot_clicks.h"
#include "ui/attributes/frmGoboAssign.h"
#include "ui/cad/GELAssign.h"

namespace {

using plotclicks::PlotClicksTest;

enum class Close { CancelButton, EscapeKey, CloseBox, OkOnNone, OkOnChoice };

const char* Name(Close how) {
    switch (how) {
        case Close::CancelButton:
            return "Cancel";
        case Close::EscapeKey:
            return "Esc";
        case Close::CloseBox:
            return "close box";
        case Close::OkOnNone:
            return "OK on None";
        case Close::OkOnChoice:
            return "OK on a choice";
    }
    return "";
}

// Closes the gel or gobo window (the two share their control names) the way a user does.
void CloseWindow(QWidget* window, Close how) {
    QComboBox* list = nullptr;
    QPushButton *ok = nullptr, *cancel = nullptr;
    if (auto* gel = qobject_cast<GELAssign*>(window)) {
        list = gel->ColorSelect, ok = gel->SelectGEL, cancel = gel->CancelGELSelect;
    } else if (auto* gobo = qobject_cast<frmGoboAssign*>(window)) {
        list = gobo->ColorSelect, ok = gobo->SelectGEL, cancel = gobo->CancelGELSelect;
    }
    if (!list || !ok || !cancel) {
        ADD_FAILURE() << "not the gel or gobo window";
        window->close();
        return;
    }
    switch (how) {
        case Close::CancelButton:
            cancel->click();
            return;
        case Close::EscapeKey: {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != window) target = window;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            return;
        }
        case Close::CloseBox:
            window->close();
            return;
        case Close::OkOnNone:
            list->setCurrentIndex(0);
            ok->click();
            return;
        case Close::OkOnChoice:
            list->setCurrentIndex(1);
            ok->click();
            return;
    }
}

struct AssignCommand {
    const char* item;
    const char* window;
    int16_t tool;
    std::string* value;  // AssignGel or AssignGobo
    bool gel;
};

TEST_F(PlotClicksTest, AssignGelAndGoboArmTheirToolOnlyWithAChoice) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "S4 26";
    CurrentFixtureType = 1;
    CurrentLayer = 1;
    Layers(1).Display = -1;
    PlotTables().PositionTypes(kRigPipe).Length = 20;
    PlaceLightingPosition(kRigPipe, 0, 408, 300, 408, 300);
    PlaceInstrument(CurrentLightingPosition, 408, 300);
    const int32_t unit = CurrentInstrument;
    Gels.ReDim(1);
    Gels(1).Alias = "R02";
    Gobos.ReDim(1);
    Gobos(1).Alias = "G101";
    cad->RedrawViews();

    const AssignCommand commands[] = {
        {"mnuEditAssignGel", "GELAssign", kToolAssignGel, &EditingEngine().AssignGel, true},
        {"mnuEditAssignGobo", "frmGoboAssign", kToolAssignGobo, &AssignGobo, false},
    };
    const Close closings[] = {Close::CancelButton, Close::EscapeKey, Close::CloseBox,
                              Close::OkOnNone, Close::OkOnChoice};
    for (const AssignCommand& c : commands) {
        for (const Close how : closings) {
            // Taken up before with nothing to give, or not taken up (the Move tool in use).
            for (const bool armedEmpty : {false, true}) {
                SCOPED_TRACE(std::string(c.item) + ", " + Name(how) +
                             (armedEmpty ? ", the tool armed without a value" : ""));
                Instruments(unit).GelNumber(1) = "L201";
                Instruments(unit).Gobo(1) = "G500";
                c.value->clear();
                EditTool = armedEmpty ? c.tool : int16_t{kToolMove};
                ToolStep = 0;
                ScriptedUi ui;  // nothing is asked
                bool shown = false;
                WhenModalShows(QString::fromLatin1(c.window), [&](QWidget* w) {
                    shown = true;
                    CloseWindow(w, how);
                });
                cad->Item(c.item)->trigger();
                QApplication::processEvents();
                ASSERT_TRUE(shown);
                const bool chosen = how == Close::OkOnChoice;
                if (chosen) {
                    EXPECT_EQ(EditTool, c.tool);
                } else {
                    EXPECT_NE(EditTool, c.tool) << "a tool left armed with nothing to give";
                    if (!armedEmpty) {
                        EXPECT_EQ(EditTool, kToolMove) << "the tool in use stays";
                    }
                }
                // The click after it, on the unit (the Attributes tool, where an assign tool was
                // put down, opens the unit's window: it is closed unchanged).
                QTimer closer;
                closer.setInterval(20);
                QObject::connect(&closer, &QTimer::timeout, [] {
                    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        modal->reject();
                });
                closer.start();
                ClickAt(408, 300);
                closer.stop();
                ToolStep = 0;
                const std::string& gel = Instruments(unit).GelNumber(1);
                const std::string& gobo = Instruments(unit).Gobo(1);
                EXPECT_EQ(gel, chosen && c.gel ? "R02" : "L201");
                EXPECT_EQ(gobo, chosen && !c.gel ? "G101" : "G500");
                EXPECT_FALSE(gel.empty() || gobo.empty()) << "an empty value written";
            }
        }
    }
    // A tool taken up with an empty value (as an older path could leave it) writes nothing.
    EditingEngine().AssignGel.clear();
    EditTool = kToolAssignGel;
    ClickAt(408, 300);
    EXPECT_EQ(Instruments(unit).GelNumber(1), "L201");
    DesignModified = 0;
}

}  // namespace
