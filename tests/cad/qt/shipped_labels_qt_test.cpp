// Every fixture type of the shipped template, placed as the instrument tool places it and drawn
// with all its labels at the small plot scales: no label covers another, and none but the unit
// number lies on the symbol. Multi-cell types (strips, cyc lights) list a value per cell. The
// labels' boxes are measured on a screen picture, one label at a time; the pictures of the
// strip and cyc types are written under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cad/placing/place_instrument.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "render/instruments.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "testing/plan_pictures.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

const std::string kTemplate = std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd";
constexpr int kPixels = 640;
constexpr float kWorld = 192;  // world inches across the picture: 3 1/3 pixels an inch
constexpr int kTile = 440;     // the middle of the picture, as shown in the gallery

// The display switch of each label, slots 1 to 10.
int16_t* LabelSwitch(int k) {
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    int16_t* switches[] = {&d.ShowInstNums,   &d.ShowColorNum,    &d.ShowChannelNums,
                           &d.ShowDimmerNums, &d.ShowCircuitNums, &d.ShowInstPurpose,
                           &d.ShowWattage,    &d.ShowLamping,     &d.ShowFieldAngle,
                           &d.ShowUserLabel};
    return switches[k - 1];
}

// The pixels of `image` that differ from `base`, as a box (empty when none).
// Both pictures are 32-bit RGB of one size.
QRect ChangedBox(const QImage& image, const QImage& base) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        const auto* b = reinterpret_cast<const uint32_t*>(base.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (a[x] == b[x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect InkBox(const QImage& image) {
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return ChangedBox(image, white);
}

class ShippedLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        LoadSystemFontList();
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(kTemplate, 0, 0), 0);
        CurrentDrawing = 1;
        CurrentLayer = 1;
        Layers(1).Display = -1;
    }
    void TearDown() override { ResetProgramState(); }

    // Places a unit of fixture type `type` as the instrument tool does, on no position, and
    // gives each of its cells a channel, dimmer, circuit, purpose and gel.
    static int32_t PlaceUnit(int16_t type) {
        CurrentFixtureType = type;
        CurrentGel = Gels(1).Alias;
        PlaceInstrument(0, 0, 0);
        const int32_t i = Instruments.UBound();
        Instrument& unit = Instruments(i);
        const int cells = std::max<int>(1, FixtureTypes(type).NumCircuits);
        for (int c = 1; c <= cells && c <= 12; ++c) {
            unit.ChannelNumber(c) = std::to_string(100 + c);
            unit.DimmerNumber(c) = static_cast<int16_t>(200 + c);
            unit.CircuitNumber(c) = std::to_string(40 + c);
            unit.Purpose(c) = "Wash";
            unit.GelNumber(c) = Gels(1 + c % 4).Alias;
        }
        unit.Load = FixtureTypes(type).FxWattage;
        unit.Lamp = FixtureTypes(type).Lamp;
        return i;
    }

    // The unit drawn with the labels whose switches are on.
    static QImage Draw(int32_t unit) {
        auto plan = WhitePlanPicture(kPixels, kPixels, kWorld, kWorld);
        plan->Scale(-kWorld / 2, -kWorld / 2, kWorld / 2, kWorld / 2);
        plan->SetForeColor(0);
        plan->SetFillColor(0);
        DrawInstrument(*plan, unit);
        return plan->Image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ShippedLabelsTest, NoLabelCoversAnotherAtSmallScales) {
    ASSERT_GE(FixtureTypes.UBound(), 30);
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    d.ShowInstruments = -1;
    for (float scale : {0.25f, 0.24f}) {  // 1/4" = 1'-0" and 1:50
        SCOPED_TRACE(scale);
        DrawingSheets(1).PageScale = scale;
        PictureGallery gallery(kTile, kTile, 10);
        for (int16_t type = 1; type <= FixtureTypes.UBound(); ++type) {
            const FixtureType& f = FixtureTypes(type);
            if (f.Flag != 0) continue;
            SCOPED_TRACE(f.Alias);
            const int32_t unit = PlaceUnit(type);
            for (int k = 1; k <= 10; ++k) *LabelSwitch(k) = 0;
            const QImage bare = Draw(unit);
            const QRect body = InkBox(bare);
            ASSERT_FALSE(body.isEmpty());
            std::vector<std::pair<int, QRect>> labels;
            for (int k = 1; k <= 10; ++k) {
                *LabelSwitch(k) = -1;
                const QRect box = ChangedBox(Draw(unit), bare);
                *LabelSwitch(k) = 0;
                if (!box.isEmpty()) labels.push_back({k, box});
            }
            ASSERT_GE(labels.size(), 8u) << "every label but the user label has a text";
            for (size_t a = 0; a < labels.size(); ++a) {
                const auto& [k, box] = labels[a];
                EXPECT_TRUE(QRect(1, 1, kPixels - 2, kPixels - 2).contains(box))
                    << "label " << k << " lies whole in the picture";
                if (k != 1) {
                    EXPECT_FALSE(box.intersects(body)) << "label " << k << " lies on the symbol";
                }
                for (size_t b = a + 1; b < labels.size(); ++b)
                    EXPECT_FALSE(box.intersects(labels[b].second))
                        << "labels " << k << " and " << labels[b].first << " pile up";
            }
            const std::string kind = f.Type;
            if (scale == 0.25f && (kind.find("STRIP") != std::string::npos ||
                                   kind.find("CYC") != std::string::npos)) {
                for (int k = 1; k <= 10; ++k) *LabelSwitch(k) = -1;
                gallery.Add(
                    Draw(unit).copy((kPixels - kTile) / 2, (kPixels - kTile) / 2, kTile, kTile),
                    f.Alias);
            }
        }
        if (scale == 0.25f) gallery.Save("shipped_strip_cyc_labels_quarter_inch");
    }
}

}  // namespace
