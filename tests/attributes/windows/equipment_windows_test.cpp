// The distro, grip and cable windows driven through their controls, offscreen, with pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "attributes/windows/attribute_windows_testing.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/qt/picturebox.h"

namespace {

int PreviewPixels(PictureBox* box) {
    return CountInk(box->surface().Image());
}

// A box with a cross: the symbol both items show.
SymbolDefinition BoxSymbol(const std::string& name) {
    SymbolDefinition s;
    s.Name = name;
    s.MinX = -12;
    s.MinY = -12;
    s.MaxX = 12;
    s.MaxY = 12;
    const float lines[4][4] = {
        {-12, -12, 12, 12}, {-12, 12, 12, -12}, {-12, -12, 12, -12}, {-12, 12, 12, 12}};
    for (int k = 0; k < 4; ++k) PutSymbolLine(s, k + 1, lines[k]);
    return s;
}

class EquipmentWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        NameDrawingsAndLayers();
        Layers(1).Color = 0x0000C0;
        SymbolLibrary.ReDim(0, 1);
        SymbolLibrary(1) = BoxSymbol("rack");
        DistroTypes.ReDim(2);
        DistroTypes(1).Type = "Rack 12";
        DistroTypes(1).Graphic = "rack";
        DistroTypes(2).Type = "Bus 6";
        DistroTypes(2).Graphic = "missing";
        GripTypes.ReDim(1);
        GripTypes(1).Name = "Sandbag";
        GripTypes(1).Graphic = "rack";
        Distros.ReDim(1);
        Distros(1) = {};
        Distros(1).Page = 1;
        Distros(1).Layer = 1;
        Distros(1).Type = "Rack 12";
        Distros(1).Label = "DR1";
        Distros(1).Z = 30.3f;
        Distros(1).ObjectColor = 0x008000;
        GripItems.ReDim(1);
        GripItems(1).Page = 1;
        GripItems(1).Layer = 1;
        GripItems(1).Type = 7;
        GripItems(1).Name = "Sandbag";
        GripItems(1).Z = 1.234f;
        GripItems(1).ObjectColor = 0x800000;
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(EquipmentWindowsTest, DistroWindowShowsItsSymbolAndTakesATypeChoice) {
    frmDistroAttr w;
    w.LoadDistro(1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Distribution");
    EXPECT_EQ(w.GraphicSelect->count(), 2);
    EXPECT_EQ(w.GraphicSelect->currentText(), "Rack 12");
    EXPECT_EQ(w.LabelText->text(), "DR1");
    EXPECT_EQ(w.GraphicTrim->text(), "2.5");
    EXPECT_GT(PreviewPixels(w.gphDisplay), 20) << "the stored type's symbol";
    SaveTestImage(w.grab().toImage(), "frmDistroAttr");
    w.Rotate->setCurrentIndex(2);  // 90: the label becomes the type name
    EXPECT_EQ(w.LabelText->text(), "Rack 12");
    w.GraphicTrim->setText("3");
    w.OKInstrumentAttr->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Distros(1).Orientation, 90);
    EXPECT_EQ(Distros(1).Label, "Rack 12");
    EXPECT_FLOAT_EQ(Distros(1).Z, 36);
}

TEST_F(EquipmentWindowsTest, GripWindowShowsItsNameAndRefusesALetterInTheTrim) {
    const GripItem before = GripItems(1);
    frmGripAttr w;
    w.LoadGrip(1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Grip Equipment Attributes");
    EXPECT_EQ(w.AttrLabel[3]->text(), "Sandbag");
    EXPECT_GT(PreviewPixels(w.gphDisplay), 20);
    SaveTestImage(w.grab().toImage(), "frmGripAttr");
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w.GraphicTrim, &letter);
    EXPECT_EQ(w.GraphicTrim->text(), "1.234");
    w.GraphicTrim->setText("");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKInstrumentAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Type mismatch");
    }
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_RECORD_EQ(GripItems(1), before, kGripItemKeys);
    w.CancelInstrumentAttr->click();
    EXPECT_RECORD_EQ(GripItems(1), before, kGripItemKeys);
}

TEST_F(EquipmentWindowsTest, CableWindowListsTypesAndLengths) {
    CableLibTypes.ReDim(3);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 25;
    CableLibTypes(2).Name = "Edison";
    CableLibTypes(2).Length = 10;
    CableLibTypes(3).Name = "Socapex";
    CableLibTypes(3).Length = 50;
    Cables.ReDim(1);
    Cables(1).Page = 1;
    Cables(1).Layer = 1;
    Cables(1).Type = "Socapex";
    Cables(1).LabelText = "Run A";
    Cables(1).Length = 30;
    Cables(1).Nodes(1) = {-1, 0, 0, 0, 0};
    Cables(1).Nodes(2) = {-1, 0, 552, 0, 0};
    frmCableAttr w;
    w.LoadCable(1);
    w.show();
    EXPECT_EQ(w.GraphicSelect->count(), 2);
    EXPECT_EQ(w.Length->count(), 2);
    EXPECT_EQ(w.Length->currentText(), "50");
    EXPECT_EQ(w.LabelText->text(), "Run A");
    EXPECT_EQ(w.AttrLabel[4]->text(), "50 ft");
    SaveTestImage(w.grab().toImage(), "frmCableAttr");
    w.GraphicSelect->setCurrentIndex(w.GraphicSelect->findText("Edison"));
    EXPECT_EQ(w.LabelText->text(), "Edison");
    EXPECT_EQ(w.Length->count(), 1);
    w.Length->setCurrentIndex(0);
    w.OKAttr->click();
    EXPECT_EQ(Cables(1).Type, "Edison");
    EXPECT_EQ(Cables(1).Length, 10);
}

}  // namespace
