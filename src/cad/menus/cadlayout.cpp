#include "cad/menus/cadlayout.h"

#include <algorithm>

namespace {

float NotNegative(float size) {
    return std::max(size, 0.0F);
}

CadRect Rect(float left, float top, float width, float height) {
    return {left, top, NotNegative(width), NotNegative(height)};
}

void PlaceWithPlan(const CadLayoutInput& in, float L, float F, CadLayout& out) {
    const float W = in.innerWidth, V = in.vScrollWidth, H = in.hScrollHeight, Y0 = in.planTop;
    const float Q = W - V - L;
    const float R = L + Q / 2 + V + 20;
    const int others = (in.sectionOn ? 1 : 0) + (in.frontOn ? 1 : 0);
    float pw = Q / 2, ph = F;
    if (others == 0 && !in.threeDOn) {
        pw = Q;
    } else if (others == 1 && !in.threeDOn) {
        const CadRect r = Rect(R, Y0, W - R, F + H);
        (in.sectionOn ? out.section : out.front) = r;
    } else if (others == 1) {
        const float half = (F + H) / 2;
        (in.sectionOn ? out.section : out.front) = Rect(R, Y0, W - R, half);
        out.threeD = Rect(R, Y0 + half, W - R, half);
    } else if (others == 2 && !in.threeDOn) {
        const float half = (F + H) / 2;
        out.section = Rect(R, Y0, W - R, half);
        out.front = Rect(R, Y0 + half, W - R, half + 35);
    } else if (others == 2) {
        const float p4 = (F - H) / 2;
        ph = p4;
        out.front = Rect(R, Y0, W - R, p4 + H);
        out.threeD = Rect(L, Y0 + p4 + H + 35, Q / 2 + V, p4 + H);
        out.section = Rect(R, Y0 + p4 + H + 35, W - R, p4 + H);
    } else {  // 3D only beside the plan
        out.threeD = Rect(R, Y0, W - R, F + H);
    }
    out.plan = Rect(L, Y0, pw, ph);
    pw = out.plan->width;
    ph = out.plan->height;
    out.planVisible = true;
    out.sectionVisible = out.section.has_value();
    out.frontVisible = out.front.has_value();
    out.threeDVisible = out.threeD.has_value();

    out.vScrollLeft = L + pw;
    out.vScrollHeight = NotNegative(ph - 20);
    out.zoomPanelLeft = L;
    // The bar ends at the right edge of PanVScroll and takes what the zoom panel leaves; beside
    // a narrow plan it keeps a working width and the panel gives up room to it instead.
    const float right = L + pw + V;
    const float barWidth =
        std::min(std::max(pw + V - in.zoomPanelWidth + 35, kLeastPanBarWidth), pw + V);
    const CadRect bar{right - barWidth, Y0 + ph, barWidth, in.hScrollHeight};
    out.hScroll = bar;
    out.zoomPanelTop = bar.top - 35;
    out.zoomPanelWidth = std::min(in.zoomPanelWidth, NotNegative(bar.left - L + 35));
}

void PlaceWithoutPlan(const CadLayoutInput& in, float L, float F, CadLayout& out) {
    const float W = in.innerWidth, V = in.vScrollWidth, H = in.hScrollHeight, Y0 = in.planTop;
    const float Q = W - V - L;
    const float G = (W - L) / 2;
    const float full = F + H;
    const int on = (in.sectionOn ? 1 : 0) + (in.frontOn ? 1 : 0) + (in.threeDOn ? 1 : 0);
    float planWidth = Q;
    if (on == 1) {
        planWidth = Q / 2;
        if (in.sectionOn) out.section = Rect(L + 20, Y0, W - L - 20, full);
        if (in.frontOn) out.front = Rect(L, Y0, W - L, full);
        if (in.threeDOn) out.threeD = Rect(L, Y0, W - L, full);
    } else if (on == 2) {
        const bool threeD = in.threeDOn;
        if (!threeD) {
            out.section = Rect(L, Y0, G, full);
            out.front = Rect(L + G, Y0, G, full);
        } else {
            out.threeD = Rect(L, Y0, G, full);
            (in.frontOn ? out.front : out.section) = Rect(L + G, Y0, G, full);
        }
    } else if (on == 3) {
        out.threeD = Rect(L, Y0, G, full);
        out.section = Rect(L + G, Y0, W - L - G, full / 2);
        out.front = Rect(L + G, Y0 + full / 2, W - L - G, full / 2);
    } else {
        planWidth = Q / 2;
        out.threeD = Rect(L, Y0, W - L, full);
    }
    out.plan = Rect(L, Y0, planWidth, F);
    out.planVisible = false;
    out.sectionVisible = out.section.has_value();
    out.frontVisible = out.front.has_value();
    out.threeDVisible = out.threeD.has_value();
}

}  // namespace

CadLayout ComputeCadLayout(const CadLayoutInput& in) {
    CadLayout out;
    if (in.minimised || in.innerHeight == 0) return out;
    const float L = in.sidePanelOn ? in.sidePanelWidth + 50 : 35;
    out.drawingLeft = L;
    const float W = in.innerWidth;
    out.tabs = Rect(L, 0, W - L, in.tabHeight);
    out.lineCountWidth = NotNegative(out.tabs->width - in.lineCountLeft - 50);
    const float B = (in.statusBarOn ? in.statusBarHeight : 0) + in.hScrollHeight + 35;
    const float F = in.innerHeight - B - in.tabHeight;
    if (in.planOn)
        PlaceWithPlan(in, L, F, out);
    else
        PlaceWithoutPlan(in, L, F, out);
    return out;
}

void ToggleDisplayView(bool (&on)[4], int index) {
    if (index < 0 || index > 3) return;
    on[index] = !on[index];
    if (!on[0] && !on[1] && !on[2] && !on[3]) on[0] = true;
}
