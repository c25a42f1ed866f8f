// Instruments on a screen picture, as their symbols on a pipe and as pictures of the equipment,
// written under build/test-images for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <memory>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/instruments.h"
#include "render/symbol_primitives.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Draws lighting units from a two-symbol library held in global tables, saves the pictures and
// samples a few pixels in each. BuildLibrary fills the symbols, SetUp links one fixture type to
// both of them by index, and AddInstrument fills the rows that the drawing calls look up by
// number. One test draws whole units on and off a pipe; the other draws pictures in place of the
// symbols and adds just the labels.
constexpr uint32_t kBlack = 0;
constexpr uint32_t kWhite = 0xFFFFFF;

using symtest::DrawnPrimitive;

// The primitive holds no points itself. They go into the shared SymbolPolylinePoints table under
// the same lineID, so the id is what ties the two together and needs to differ between polylines.
// The points are stored in outline order, and Closed joins the last back to the first.
void AddPolyline(SymbolDefinition& s, int k, const std::string& id,
                 std::initializer_list<std::pair<float, float>> points) {
    SymbolPrimitive& p = DrawnPrimitive(s, k, kSymbolPolyline);
    p.lineID = id;
    p.Closed = -1;
    for (const auto& [x, y] : points) {
        const int32_t i = SymbolPolylinePoints.Grow();
        SymbolPolylinePoints(i).lineID = id;
        SymbolPolylinePoints(i).X = x;
        SymbolPolylinePoints(i).Y = y;
    }
}

// An ellipsoidal seen from above, its lens toward smaller y, and a PAR can.
void BuildLibrary() {
    SymbolLibrary.ReDim(0, 2);
    // Leaves slot 0 alone, so the first Grow in AddPolyline adds row 1.
    SymbolPolylinePoints.ReDim(0, 0);
    SymbolDefinition& leko = SymbolLibrary(1);
    leko.Name = "Ellipsoidal";
    // The bounds enclose the three parts below: 14 wide from the body, and 23 deep from the lens
    // tube's end at -13 to the cap's end at 10. The second test uses that 23 as the side of its
    // picture square.
    leko.MinX = -7;
    leko.MaxX = 7;
    leko.MinY = -13;
    leko.MaxY = 10;
    AddPolyline(leko, 1, "body", {{-5, 4}, {-7, -4}, {7, -4}, {5, 4}});
    SymbolPrimitive& cap = DrawnPrimitive(leko, 2, kSymbolRectangle);
    cap.StartX = -4;
    cap.StartY = 4;
    cap.EndX = 4;
    cap.EndY = 10;
    SymbolPrimitive& lens = DrawnPrimitive(leko, 3, kSymbolRectangle);
    lens.StartX = -4;
    lens.StartY = -4;
    lens.EndX = 4;
    lens.EndY = -13;
    SymbolDefinition& par = SymbolLibrary(2);
    par.Name = "PAR 64";
    par.MinX = -6;
    par.MaxX = 6;
    par.MinY = -8;
    par.MaxY = 8;
    SymbolPrimitive& can = DrawnPrimitive(par, 1, kSymbolCircle);
    can.Radius = 6;
    SymbolPrimitive& yoke = DrawnPrimitive(par, 2, kSymbolLine);
    yoke.StartX = -8;
    yoke.EndX = 8;
    for (SymbolDefinition* s : {&leko, &par})
        for (int k = 1; k <= 10; ++k) {
            SymbolTextSlot& t = s->Texts(k);
            // Slots 1 to 4 get a different Flag from the rest; they are the four label numbers
            // that AddInstrument positions.
            t.Flag = (k <= 4) ? 0 : -1;
            t.FontStyle = "DejaVu Sans";
            t.FontSize = k == 1 ? 12 : 10;
            t.FontBold = k == 1 ? -1 : 0;
        }
}

// Row i must already exist, and SetUp sizes the table for 1 to 7. The unit number and dimmer come
// from i, so unit 3 gets number "3" and dimmer 103. A useGraphic of 0 selects the ellipsoidal and
// -1 the alternate PAR symbol.
void AddInstrument(int32_t i, float x, float y, int16_t angle, int16_t holder, int16_t useGraphic,
                   const std::string& channel, const std::string& gel) {
    Instrument& u = Instruments(i);
    u.Type = 1;
    u.X = x;
    u.Y = y;
    u.Orientation = angle;
    u.HolderNumber = holder;
    u.UseGraphic = useGraphic;
    u.Layer = 1;
    u.Number = std::to_string(i);
    u.ChannelNumber(1) = channel;
    u.DimmerNumber(1) = static_cast<int16_t>(100 + i);
    u.GelNumber(1) = gel;
    // Unit number behind the unit, channel in front of the lens, colour and dimmer beside it.
    u.Labels(1).X = 0, u.Labels(1).Y = 17;
    u.Labels(2).X = 16, u.Labels(2).Y = -9;
    // The offsets follow the symbol's own axes, where the lens points to negative y: -26 lies 13
    // units beyond the tube's end at -13.
    u.Labels(3).X = 0, u.Labels(3).Y = -26;
    u.Labels(4).X = -16, u.Labels(4).Y = -9;
}

class InstrumentPictureTest : public ::testing::Test {
  protected:
    // The reset comes before the settings, which it would otherwise undo. Flags here use -1 for on
    // and 0 for off.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        DrawingSheets(1).ZoomLevel = 5;
        DrawingSheets(1).PageScale = 0.5f;
        DispInstAttWithLayerColor = 0;
        AlignGraphicText = 0;
        NoInstAttrRotation = 0;
        SHOWCOLORALIAS = -1;
        ClearPipeUnderInstruments = -1;
        InstrumentFillColor = 0xE0E0E0;
        FONTLINE = "DejaVu Sans";
        FONTLINESIZE = 8;
        DisplayPreferencesRecord& d = DisplayPreferences(1);
        d.ShowInstNums = d.ShowChannelNums = d.ShowColorNum = d.ShowDimmerNums = -1;
        d.ShowUSITT = -1;
        d.InstNumColor = kBlack;
        // Colours keep red in the low byte, so 0x8B0000 has blue 0x8B and no red.
        d.InstChannelNumColor = 0x8B0000;  // dark blue
        d.InstColorNumColor = 0x0060C0;    // orange-brown
        d.InstDimmerNumColor = 0x006400;   // dark green
        Layers(1).Color = kBlack;
        BuildLibrary();
        FixtureTypes.ReDim(0, 1);
        // Each name is paired with its row in SymbolLibrary, so the order used in BuildLibrary and
        // these indexes have to change together.
        FixtureTypes(1).Graphic = "Ellipsoidal";
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphicAlt = "PAR 64";
        FixtureTypes(1).GraphIndex2 = 2;
        FixtureTypes(1).NumCircuits = 1;
        LightingPositions.ReDim(0, 1);
        LightingPositions(1).Type = 1;
        Instruments.ReDim(0, 7);
    }

    // The caller owns the surface. Both tests pass sizes with the same ratio on each axis (900/360
    // and 420/168 are both 2.5), which keeps circles round. The back colour is set before Cls so
    // that the clear paints white.
    std::unique_ptr<QImageSurface> Plan(int w, int h, float worldW, float worldH) {
        auto s = std::make_unique<QImageSurface>(w, h);
        s->SetBackColor(kWhite);
        s->Cls();
        s->Scale(0, 0, worldW, worldH);
        return s;
    }
};

TEST_F(InstrumentPictureTest, SymbolsOnAPipe) {
    auto plan = Plan(900, 420, 360, 168);
    // The pipe, drawn as the full redraw draws it before the instruments.
    plan->SetForeColor(kBlack);
    plan->SetDrawWidth(2);
    plan->Line(20, 60, 340, 60);
    // The empty first entry lets the unit number, which starts at 1, index the array directly.
    const char* gels[] = {"", "R02", "R02", "L201", "L201", "R80", "", ""};
    for (int i = 1; i <= 5; ++i)
        AddInstrument(i, 40.0f + 60 * (i - 1), 60, 180, 1, 0, std::to_string(10 + i), gels[i]);
    AddInstrument(6, 90, 130, 135, 0, -1, "21", "G850");  // a PAR on the floor
    AddInstrument(7, 270, 130, 225, 0, -1, "22", "G850");
    for (int i = 1; i <= 7; ++i) {
        // Pen and fill are set again for each unit, so none depends on what the drawing of the one
        // before left on the surface.
        plan->SetForeColor(kBlack);
        plan->SetFillColor(kBlack);
        DrawInstrument(*plan, i);
    }
    const QImage& image = plan->Image();
    SaveTestImage(image, "InstrumentPicture_SymbolsOnAPipe");
    // The pipe shows between the units and is hidden under each one by its white band.
    const int pipeY = static_cast<int>(plan->WorldToPixelY(60));
    // X 70 is halfway between units 1 and 2 at 40 and 100. With symbols 7 units to either side,
    // the gap runs from 47 to 93.
    const int between = static_cast<int>(plan->WorldToPixelX(70));
    bool pipeBetween = false;
    for (int dy = -2; dy <= 2; ++dy)
        pipeBetween |= (image.pixel(between, pipeY + dy) & 0xFFFFFF) == 0;
    EXPECT_TRUE(pipeBetween);
    // Inside the lens tube of unit 1 (turned to 180: the tube lies below the pipe).
    const QRgb inLens = image.pixel(static_cast<int>(plan->WorldToPixelX(40)),
                                    static_cast<int>(plan->WorldToPixelY(68)));
    // The tube spans y -4 to -13, which becomes 64 to 73 after the half turn, so (40, 68) lies
    // inside it. The pixel has to be plain white, not the grey of InstrumentFillColor.
    EXPECT_EQ(inLens & 0xFFFFFF, 0xFFFFFFu) << "the pipe is cleared under the unit";
}

TEST_F(InstrumentPictureTest, PicturesOfTheEquipment) {
    auto plan = Plan(700, 300, 140, 60);
    // A picture of a unit, as the pictures folder would hold it.
    const QString file = QDir::temp().filePath("darvello_ellipsoidal_picture.png");
    {
        QImage photo(120, 120, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(30, 10, 60, 70, 10, 10);
        p.setBrush(QColor(30, 30, 35));
        p.drawRect(45, 80, 30, 35);
        p.setBrush(QColor(250, 220, 120));
        p.drawEllipse(QPointF(60, 110), 12, 6);
        p.end();
        // A failed save ends the test here, since the picture check below needs the file.
        ASSERT_TRUE(photo.save(file));
    }
    AddInstrument(1, 35, 30, 0, 0, 0, "31", "R02");
    AddInstrument(2, 105, 30, 0, 0, 0, "32", "L201");
    const float side = 23;  // the larger of the symbol's width and depth
    // Half of 23 is 11.5, so the square runs from 23.5 to 46.5 across and from 18.5 to 41.5 down.
    DrawPictureSymbol(*plan, file.toStdString(), 35 - side / 2, 30 - side / 2, 35 + side / 2,
                      30 + side / 2, kBlack);
    // No picture is supplied under this name, which brings out the crossed box. Its colour has
    // equal bytes, so it reads the same in surface and image order.
    DrawPictureSymbol(*plan, "pictures/Source4", 105 - side / 2, 30 - side / 2, 105 + side / 2,
                      30 + side / 2, 0x404040);
    for (int i = 1; i <= 2; ++i) {
        // A picture is wider than the symbol: its colour and dimmer stand further out.
        Instruments(i).Labels(2).X = 22;
        Instruments(i).Labels(4).X = -22;
        plan->SetForeColor(kBlack);
        // Draws labels alone; the picture already stands where the symbol would be. The label
        // offsets have to be changed before this call.
        DrawInstrumentLabels(*plan, 1, i, Instruments(i).X, Instruments(i).Y, 0);
    }
    QFile::remove(file);
    const QImage& image = plan->Image();
    SaveTestImage(image, "InstrumentPicture_PicturesOfTheEquipment");
    // World y 26 is 7.5 of 23 units down the square, about row 39 of the 120-pixel photo, which is
    // inside the dark rounded body.
    const QRgb body = image.pixel(static_cast<int>(plan->WorldToPixelX(35)),
                                  static_cast<int>(plan->WorldToPixelY(26)));
    EXPECT_LT(qGray(body), 128) << "the picture is painted into its square";
    // The bottom edge of the crossed box of the missing picture, in the layer's colour.
    const int midX = static_cast<int>(plan->WorldToPixelX(105 - side / 4));
    // At five pixels to the unit the edge is near row 207. The column is a quarter of the way
    // along the edge, away from the corners where the diagonals end, so it is the edge itself that
    // is found.
    const int bottom = static_cast<int>(plan->WorldToPixelY(30 + side / 2));
    bool edge = false;
    for (int dy = -1; dy <= 1; ++dy)
        edge |= (image.pixel(midX, bottom + dy) & 0xFFFFFF) == 0x404040u;
    EXPECT_TRUE(edge) << "a missing picture is a crossed box";
}

}  // namespace
