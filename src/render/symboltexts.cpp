// The text stage of DrawSymbol: the ten text slots of a symbol, as an instrument's attribute
// labels or a placed symbol's own texts, turned, sized for the zoom and framed by the USITT
// convention where the design asks for it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/labeltexts.h"
#include "render/planreach.h"
#include "render/printtransform.h"
#include "render/rotatedellipse.h"
#include "render/rotatedtext.h"
#include "render/symbolfills.h"
#include "render/symbols_internal.h"
#include "render/worldunits.h"

namespace {

constexpr float kFrameMargin = 1.3f;
constexpr float kBoxFactor = 0.9f;

// The display colour of label k.
uint32_t LabelColour(int k) {
    static constexpr std::array<uint32_t DisplayPreferencesRecord::*, 10> kColours{
        &DisplayPreferencesRecord::InstNumColor,
        &DisplayPreferencesRecord::InstColorNumColor,
        &DisplayPreferencesRecord::InstChannelNumColor,
        &DisplayPreferencesRecord::InstDimmerNumColor,
        &DisplayPreferencesRecord::InstCircuitNumColor,
        &DisplayPreferencesRecord::InstPurposeColor,
        &DisplayPreferencesRecord::InstWattageColor,
        &DisplayPreferencesRecord::InstLampingColor,
        &DisplayPreferencesRecord::InstAngleColor,
        &DisplayPreferencesRecord::InstUserLabelColor};
    return DisplayPreferences(1).*kColours[k - 1];
}

uint32_t LayerColour(int16_t layer) {
    return Layers.InRange(layer) ? Layers(layer).Color : 0;
}

using symbolfills::SetColour;

struct SlotFont {
    std::string name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The frame the USITT convention draws about a channel (3), dimmer (4) or circuit (5) label
// centred on (ax, ay), of half sizes w and h, reading at angle t.
void DrawUsittFrame(Surface& pic, int k, float ax, float ay, float w, float h, int16_t t) {
    w = std::max(w, h);
    if (k == kLabelChannel) {
        ResumeNextStep([&] { pic.SetDrawWidth(2); });
        ResumeNextStep([&] { pic.SetFillStyle(Surface::vbFSTransparent); });
        ResumeNextStep([&] { pic.SetDrawStyle(Surface::vbSolid); });
        const float r = w > h ? kFrameMargin * w : kFrameMargin * h;
        const float aspect = w > h ? h / w : 1.0f;
        DrawRotatedEllipse(pic, ax, ay, r, aspect, t);
    } else if (k == kLabelDimmer) {
        const float bw = kFrameMargin * kBoxFactor * w;
        const float bh = kFrameMargin * kBoxFactor * h;
        CornerQuad q{ax - bw, ay - bh, ax + bw, ay - bh, ax + bw, ay + bh, ax - bw, ay + bh};
        RotateCorners(t, ax, ay, q);
        ResumeNextStep([&] { pic.SetDrawWidth(2); });
        ResumeNextStep([&] { pic.Line(q.X1, q.Y1, q.X2, q.Y2); });
        ResumeNextStep([&] { pic.Line(q.X2, q.Y2, q.X3, q.Y3); });
        ResumeNextStep([&] { pic.Line(q.X3, q.Y3, q.X4, q.Y4); });
        ResumeNextStep([&] { pic.Line(q.X4, q.Y4, q.X1, q.Y1); });
    } else if (k == kLabelCircuit) {
        const float fh = kFrameMargin * h;
        CornerQuad q{ax - w, ay - fh, ax + w, ay - fh, ax + w, ay + fh, ax - w, ay + fh};
        RotateCorners(t, ax, ay, q);
        ResumeNextStep([&] { pic.SetDrawWidth(2); });
        ResumeNextStep([&] { pic.Line(q.X1, q.Y1, q.X2, q.Y2); });
        ResumeNextStep([&] { pic.Line(q.X3, q.Y3, q.X4, q.Y4); });
        float lx = ax - kFrameMargin * w, ly = ay;
        RotatePoint(t, ax, ay, lx, ly);
        ResumeNextStep([&] { pic.Line(q.X1, q.Y1, lx, ly); });
        ResumeNextStep([&] { pic.Line(lx, ly, q.X4, q.Y4); });
        float rx = ax + kFrameMargin * w, ry = ay;
        RotatePoint(t, ax, ay, rx, ry);
        ResumeNextStep([&] { pic.Line(q.X2, q.Y2, rx, ry); });
        ResumeNextStep([&] { pic.Line(rx, ry, q.X3, q.Y3); });
    }
}

// A text slot laid out as PrintSlot prints it: the picture's font set, the half sizes of the
// text, its anchor turned with the symbol, the angle it reads at and where it starts.
struct SlotLayout {
    float size = 0;
    float w = 0, h = 0;
    float ax = 0, ay = 0;
    float cx = 0, cy = 0;
    int16_t t = 0;
};

// Sets the picture's font for `font`, sized for the zoom or the paper, and lays the text out
// centred on the anchor (ax, ay), which turns with the symbol about its insertion point; the
// text reads at the symbol's angle, never upside down unless AlignGraphicText says so, and
// horizontally with NoInstAttrRotation. May take the angle of an instrument's pipe.
SlotLayout LayOutSlot(SymbolCall& call, const std::string& text, const SlotFont& font, float ax,
                      float ay) {
    Surface& pic = call.picture;
    SlotLayout laid;
    float size = font.size;
    if (IsPrintTarget(pic))
        size = PrintedSymbolFontSize(size);
    else
        PointsToSurfaceFontSize(pic, size);
    ResumeNextStep([&] { pic.SetFontSize(size); });
    ResumeNextStep([&] { pic.SetFontName(font.name); });
    ResumeNextStep([&] { pic.SetFontSize(size); });
    pic.SetFontBold(font.bold);
    pic.SetFontItalic(font.italic);
    pic.SetFontUnderline(font.underline);
    pic.SetFontStrikethru(false);
    laid.size = size;
    const Surface::TextExtent extent = pic.TextSize(text);
    laid.w = extent.width / 2;
    laid.h = extent.height / 2;
    if (call.owner > 0 && AlignGraphicText != 0 && Instruments.InRange(call.owner)) {
        const int16_t holder = Instruments(call.owner).HolderNumber;
        if (LightingPositions.InRange(holder)) {
            const LightingPosition& pos = LightingPositions(holder);
            if (pos.Type != 3 && pos.Type != 4) call.angle = pos.Orientation;
        }
    }
    const int16_t angle = call.angle;
    RotatePoint(angle, call.x, call.y, ax, ay);
    laid.ax = ax;
    laid.ay = ay;
    laid.t = UprightTextStart(angle, ax, ay, laid.w, laid.h, laid.cx, laid.cy);
    return laid;
}

bool FramedSlot(int k) {
    return (k == kLabelChannel || k == kLabelDimmer || k == kLabelCircuit) &&
           DisplayPreferences(1).ShowUSITT != 0;
}

// Adds to `reach` where slot `k` laid out as `laid` prints: its box turns about its anchor, its
// glyphs may stand out of their cells by a fraction of the line, and a USITT frame reaches 1.84
// times the larger half size out.
void AddSlotReach(PlanReach& reach, int k, const SlotLayout& laid) {
    const double w = std::fabs(laid.w), h = std::fabs(laid.h);
    const double half = std::hypot(w, h);
    reach.AddDisc(laid.ax, laid.ay, (FramedSlot(k) ? 2 * half : half) + h, 2);
}

// Prints `text` as LayOutSlot lays it out, and its USITT frame; `laidOut` is set once the text
// is laid out, and then its reach is added to what the call learns.
void PrintSlot(SymbolCall& call, int k, const std::string& text, const SlotFont& font, float ax,
               float ay, bool& laidOut) {
    Surface& pic = call.picture;
    const SlotLayout laid = LayOutSlot(call, text, font, ax, ay);
    if (call.printed != nullptr) AddSlotReach(*call.printed->reach, k, laid);
    laidOut = true;
    pic.SetCurrentX(laid.cx);
    pic.SetCurrentY(laid.cy);
    ResumeNextStep([&] {
        DrawRotatedText(pic, pic.hDC(), font.name, laid.size, text, laid.t, font.italic, font.bold,
                        font.underline);
    });
    if (FramedSlot(k)) DrawUsittFrame(pic, k, laid.ax, laid.ay, laid.w, laid.h, laid.t);
}

SlotFont FontOf(const SymbolTextSlot& slot, float size, bool trimName) {
    SlotFont f;
    f.name = trimName ? vb::Trim(slot.FontStyle) : slot.FontStyle;
    f.size = size;
    f.bold = slot.FontBold != 0;
    f.italic = slot.FontItalic != 0;
    f.underline = slot.FontUnderline != 0;
    return f;
}

// Runs `use(k, text, font, ax, ay)` for each text slot the call shows, in order, with the
// slot's text, font and anchor before it turns with the symbol. While `colour` is set the
// slots' display colours are set on the picture as they come, for printing them.
template <class Use>
void EachTextSlot(SymbolCall& call, bool colour, Use&& use) {
    Surface& pic = call.picture;
    if (!DrawingSheets.InRange(CurrentDrawing) || DrawingSheets(CurrentDrawing).ZoomLevel < 1)
        return;
    const bool erasing = pic.BackColor() == pic.ForeColor();
    const SymbolPlacement* place = CallPlacement(call);
    const bool placed = call.owner == 0 && place;
    const bool instrument = call.owner > 0 && Instruments.InRange(call.owner);
    if (!placed && !instrument) return;  // grip items, distros, previews: no texts
    const bool templatePlacement = placed && IsTemplatePlacement(*place);
    const SymbolDefinition& sym = SymbolLibrary(call.symbol);
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& lib = sym.Texts(k);
        std::string text;
        SlotFont font;
        float ax = 0, ay = 0;
        if (placed) {
            const SymbolTextSlot& own = place->Texts(k);
            if (own.Flag != 0 && !templatePlacement) continue;
            text = vb::Trim(own.String);
            if (own.Flag == 0 && place->Page == 0 && !templatePlacement) return;
            const uint32_t f = pic.ForeColor();
            if (templatePlacement) {
                if (vb::Trim(text).empty()) continue;
                if (colour) {
                    if (own.Flag != 0) {
                        if (f != MoveColor) pic.SetForeColor(GridColor);
                    } else {
                        pic.SetForeColor(LayerColour(place->Layer));
                    }
                }
                font = FontOf(own, own.FontSize, false);
            } else {
                if (colour && f != MoveColor && f != pic.BackColor()) {
                    if (VIEWCOLORBY == 1)
                        SetColour(pic, place->ObjectColorBy == 0 ? place->ObjectColor : lib.Color);
                    else
                        SetColour(pic, LayerColour(place->Layer));
                }
                if (vb::Trim(text).empty()) continue;
                font = FontOf(lib, lib.FontSize * call.scale, true);
            }
            ax = own.X * call.scale + call.x;
            ay = own.Y * call.scale + call.y;
        } else {
            if (lib.Flag != 0) continue;
            text = GetInstrumentLabelText(call.owner, static_cast<int16_t>(k), call.symbol);
            if (colour && DispInstAttWithLayerColor == 0 && !erasing)
                pic.SetForeColor(LabelColour(k));
            // The label's text comes trimmed.
            if (text.empty()) continue;
            // An instrument's labels keep their size and offsets whatever the scale.
            font = FontOf(lib, lib.FontSize, false);
            const AttributeLabel& offset = Instruments(call.owner).Labels(k);
            ax = call.x + offset.X;
            ay = call.y + offset.Y;
        }
        // An empty or "0" font name sets the text in Arial; the library keeps its own value.
        if (!templatePlacement && (font.name.empty() || font.name == "0")) font.name = "Arial";
        use(k, text, font, ax, ay);
    }
}

}  // namespace

void DrawSymbolTexts(SymbolCall& call) {
    EachTextSlot(call, true,
                 [&](int k, const std::string& text, const SlotFont& font, float ax, float ay) {
                     bool laidOut = false;
                     ResumeNextStep([&] { PrintSlot(call, k, text, font, ax, ay, laidOut); });
                     if (call.printed != nullptr && !laidOut) call.printed->laidOut = false;
                 });
    if (call.printed != nullptr) call.printed->ended = true;
}

bool MeasureSymbolTexts(SymbolCall call, PlanReach& reach) {
    bool measured = true;
    EachTextSlot(call, false,
                 [&](int k, const std::string& text, const SlotFont& font, float ax, float ay) {
                     const bool laidOut = ResumeNextStep(
                         [&] { AddSlotReach(reach, k, LayOutSlot(call, text, font, ax, ay)); });
                     measured = measured && laidOut;
                 });
    return measured;
}

bool BoundSymbolTexts(SymbolCall call, PlanReach& reach, bool built) {
    Surface& pic = call.picture;
    const double perPixel = std::max(std::fabs(pic.ScaleWidth()) / pic.ClientWidthPixels(),
                                     std::fabs(pic.ScaleHeight()) / pic.ClientHeightPixels());
    bool bounded = std::isfinite(perPixel) && !IsPrintTarget(pic);
    // Slots mostly share one size: each size is turned into the picture's once.
    float lastPoints = 0, lastSize = 0;
    bool sized = false;
    auto bound = [&](int k, size_t bytes, float points, float ax, float ay) {
        if (!bounded) return;
        if (!sized || points != lastPoints) {
            lastPoints = lastSize = points;
            bounded = ResumeNextStep([&] { PointsToSurfaceFontSize(pic, lastSize); });
            sized = bounded;
            if (!bounded) return;
        }
        const float size = lastSize;
        // The font's pixel height as the text is printed in it; a glyph is given two of it
        // across for each byte of the text, a line of it down.
        const double em = std::fabs(size) * 20.0 / pic.TwipsPerPixelY() * perPixel;
        const double half = (static_cast<double>(bytes) + 2) * 2 * em;
        const double anchor = std::hypot(ax - call.x, ay - call.y);
        reach.AddDisc(call.x, call.y, anchor + (FramedSlot(k) ? 2 * half : half), 2);
    };
    if (!built && call.owner > 0) {
        // The slots EachTextSlot gives an instrument, each with the longest text it can have.
        if (!DrawingSheets.InRange(CurrentDrawing) || DrawingSheets(CurrentDrawing).ZoomLevel < 1 ||
            !Instruments.InRange(call.owner))
            return bounded;
        const SymbolDefinition& sym = SymbolLibrary(call.symbol);
        const Instrument& unit = Instruments(call.owner);
        for (int k = 1; k <= kSymbolTextSlots; ++k) {
            const SymbolTextSlot& lib = sym.Texts(k);
            if (lib.Flag != 0) continue;
            const size_t bytes =
                InstrumentLabelLengthBound(call.owner, static_cast<int16_t>(k), call.symbol);
            const AttributeLabel& offset = unit.Labels(k);
            bound(k, bytes, lib.FontSize, call.x + offset.X, call.y + offset.Y);
        }
        return bounded && reach.Finite();
    }
    EachTextSlot(call, false,
                 [&](int k, const std::string& text, const SlotFont& font, float ax, float ay) {
                     bound(k, text.size(), font.size, ax, ay);
                 });
    return bounded && reach.Finite();
}
