// The generated theatre's drawing 1 exported to DXF, read back with dxflib and drawn again from
// the file's own entities (blocks placed by their inserts) beside the plan view of the same
// drawing in the same window: the export must land where the plan draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <vector>

#include "interchange/dxf_readback.h"
#include "interchange/dxfexport.h"
#include "model/editingstate.h"
#include "model/sheets_pages.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Draws the entities of a DXF file read back, in the plan's world window.
class DxfPicture {
  public:
    DxfPicture(const DxfReadBack& back, const Surface& view, float maxY, QImage& image)
        : back_(back), view_(view), maxY_(maxY), image_(image) {
        for (const DxfRecord& r : back.records)
            if (r.section == "BLOCKS" && !r.block.empty() && r.type != "BLOCK")
                blocks_[r.block].push_back(&r);
    }

    void Draw() {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0));
        std::vector<const DxfRecord*> entities;
        for (const DxfRecord& r : back_.records)
            if (r.section == "ENTITIES") entities.push_back(&r);
        DrawList(p, entities, {});
    }

  private:
    struct Placement {
        double x = 0, y = 0, angle = 0;
    };

    QPointF Pixel(double fx, double fy) const {
        const double plotY = maxY_ - fy;
        return {(fx - view_.ScaleLeft()) / view_.ScaleWidth() * image_.width(),
                (plotY - view_.ScaleTop()) / view_.ScaleHeight() * image_.height()};
    }
    // A point of a block placed by an insert, in the file's coordinates.
    static void Place(const Placement& at, double& x, double& y) {
        const double a = at.angle * M_PI / 180;
        const double px = x * std::cos(a) - y * std::sin(a);
        const double py = x * std::sin(a) + y * std::cos(a);
        x = at.x + px;
        y = at.y + py;
    }
    QPointF At(const Placement& at, double x, double y) const {
        Place(at, x, y);
        return Pixel(x, y);
    }
    double Scale() const { return image_.width() / view_.ScaleWidth(); }

    void DrawList(QPainter& p, const std::vector<const DxfRecord*>& list, const Placement& at) {
        QPolygonF polyline;
        bool closed = false;
        for (const DxfRecord* r : list) {
            const std::string& t = r->type;
            if (t == "LINE") {
                p.drawLine(At(at, r->Real(10), r->Real(20)), At(at, r->Real(11), r->Real(21)));
            } else if (t == "CIRCLE" || t == "ARC") {
                const QPointF c = At(at, r->Real(10), r->Real(20));
                const double radius = r->Real(40) * Scale();
                const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
                if (t == "CIRCLE") {
                    p.drawEllipse(box);
                } else {
                    double sweep = r->Real(51) - r->Real(50);
                    if (sweep < 0) sweep += 360;
                    p.drawArc(box, static_cast<int>((r->Real(50) + at.angle) * 16),
                              static_cast<int>(sweep * 16));
                }
            } else if (t == "POLYLINE") {
                polyline.clear();
                closed = (static_cast<int>(r->Real(70)) & 1) != 0;
            } else if (t == "VERTEX") {
                polyline << At(at, r->Real(10), r->Real(20));
            } else if (t == "SEQEND" && !polyline.isEmpty()) {
                if (closed)
                    p.drawPolygon(polyline);
                else
                    p.drawPolyline(polyline);
                polyline.clear();
            } else if (t == "SOLID") {
                QPolygonF corners;
                for (int k : {0, 1, 3, 2}) corners << At(at, r->Real(10 + k), r->Real(20 + k));
                p.setBrush(QColor(200, 200, 200));
                p.drawPolygon(corners);
                p.setBrush(Qt::NoBrush);
            } else if (t == "TEXT" || t == "ATTRIB") {
                DrawText(p, *r, at);
            } else if (t == "INSERT") {
                const auto block = blocks_.find(r->Text(2));
                if (block == blocks_.end()) continue;
                const Placement inner{r->Real(10), r->Real(20), r->Real(50)};
                DrawList(p, block->second, inner);
            }
        }
    }

    void DrawText(QPainter& p, const DxfRecord& r, const Placement& at) {
        const double height = r.Real(40) * Scale();
        if (height < 2) return;
        const bool aligned = r.Real(72) != 0 || r.Real(73) != 0 || r.Real(74) != 0;
        const QPointF point =
            aligned ? At(at, r.Real(11), r.Real(21)) : At(at, r.Real(10), r.Real(20));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
        p.save();
        p.setFont(font);
        p.translate(point);
        p.rotate(-r.Real(50));
        const QString text = QString::fromLatin1(r.Text(1).c_str());
        const double w = p.fontMetrics().horizontalAdvance(text);
        const int h = static_cast<int>(r.Real(72));
        const int v = static_cast<int>(r.type == "ATTRIB" ? r.Real(74) : r.Real(73));
        const double dx = h == 1 ? -w / 2 : 0;
        const double dy = v == 2 ? height / 2 : v == 3 ? height : 0;
        p.drawText(QPointF(dx, dy), text);
        p.restore();
    }

    const DxfReadBack& back_;
    const Surface& view_;
    float maxY_;
    QImage& image_;
    std::map<std::string, std::vector<const DxfRecord*>> blocks_;
};

bool Ink(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Black ink: what the plan draws in the items' own black, not the coloured beams and focus
// lines of its views, which the file does not hold.
bool BlackInk(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64;
}

// The share of the ink of `of` (black ink only when blackOnly) that lies within `reach`
// pixels of the ink of `near`.
double InkNear(const QImage& of, const QImage& near, int reach, bool blackOnly = false) {
    int64_t all = 0, close = 0;
    for (int y = 0; y < of.height(); ++y)
        for (int x = 0; x < of.width(); ++x) {
            if (blackOnly ? !BlackInk(of, x, y) : !Ink(of, x, y)) continue;
            ++all;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < near.width() && ny < near.height() &&
                            Ink(near, nx, ny);
                }
            close += found;
        }
    return all == 0 ? 0 : static_cast<double>(close) / static_cast<double>(all);
}

TEST(DxfExportPicture, TheTheatreExportDrawnBackLandsOnThePlan) {
    EnsureApplication();
    largedesign::PrepareRedraw();
    QImageSurface view(1600, 1000);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    Surface* previous = SetPlanPicture(&view);
    auto hook =
        SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    CenterViewAndRedraw(0, 40);
    const QImage plan = view.Image().copy();

    DxfExportOptions options;
    options.sheetOutline = true;
    const DxfExportText file = MakeDxfText(options);
    DxfReadBack back;
    ASSERT_TRUE(back.Read(file.text));
    QImage exported(plan.size(), QImage::Format_RGB32);
    exported.fill(Qt::white);
    // The sheet of drawing 1 (36 x 24 in. at 1/4" = 1'-0", centred at (0, 40)) ends a margin
    // of 24 below its printable area, which is the file's Y 0.
    const PageSize& page = PageSizes(kCustomPageSize);
    const float height = (page.Height - page.MarginTop - page.MarginBottom) * 12 / 0.25f;
    DxfPicture(back, view, height / 2 + 40 + 24, exported).Draw();
    SaveTestImage(plan, "dxf_export_theatre_plan");
    SaveTestImage(exported, "dxf_export_theatre_dxf");
    // Stage left at twice the size, where units, labels, booms and ladders crowd.
    const QRect stageLeft(180, 30, 600, 420);
    SaveTestImage(plan.copy(stageLeft).scaled(stageLeft.size() * 2), "dxf_export_theatre_plan_sl");
    SaveTestImage(exported.copy(stageLeft).scaled(stageLeft.size() * 2),
                  "dxf_export_theatre_dxf_sl");

    SetPlanPicture(previous);
    SetDisplayViewCheckedHook(hook);
    ASSERT_GT(CountInk(exported), 20000);
    // Nearly everything the file draws lies on what the plan draws.
    EXPECT_GT(InkNear(exported, plan, 2), 0.9);
    // And the file draws most of what the plan draws in black (its fonts differ).
    EXPECT_GT(InkNear(plan, exported, 2, true), 0.9);
}

}  // namespace
