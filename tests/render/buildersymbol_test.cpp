// The symbol builder's canvas renderer: the symbol preview's twin that takes its polylines from
// a working point list, lays a background grid under the symbol and shows primitives by the
// builder's layer and detail switches.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "render/symbol_testing.h"
#include "render/symbolpreview.h"

namespace {

constexpr int32_t kSlotColour = 0x345678;

class BuilderSymbolTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        switches.fill(0);
        for (int i = 0; i < 4; ++i) switches[i] = 1;
        points.ReDim(0, 0);
        // a window 62 units wide about the origin
        pic.SetScaleLeft(-31);
        pic.SetScaleTop(-31);
        pic.SetScaleWidth(62);
        pic.SetScaleHeight(62);
    }

    bool Draw(const AccessoryFlags& flags, int16_t angle = 0, float zoom = 1) {
        pic.ClearRecords();
        return DrawBuilderSymbol(pic, SymbolLibrary(1), points, flags, angle, false, 0, kSlotColour,
                                 switches, zoom);
    }

    // The lines drawn in the slots' colour (the grid has its own).
    std::vector<SurfaceRecord> SymbolLines() const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : Of(SurfaceOp::Line))
            if (r.colour == static_cast<uint32_t>(kSlotColour)) out.push_back(r);
        return out;
    }

    PolylinePoint Vertex(const char* line, float x, float y, int16_t flag = 0) {
        PolylinePoint p;
        p.lineID = line;
        p.Flag = flag;
        p.X = x;
        p.Y = y;
        return p;
    }
    void AddPoint(const PolylinePoint& p) {
        points.ReDimPreserve(points.UBound() + 1);
        points(points.UBound()) = p;
    }

    BuilderViewSwitches switches{};
    VbArray<PolylinePoint> points;
};

TEST_F(BuilderSymbolTest, ShowsSlotsByLayerDetailAndAccessoryFlag) {
    struct Case {
        int16_t attr, layer, simplified;
        bool simplifiedView, layerOn;
        int16_t accessoryFlag;
        bool shown;
    };
    const Case cases[] = {
        {0, 2, 0, false, true, 0, true},    // body on a shown layer
        {0, 2, 0, false, false, 0, false},  // body on a hidden layer
        {0, 2, 0, true, true, 0, false},    // simplified view: not part of it
        {0, 2, 1, true, true, 0, true},     // simplified view: part of it
        {0, 2, 1, true, false, 0, false},   // ... but its layer is off
        {3, 2, 0, false, false, -1, true},  // a shown accessory, whatever its layer
        {3, 2, 0, true, false, -1, true},
        {3, 2, 1, false, true, 0, false},  // an accessory not shown: hidden in detail
        {3, 2, 1, true, true, 0, true},    // ... drawn in the simplified view as a body slot
        {3, 2, 0, true, true, 0, false},
        {0, 11, 1, false, true, 0, false},  // layer 11 is never on
        {0, 11, 1, true, true, 0, false},
        {0, -1, 1, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SymbolPrimitive& slot = AddLine(1, 0, 0, 5, 5);
        slot.Attr = c.attr;
        slot.Layer = c.layer;
        slot.Simplified = c.simplified;
        switches.fill(0);
        switches[11] = c.simplifiedView ? 1 : 0;
        if (c.layer >= 0 && c.layer <= 10) switches[c.layer] = c.layerOn ? 1 : 0;
        AccessoryFlags flags = AllAccessoryFlags(0);
        flags[3] = c.accessoryFlag;
        EXPECT_FALSE(Draw(flags));
        EXPECT_EQ(SymbolLines().size(), c.shown ? 1u : 0u)
            << "Attr " << c.attr << " Layer " << c.layer << " Simplified " << c.simplified
            << (c.simplifiedView ? " simplified view" : " detailed view")
            << (c.layerOn ? " layer on" : " layer off") << " flag " << c.accessoryFlag;
    }
}

TEST_F(BuilderSymbolTest, PolylinesComeFromTheWorkingPointsAsPlainLines) {
    SymbolPrimitive& slot = AddLine(1, 0, 0, 0, 0);
    slot.Type = kSymbolPolyline;
    slot.lineID = "P1";
    slot.Thickness = 3;
    slot.LineStyle = 1;
    AddPoint(Vertex("P1", 0, 0));
    AddPoint(Vertex("P2", 9, 9));  // another polyline's vertex
    AddPoint(Vertex("P1", 4, 0));
    AddPoint(Vertex("P1", 7, 7, -1));  // out of use
    AddPoint(Vertex("P1", 4, 3));
    AddPoint(Vertex("P1", 0, 3));
    // The library's table holds other vertices under the same id; they are not drawn.
    SymbolPolylinePoints.ReDim(0, 1);
    SymbolPolylinePoints(1) = Vertex("P1", 20, 20);

    struct Case {
        int16_t closed;
        std::vector<std::array<float, 4>> segments;
    };
    const Case cases[] = {
        {-1, {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 0}}},
        {0, {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}}},
    };
    for (const Case& c : cases) {
        slot.Closed = c.closed;
        Draw(AllAccessoryFlags(0));
        const auto lines = SymbolLines();
        ASSERT_EQ(lines.size(), c.segments.size()) << "Closed " << c.closed;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FLOAT_EQ(lines[i].x1, c.segments[i][0]) << i;
            EXPECT_FLOAT_EQ(lines[i].y1, c.segments[i][1]) << i;
            EXPECT_FLOAT_EQ(lines[i].x2, c.segments[i][2]) << i;
            EXPECT_FLOAT_EQ(lines[i].y2, c.segments[i][3]) << i;
            EXPECT_EQ(lines[i].state.drawWidth, 3) << "the slot's pen";
            EXPECT_EQ(lines[i].state.drawStyle, 1);
        }
        EXPECT_TRUE(Of(SurfaceOp::DevicePolygon).empty()) << "never filled";
        EXPECT_TRUE(Of(SurfaceOp::DeviceLines).empty());
    }
    // Turned by 90 degrees about the origin: (4, 0) goes to (0, 4).
    Draw(AllAccessoryFlags(0), 90);
    const auto turned = SymbolLines();
    ASSERT_FALSE(turned.empty());
    EXPECT_NEAR(turned[0].x2, 0, 1e-4);
    EXPECT_NEAR(turned[0].y2, 4, 1e-4);
    // A polyline of one vertex draws nothing.
    slot.lineID = "P2";
    Draw(AllAccessoryFlags(0));
    EXPECT_TRUE(SymbolLines().empty());
}

TEST_F(BuilderSymbolTest, ABackgroundGridOfSixOverZoomUnderTheSymbol) {
    GridColor = 0x808080;
    AddLine(1, -5, 0, 5, 0);
    struct Case {
        float zoom;
        float spacing;
    };
    for (const Case c : {Case{0, 6}, Case{2, 3}}) {
        float zoom = c.zoom;
        pic.ClearRecords();
        DrawBuilderSymbol(pic, SymbolLibrary(1), points, AllAccessoryFlags(0), 0, false, 0,
                          kSlotColour, switches, zoom);
        EXPECT_EQ(zoom, c.zoom == 0 ? 1.0f : c.zoom) << "zoom 0 becomes 1 in the caller's variable";
        std::set<float> columns;
        size_t firstSymbolLine = 0;
        const auto& records = pic.Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const SurfaceRecord& r = records[i];
            if (r.op != SurfaceOp::Line) continue;
            if (r.colour == static_cast<uint32_t>(kSlotColour)) {
                if (firstSymbolLine == 0) firstSymbolLine = i;
                continue;
            }
            EXPECT_EQ(r.colour, 0x808080u);
            EXPECT_EQ(r.state.drawStyle, 2) << "dotted";
            EXPECT_LT(i, firstSymbolLine == 0 ? records.size() : firstSymbolLine)
                << "the grid lies under the symbol";
            if (r.x1 == r.x2) columns.insert(r.x1);
        }
        std::set<float> expected;
        const int n = static_cast<int>(std::floor(31 / c.spacing));
        for (int k = -n; k <= n; ++k) expected.insert(k * c.spacing);
        EXPECT_EQ(columns, expected) << "spacing " << c.spacing;
        EXPECT_GT(firstSymbolLine, 0u);
    }
}

}  // namespace
