#pragma once
// The segments a tool's outline draws on a recording picture, and their comparison with the
// segments expected.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"

namespace cadtest {

struct Seg {
    float x1, y1, x2, y2;
};

// The segments drawn on `plot` since the last call, every one dotted in MoveColor with the XOR
// pen; the records are cleared for the next call.
inline std::vector<Seg> TakeOutlineSegs(RecordingSurface& plot) {
    std::vector<Seg> segs;
    for (const SurfaceRecord& r : plot.Records()) {
        if (r.op != SurfaceOp::Line) continue;
        EXPECT_EQ(r.colour, MoveColor);
        EXPECT_EQ(r.state.drawMode, Surface::vbXorPen);
        EXPECT_EQ(r.state.drawStyle, Surface::vbDot);
        segs.push_back({r.x1, r.y1, r.x2, r.y2});
    }
    plot.ClearRecords();
    return segs;
}

inline void ExpectSegs(const std::vector<Seg>& got, const std::vector<Seg>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got[k].x1, want[k].x1, 1e-3) << "segment " << k;
        EXPECT_NEAR(got[k].y1, want[k].y1, 1e-3) << "segment " << k;
        EXPECT_NEAR(got[k].x2, want[k].x2, 1e-3) << "segment " << k;
        EXPECT_NEAR(got[k].y2, want[k].y2, 1e-3) << "segment " << k;
    }
}

}  // namespace cadtest
