/*
 * Finds the cable under the pointer and edits the points of a cable in place. HitTestCable samples
 * each segment and reports which half was hit as a signed point number, and that number is what
 * DeleteCablePoint and InsertCablePoint take as their input. Both edits, and the routine that
 * makes points follow a moved item, rely on the used points standing without a gap from slot 1.
 * The 3D rebuild is reached through a hook that may be empty.
 */
#include "cad/picking/pick_cables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickcycle.h"
#include "cad/picking/pickstate.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/cables.h"

namespace {

std::function<void(int32_t)>& Refresh3DHook() {
    return PickingHooks().Refresh3DCable;
}

// Number of points in the run from slot 1.
int16_t RunLength(const Cable& c) {
    // Flag -1 marks a slot in use. Counting stops at the first slot without it, so a gap would
    // hide every point behind it.
    int16_t n = 0;
    while (n < kCableNodes && c.Nodes(n + 1).Flag == -1) ++n;
    return n;
}

// 0 off the segment, else the sample number's half: 1 first half, 2 second.
int SegmentSide(float x, float y, const CableNode& a, const CableNode& b, float T) {
    const float h = T / 2;
    // A cheap reject by the segment's bounding box, widened by h, before any sampling.
    if (!(std::min(a.X, b.X) - h < x && x < std::max(a.X, b.X) + h)) return 0;
    if (!(std::min(a.Y, b.Y) - h < y && y < std::max(a.Y, b.Y) + h)) return 0;
    const float s = std::max(std::fabs(b.X - a.X) / T, std::fabs(b.Y - a.Y) / T);
    // Both ends coincide: there is no direction to step in and the division by s below must not
    // happen, so only the box around the point counts, as first half.
    if (s == 0) return std::fabs(a.X - x) <= h && std::fabs(a.Y - y) <= h ? 1 : 0;
    // Steps are T long on the longer axis, so sample boxes of half-width T/2 meet. From (0,0) to
    // (10,0) with T = 2, s is 5 and samples stand at 0, 2, 4, 6, 8, 10. A click at x = 4.5 meets
    // sample 2, below 2.5, giving 1; x = 5.5 meets sample 3, giving 2.
    const int64_t m = static_cast<int64_t>(pick::RoundEven(s));
    const float dx = (b.X - a.X) / s, dy = (b.Y - a.Y) / s;
    float sx = a.X, sy = a.Y;
    for (int64_t w = 0; w <= m; ++w) {
        if (std::fabs(sx - x) <= h && std::fabs(sy - y) <= h)
            return static_cast<float>(w) < s / 2 ? 1 : 2;
        sx += dx;
        sy += dy;
    }
    return 0;
}

// Positions match when they round to the same tenth: 12.34 and 12.26 both give 123.
int32_t TenthsOf(float v) {
    return static_cast<int32_t>(pick::RoundEven(static_cast<double>(v) * 10));
}

}  // namespace

std::function<void(int32_t)> SetRefresh3DCableHook(std::function<void(int32_t)> hook) {
    // The old hook is moved out before the new one is stored, so the caller can put it back later.
    auto previous = std::move(Refresh3DHook());
    Refresh3DHook() = std::move(hook);
    return previous;
}

int32_t HitTestCable(float x, float y, int16_t& point) {
    point = 0;
    if (!Cables.IsCreated()) return 0;
    const float T = 1.5f * PickTolerance();
    // A zero tolerance ends the test here; SegmentSide divides by T.
    if (!(T > 0)) return 0;
    int16_t found = 0;
    const auto hits = [&](int32_t i) {
        const Cable& c = Cables(i);
        if (c.Page != CurrentDrawing || c.Flag != 0 || !pick::ShownOrZero(c.Layer)) return false;
        for (int k = 2; k <= kCableNodes && c.Nodes(k).Flag == -1; ++k) {
            const int side = SegmentSide(x, y, c.Nodes(k - 1), c.Nodes(k), T);
            if (side == 0) continue;
            // On the segment from point 3 to point 4, k is 4: the first half gives 3, the second
            // -4, so the absolute value is always the nearer end.
            found = static_cast<int16_t>(side == 1 ? k - 1 : -k);
            return true;
        }
        return false;
    };
    const int32_t hit = CyclingScan(Cables.UBound(), HitCycleStart.Cable, hits);
    if (hit == 0 || !AllowPickOnLayer(Cables(hit).Layer)) return 0;
    // Written only after the frozen-layer question, so a No leaves point at 0.
    point = found;
    return hit;
}

int16_t DeleteCablePoint(int32_t cable, int16_t point) {
    if (!Cables.InRange(cable)) return 0;
    Cable& c = Cables(cable);
    const int16_t n = RunLength(c);
    const int p = std::abs(point);
    if (p <= 1 || p >= n) return 0;
    // With 5 points and p = 3, point 4 moves to slot 3 and point 5 to slot 4. Slot 5 is then
    // reset, or the last point would stand there twice.
    for (int j = p; j < n; ++j) c.Nodes(j) = c.Nodes(j + 1);
    c.Nodes(n) = CableNode{};
    if (n == kCableNodes)
        MsgBox("This cable had 50 points, the most a cable can hold. Point " + std::to_string(p) +
                   " has been deleted; the cable now has 49 points.",
               vbOKOnly + vbInformation);
    return 0;
}

int16_t InsertCablePoint(int32_t cable, int16_t& point, float x, float y) {
    if (!Cables.InRange(cable)) return 0;
    Cable& c = Cables(cable);
    const int16_t n = RunLength(c);
    if (n >= kCableNodes) {
        MsgBox("Maximum number of points in a cable has been exceeded." + NewLineText +
               "New point not inserted.");
        return 0;
    }
    // Both halves of a segment lead to the same slot: for the segment from 3 to 4, 3 becomes 4 and
    // -4 becomes 4.
    point = static_cast<int16_t>(point < 0 ? -point : point + 1);
    if (n < point || point < 1) return 0;
    // Copied from the top down so that no point is overwritten before it has moved. The check for
    // a full cable above guarantees that slot n + 1 exists.
    for (int j = n; j >= point; --j) c.Nodes(j + 1) = c.Nodes(j);
    // This slot still holds a copy of the displaced point, which is where the new point gets its
    // in-use flag and, except in slot 2, its height.
    CableNode& fresh = c.Nodes(point);
    fresh.X = x;
    fresh.Y = y;
    if (point == 2) fresh.Z = c.Nodes(1).Z;
    return 0;
}

void MoveAttachedCablePoints(Surface& plan, float newX, float newY, float newHeight, float oldX,
                             float oldY, float oldHeight) {
    if (!Cables.IsCreated()) return;
    const int32_t ox = TenthsOf(oldX), oy = TenthsOf(oldY);
    for (int32_t i = 1; i <= Cables.UBound(); ++i) {
        Cable& c = Cables(i);
        if (c.Flag != 0 || c.Page != CurrentDrawing) continue;
        const int16_t n = RunLength(c);
        for (int k = 1; k <= n; ++k) {
            CableNode& node = c.Nodes(k);
            if (TenthsOf(node.X) != ox || TenthsOf(node.Y) != oy) continue;
            // The erase paints the cable in the background colour, so it has to run while the node
            // still holds its old position.
            plan.SetDrawMode(Surface::vbCopyPen);
            plan.SetForeColor(plan.BackColor());
            plan.SetFillColor(plan.BackColor());
            DrawCable(plan, i, 0);
            node.X = newX;
            node.Y = newY;
            if (newHeight != oldHeight) node.Z = static_cast<float>(UnitsPerFoot) * newHeight;
            const uint32_t colour =
                c.Layer == 0 || !Layers.InRange(c.Layer) ? LineColor : Layers(c.Layer).Color;
            plan.SetForeColor(colour);
            plan.SetFillColor(colour);
            DrawCable(plan, i, 0);
            if (DisplayViewChecked(3) != 0 && Refresh3DHook()) Refresh3DHook()(i);
            ComputeCableLength(i, -1);
        }
    }
}
