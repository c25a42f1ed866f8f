/*
 * Keeps the options of a one-page fixture sheet in an ini section and draws that page on a printer
 * surface. Drawing first scales the page to inches, then computes the beam values and the block
 * layout, which the later steps read. Text and pictures come before the diagrams, which clip the
 * page to one block at a time. The drawing steps go through one SheetSteps object, so a step that
 * fails leaves the following ones running, and the first error is weighed at the end. Loading and
 * saving build their style keys from the same table, which keeps both sides in agreement.
 */
#include "reports/specsheet.h"

#include <cmath>
#include <filesystem>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "calculators/beamviews.h"
#include "model/symbolrelink.h"
#include "model/userfolders.h"
#include "platform/ini/privateprofile.h"
#include "platform/print/printdevice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/beamellipse.h"
#include "render/elevation/beamgeometry.h"
#include "render/symbolpictures.h"

namespace fs = std::filesystem;

namespace {

// A caption of the sheet in the current language; its English text when the table lacks it.
std::string SheetText(int32_t id, const char* english) {
    // Only a VbError falls back to the English text; any other exception passes on to the drawing
    // step that asked for the caption.
    try {
        return GetResourceText(id);
    } catch (const VbError&) {
        return english;
    }
}

constexpr const char* kSection = "EquipmentSpecReport";

// Layout constants, inches.
constexpr float kPictureColumnWidth = 3;
constexpr float kTopBandHeight = 3;
constexpr float kLogoBandHeight = 1;
constexpr float kBlockGap = 0.1f;
constexpr float kDiagramHeight = 2.75f;
constexpr float kNotesBandHeight = 1;

std::string ReadKey(const char* key, const std::string& fallback, const fs::path& file) {
    return GetPrivateProfileString(kSection, key, fallback, 255, file);
}

// A number of the file, or none when the value is not one.
std::optional<double> ReadSheetNumber(const char* key, const fs::path& file) {
    const std::string text = ReadKey(key, "", file);
    if (text.empty()) return std::nullopt;
    const double value = ReadDecimalText(text);
    // A zero counts as a value only when the text holds a digit: "0.0" is a number, while a word
    // that reads as zero gives none and lets the caller keep its field.
    if (value == 0 && text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return value;
}

void ReadFloat(const char* key, float& field, double low, double high, const fs::path& file) {
    // Both ends of the range are allowed. A value outside it is dropped, not clamped, so a
    // FontSize of 500 keeps the size the field already had.
    if (auto value = ReadSheetNumber(key, file); value && *value >= low && *value <= high)
        field = static_cast<float>(*value);
}

void ReadColour(const char* key, uint32_t& field, const fs::path& file) {
    // The upper limit keeps the value within three colour bytes. The range is tested before the
    // conversion to unsigned, which has no defined result for a number such as -5.
    if (auto value = ReadSheetNumber(key, file); value && *value >= 0 && *value <= 0xFFFFFF)
        field = static_cast<uint32_t>(std::nearbyint(*value));
}

// Ties a key prefix to the style it fills: "Title" and "FontSize" make the key TitleFontSize. A
// style added to the table is loaded and saved without further code.
struct StyleKeys {
    const char* prefix;
    SheetTextStyle SheetOptions::*style;
};
constexpr StyleKeys kStyles[] = {{"Title", &SheetOptions::Title},
                                 {"Header", &SheetOptions::Header},
                                 {"Heading", &SheetOptions::Heading},
                                 {"Body", &SheetOptions::Body}};

std::string NumberText(float value) {
    return vb::CStr(value);
}

// The sheet's fonts: a face that is not installed leaves the surface's face in use.
void UseFont(Surface& page, const SheetTextStyle& style, bool bold) {
    // Face and size are set in separate steps, so that a refused face does not keep the size from
    // being set.
    ResumeNextStep([&] { page.SetFontName(style.FontStyle); });
    ResumeNextStep([&] {
        page.SetFontSize(style.FontSize > 0 && style.FontSize <= 200 ? style.FontSize : 10);
    });
    page.SetFontBold(bold);
}

// Prints one line at x, then moves down a line.
void PrintLine(Surface& page, float x, const std::string& text) {
    page.SetCurrentX(x);
    page.Print(text);
}

// A text broken into lines no wider than `width` at its blanks (a word longer than the width
// keeps a line of its own).
std::vector<std::string> WrapText(Surface& page, const std::string& text, float width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // The last word has no blank after it, so it ends with the text and start then moves past the
    // end. For "aa bb" start goes 0, 3, 6, and 6 ends the loop. An empty text gives one empty word
    // and no lines.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A line is closed only when it already holds something, so no empty line is pushed ahead
        // of an overlong word. Widths are those of the font in use, which must therefore be set
        // before the call.
        if (!line.empty() && page.TextWidth(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string SheetLength(double feet, int16_t measureSystem) {
    // 10 ft becomes 3.048 and prints as 3.05 m; 20 ft becomes 6.096 and prints as 6.1 m, since the
    // second decimal is optional.
    if (measureSystem == 2) return vb::Format(feet * 0.3048, "##0.0#") + " m";
    return FormatPlain(feet) + " ft";
}

// The picture painted into a box, its aspect kept, no larger than its own size in inches at
// 96 dots per inch.
void PaintFitted(Surface& page, const SurfaceImage& picture, float x, float y, float width,
                 float height) {
    const float w = picture.WidthPixels() / 96.0f, h = picture.HeightPixels() / 96.0f;
    // A picture without width or height would cause a division by zero below.
    if (w <= 0 || h <= 0) return;
    // The tightest limit wins. A picture of 960 by 480 pixels is 10 by 5 inches; in a box of 3 by
    // 2.9 the factors are 0.3 and 0.58, so it is painted 3 by 1.5 from the box's top left corner.
    const float scale = std::min({1.0f, width / w, height / h});
    page.PaintPicture(picture, x, y, w * scale, h * scale);
}

// Runs the drawing steps one by one and gathers their outcome in a single ResumeNext. One object
// has to serve the whole page, as the result is judged from the first error it holds.
class SheetSteps {
  public:
    template <class F>
    void operator()(F&& step) {
        next_(std::forward<F>(step));
    }
    int32_t Failures(bool report) const {
        if (!next_.Failed()) return 0;
        const VbError& error = *next_.FirstError();
        // In Visual Basic 53 is "File not found" and 481 "Invalid picture"; a first error of
        // either kind does not count as a failure.
        if (error.Number() == 481 || error.Number() == 53) return 0;
        if (report) MsgBox(std::to_string(error.Number()) + "  " + error.Description(), vbOKOnly);
        // Only the first error is examined, so the result is 1 however many steps failed.
        return 1;
    }

  private:
    ResumeNext next_;
};

}  // namespace

fs::path SheetSettingsFile() {
    return fs::path(UserSettingsFolder()) / "darvello 9.ini";
}

SheetOptions LoadSheetOptions(const fs::path& file) {
    // The struct's start values act as the defaults: the number readers leave a field alone unless
    // they find a fitting value.
    SheetOptions o;
    o.TitleText = ReadKey("TitleText", o.TitleText, file);
    o.LogoFile = ReadKey("LogoFile", "", file);
    ReadFloat("Margin", o.Margin, 0, 4, file);
    // Any number other than zero becomes -1, the one value that the drawing code takes as a hidden
    // border.
    if (auto hide = ReadSheetNumber("HideBorder", file)) o.HideBorder = *hide != 0 ? -1 : 0;
    o.Note1 = ReadKey("Note1", "", file);
    o.Note2 = ReadKey("Note2", "", file);
    for (const StyleKeys& keys : kStyles) {
        SheetTextStyle& style = o.*keys.style;
        const std::string prefix = keys.prefix;
        style.FontStyle = ReadKey((prefix + "FontStyle").c_str(), style.FontStyle, file);
        if (style.FontStyle.empty()) style.FontStyle = "ARIAL";
        ReadFloat((prefix + "FontSize").c_str(), style.FontSize, 1, 200, file);
    }
    ReadColour("BorderColor", o.BorderColor, file);
    for (const StyleKeys& keys : kStyles) {
        const std::string prefix = keys.prefix;
        ReadColour((prefix + "ForeColor").c_str(), (o.*keys.style).ForeColor, file);
        ReadColour((prefix + "BackColor").c_str(), (o.*keys.style).BackColor, file);
    }
    return o;
}

bool SaveSheetOptions(const SheetOptions& o, const fs::path& file) {
    // A folder that cannot be created is not reported here; the writes that follow decide the
    // result.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    PrivateProfileBatch batch;
    bool ok = true;
    auto write = [&](const std::string& key, const std::string& value) {
        // The write stands left of the && so that it still runs after an earlier failure. One
        // failed key makes the total false.
        ok = WritePrivateProfileString(kSection, key, value, file) != 0 && ok;
    };
    write("TitleText", o.TitleText);
    write("LogoFile", o.LogoFile);
    write("Margin", NumberText(o.Margin));
    write("HideBorder", o.HideBorder != 0 ? "-1" : "0");
    write("Note1", o.Note1);
    write("Note2", o.Note2);
    for (const StyleKeys& keys : kStyles) {
        write(std::string(keys.prefix) + "FontStyle", (o.*keys.style).FontStyle);
        write(std::string(keys.prefix) + "FontSize", NumberText((o.*keys.style).FontSize));
    }
    write("BorderColor", std::to_string(o.BorderColor));
    for (const StyleKeys& keys : kStyles) {
        write(std::string(keys.prefix) + "ForeColor", std::to_string((o.*keys.style).ForeColor));
        write(std::string(keys.prefix) + "BackColor", std::to_string((o.*keys.style).BackColor));
    }
    // Commit stands first for the same reason: with ok on the left, a failed key would skip it.
    return batch.Commit() && ok;
}

SheetLayout ComputeSheetLayout(float dotsPerInchX, float dotsPerInchY, int32_t offsetX,
                               int32_t offsetY, int32_t paperWidth, int32_t printableHeight,
                               float margin, float viewAspect) {
    SheetLayout l;
    const float ox = offsetX / dotsPerInchX, oy = offsetY / dotsPerInchY;
    // Page coordinates start at the printable corner, so the offsets tell where the paper's edge
    // lies. At 600 dots per inch with offsets of 150 across and 100 down, m is 0.25, PageLeft 0
    // and PageTop 0.083: both edges then lie 0.25 inch inside the paper.
    float m;
    if (offsetX > offsetY) {
        m = ox;
        l.PageLeft = 0;
        l.PageTop = m - oy;
    } else {
        m = oy;
        l.PageTop = 0;
        l.PageLeft = m - ox;
    }
    // The margin moves the left edge alone. In the example above, a paper 5100 dots wide is 8.5
    // inches, which puts PageRight at 8.
    l.PageLeft += margin;
    l.PageRight = paperWidth / dotsPerInchX - 2 * m;
    l.PageBottom = (printableHeight - 1) / dotsPerInchY;
    // At an aspect of 1.4 the diagrams are 2.75 * 1.4 = 3.85 inches wide; an aspect of zero or
    // less counts as 1.4.
    l.DiagramWidth = kDiagramHeight * (viewAspect > 0 ? viewAspect : 1.4f);
    const float T = l.PageTop, L = l.PageLeft, R = l.PageRight, B = l.PageBottom,
                W = l.DiagramWidth;
    // Measured from T, the parameters row starts at 3.1 inches, the results row at 5.95, the notes
    // at 8.8 and the footer at 9.9. The rows above the footer have fixed heights; the footer takes
    // what is left down to B.
    const float gap = kBlockGap, top = T + kTopBandHeight + gap;
    const float second = top + kDiagramHeight + gap;
    const float notes = second + kDiagramHeight + gap;
    // Block 1 holds the page's top left corner and block 8 its bottom right one. The outer border
    // is drawn between these two, so they have to stay at the ends of the page. Index 0 is left
    // empty.
    l.Blocks[1] = {0, L, T, R - kPictureColumnWidth - gap, T + kLogoBandHeight};
    l.Blocks[2] = {0, L, T + kLogoBandHeight + gap, R - kPictureColumnWidth - gap,
                   T + kTopBandHeight};
    l.Blocks[3] = {0, R - kPictureColumnWidth, T, R, T + kTopBandHeight};
    l.Blocks[4] = {0, L, top, R - W - gap, top + kDiagramHeight};
    l.Blocks[5] = {-1, R - W, top, R, top + kDiagramHeight};
    l.Blocks[6] = {0, L, second, R - W - gap, second + kDiagramHeight};
    l.Blocks[7] = {-1, R - W, second, R, second + kDiagramHeight};
    l.Blocks[9] = {0, L, notes, R, notes + kNotesBandHeight};
    l.Blocks[8] = {0, L, notes + kNotesBandHeight + gap, R, B};
    return l;
}

namespace {

// The scale of one diagram: s is page inches per foot, G the grid spacing in feet and g that
// spacing in inches on the page.
struct DiagramFrame {
    float s, G, g;
};

DiagramFrame Frame(float viewHeight, int16_t measureSystem, bool section) {
    DiagramFrame f;
    // A view 40 ft high gives 0.075 inch per foot, so a block 2.75 inches high shows about 36.7
    // ft. A height of zero or less counts as 40.
    f.s = 3.0f / (viewHeight > 0 ? viewHeight : 40.0f);
    f.G = BeamGridSpacing(viewHeight, measureSystem, section);
    // The grid loops advance by g, so it has to be above zero for them to end.
    f.g = f.G * f.s;
    return f;
}

// The clip of a block in device dots, inches converted across and down apart.
void SelectClip(Surface& page, const SheetBlock& b, float dpiX, float dpiY) {
    // Clip regions are given in device dots even though the page is scaled to inches. Windows
    // clips with its own copy of the region, so the handle can be deleted at once.
    DeviceContext& dc = page.hDC();
    const auto region = dc.CreateRectRgn(static_cast<int32_t>(std::nearbyint(b.X1 * dpiX)),
                                         static_cast<int32_t>(std::nearbyint(b.Y1 * dpiY)),
                                         static_cast<int32_t>(std::nearbyint(b.X2 * dpiX)),
                                         static_cast<int32_t>(std::nearbyint(b.Y2 * dpiY)));
    dc.SelectClipRgn(region);
    dc.DeleteObject(region);
}

// Pen widths are dots of a 200-dot printer, so that lines keep their weight on any printer.
void Pen(Surface& page, uint32_t colour, int16_t style, int16_t width) {
    // An inch has 1440 twips. On a 600-dot printer width 4 becomes 12 dots; the lower limit of 1
    // keeps thin lines from rounding to nothing on a coarse device.
    const float dpi = 1440.0f / page.TwipsPerPixelX();
    page.SetForeColor(colour);
    page.SetDrawStyle(style);
    page.SetDrawWidth(static_cast<int16_t>(std::max(1.0f, std::round(width * dpi / 200.0f))));
    page.SetFillStyle(Surface::vbFSTransparent);
}

// The grid's colour: the border colour faded two thirds of the way to white, so that the beam
// drawn over it stands out.
uint32_t GridColour(uint32_t colour) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t c = (colour >> shift) & 0xFF;
        // A byte of 0 rises to 170 and a byte of 255 stays, so 0xFF0000 becomes 0xFFAAAA. No byte
        // can pass 255 and spill into the next.
        result |= (c + (255 - c) * 2 / 3) << shift;
    }
    return result;
}

// Draws both diagrams from the same beam results, which are in feet and turned into inches by each
// diagram's own scale. In each one the clip comes first and the grid next, so that symbol and beam
// lie over the grid.
void DrawDiagrams(Surface& page, SheetSteps& step, const SheetLayout& l, const BeamCalculation& c,
                  const SheetOptions& o, const SpecSheetInputs& in, float dpiX, float dpiY) {
    const int16_t ms = in.MeasureSystem;
    // Plan diagram, block 5: the focus point in the middle, the fixture to its right.
    const SheetBlock& p = l.Blocks[5];
    const DiagramFrame pf = Frame(in.PlanViewHeight, ms, false);
    const float cx = p.X1 + (p.X2 - p.X1) * 0.5f, cy = p.Y1 + (p.Y2 - p.Y1) * 0.5f;
    step([&] { SelectClip(page, p, dpiX, dpiY); });
    step([&] {
        Pen(page, o.BorderColor, Surface::vbSolid, 4);
        page.Line(p.X1, cy, p.X2, cy);
        page.Line(cx, p.Y1, cx, p.Y2);
        Pen(page, GridColour(o.BorderColor), Surface::vbSolid, 1);
        // Lines go outwards from the centre in pairs until both sides are covered; the clip cuts
        // off what passes the block's edge.
        for (float x = 0; cx + x <= p.X2 || cx - x >= p.X1; x += pf.g) {
            page.Line(cx + x, p.Y1, cx + x, p.Y2);
            page.Line(cx - x, p.Y1, cx - x, p.Y2);
        }
        for (float y = 0; cy + y <= p.Y2 || cy - y >= p.Y1; y += pf.g) {
            page.Line(p.X1, cy + y, p.X2, cy + y);
            page.Line(p.X1, cy - y, p.X2, cy - y);
        }
    });
    auto scaleLabel = [&](const SheetBlock& b, const DiagramFrame& f) {
        page.SetForeColor(0);
        UseFont(page, o.Body, false);
        page.SetCurrentX(b.X1 + 0.05f);
        page.SetCurrentY(b.Y1);
        page.Print(BeamScaleLabel(f.G, ms));
    };
    step([&] { scaleLabel(p, pf); });
    step([&] {
        Pen(page, 0, Surface::vbSolid, 1);
        DrawModelSymbol(page, in.PlanModel, 270, cx, cy, pf.s);
    });
    float maxY = 0, minY = 0;
    step([&] {
        if (c.FieldAngle <= 0) return;
        Pen(page, 0, Surface::vbSolid, 4);
        // DrawBeamEllipse is not handed the angle, so SetBeamParameters has to run before it. It
        // takes half of the full cone angle. With 0.075 inch per foot, a floor distance of 20 ft
        // puts the fixture 1.5 inches right of the centre.
        SetBeamParameters(cx + c.FloorDistance * pf.s, cy, cx, cy, c.FieldAngle / 2);
        DrawBeamEllipse(page, -1, c.TrimHeight * pf.s, c.FocusHeight * pf.s, maxY, minY, 5);
    });
    step([&] {
        if (c.BeamAngle <= 0) return;
        Pen(page, 0, Surface::vbDot, 1);
        SetBeamParameters(cx + c.FloorDistance * pf.s, cy, cx, cy, c.BeamAngle / 2);
        DrawBeamEllipse(page, -1, c.TrimHeight * pf.s, c.FocusHeight * pf.s, maxY, minY, 10);
    });

    // Section diagram, block 7: the floor on its bottom edge, the focus vertical in the middle.
    const SheetBlock& q = l.Blocks[7];
    const DiagramFrame sf = Frame(in.SectionViewHeight, ms, true);
    const float sx = q.X1 + (q.X2 - q.X1) * 0.5f;
    // This clip replaces the plan's, so nothing has to be lifted in between.
    step([&] { SelectClip(page, q, dpiX, dpiY); });
    step([&] {
        Pen(page, GridColour(o.BorderColor), Surface::vbSolid, 1);
        // Starts one step away from the middle, because the focus vertical is drawn there
        // afterwards in a heavier line.
        for (float x = sf.g; sx + x <= q.X2 || sx - x >= q.X1; x += sf.g) {
            page.Line(sx + x, q.Y2, sx + x, q.Y1);
            page.Line(sx - x, q.Y2, sx - x, q.Y1);
        }
        for (float y = q.Y2; y >= q.Y1; y -= sf.g) page.Line(q.X1, y, q.X2, y);
        Pen(page, o.BorderColor, Surface::vbSolid, 4);
        page.Line(sx, q.Y2, sx, q.Y1);
    });
    step([&] { scaleLabel(q, sf); });
    // Heights are subtracted because y grows down the page: at 0.075 inch per foot, a trim of 20
    // ft lies 1.5 inches above the floor.
    const float fx = sx + c.FloorDistance * sf.s, fy = q.Y2 - c.TrimHeight * sf.s;
    step([&] {
        Pen(page, 0, Surface::vbSolid, 4);
        // The fixture is a circle with a radius of one foot at the diagram's scale.
        page.Circle(fx, fy, sf.s);
        Pen(page, 0, Surface::vbDash, 1);
        page.Line(sx, q.Y2 - c.FocusHeight * sf.s, fx, fy);
    });
    step([&] {
        Pen(page, 0, Surface::vbSolid, 1);
        DrawModelSymbol(page, in.SectionModel, 0, sx, q.Y2, sf.s);
    });
    auto edges = [&](float halfAngle) {
        // The height in feet of the block's top edge, about 36.7 for a 40 ft view. A cone edge is
        // drawn to the floor or to this height only where BeamSectionEdges flags a meeting point.
        const float topHeight = (q.Y2 - q.Y1) / sf.s;
        const SectionEdges e =
            BeamSectionEdges(c.FloorDistance, c.TrimHeight, c.FocusHeight, halfAngle, topHeight);
        if (e.nearFloor) DrawSegment(page, fx, fy, sx + e.nearFloorX * sf.s, q.Y2);
        if (e.farFloor) DrawSegment(page, fx, fy, sx + e.farFloorX * sf.s, q.Y2);
        if (e.nearTop) DrawSegment(page, fx, fy, sx + e.nearTopX * sf.s, q.Y1);
        if (e.farTop) DrawSegment(page, fx, fy, sx + e.farTopX * sf.s, q.Y1);
    };
    step([&] {
        Pen(page, 0, Surface::vbDot, 1);
        edges(c.BeamAngle / 2);
    });
    step([&] {
        Pen(page, 0, Surface::vbSolid, 4);
        edges(c.FieldAngle / 2);
    });
    // Lifting the clip is a step of its own, so it still runs when a drawing step before it has
    // failed.
    step([&] { page.hDC().SelectClipRgn(0); });
}

}  // namespace

int32_t DrawEquipSpecSheet(Surface& page, const FixtureType& fixture, const SheetOptions& o,
                           const SpecSheetInputs& in) {
    SheetSteps step;
    const int16_t ms = in.MeasureSystem;
    // The page in inches from the printable area's top left corner.
    const float dpi = 1440.0f / page.TwipsPerPixelX();
    const float dpiY = 1440.0f / page.TwipsPerPixelY();
    step([&] {
        // From here on the page unit is the inch; all the coordinates below depend on it.
        page.Scale(0, 0, page.ClientWidthPixels() / dpi, page.ClientHeightPixels() / dpiY);
    });
    // Declared outside the step, so that a failed calculation still leaves a value for the later
    // steps to print.
    BeamCalculation c;
    step([&] {
        // A copy, since the inputs are const and the filter has to be switched off.
        BeamCriteria criteria = in.Criteria;
        criteria.UseFilter = false;
        c = FillBeamCalculation(criteria, fixture, ms);
        ComputeBeamResults(c, ms);
    });
    SheetLayout l;
    step([&] {
        DeviceContext& dc = page.hDC();
        l = ComputeSheetLayout(dpi, dpiY, dc.GetDeviceCaps(DeviceContext::PHYSICALOFFSETX),
                               dc.GetDeviceCaps(DeviceContext::PHYSICALOFFSETY),
                               dc.GetDeviceCaps(DeviceContext::PHYSICALWIDTH),
                               dc.GetDeviceCaps(DeviceContext::VERTRES), o.Margin, in.ViewAspect);
    });
    // A reference into l, so the changes made to blocks 5 and 7 below also reach DrawDiagrams.
    auto& B = l.Blocks;
    step([&] {
        page.SetFontTransparent(true);
        page.SetDrawMode(Surface::vbCopyPen);
        Pen(page, o.BorderColor, Surface::vbSolid, 5);
        if (o.HideBorder != -1) {
            page.Line(B[1].X1, B[1].Y1, B[8].X2, B[8].Y2, o.BorderColor, LineBox::B);
            // The diagrams' right edges would lie on the outer border, so both are narrowed by 0.1
            // inch. This has to happen before the frames are drawn and before the diagrams take
            // their centres.
            B[5].X2 -= 0.1f;
            B[7].X2 -= 0.1f;
        }
        for (int i = 1; i <= 9; ++i)
            if (B[i].Framed == -1)
                page.Line(B[i].X1, B[i].Y1, B[i].X2, B[i].Y2, o.BorderColor, LineBox::B);
        page.SetDrawWidth(1);
    });
    // Logo, fitted into the logo band; without one the title moves up.
    bool logo = false;
    step([&] {
        if (o.LogoFile.empty() || !fs::exists(fs::path(o.LogoFile))) return;
        auto picture = page.LoadPicture(o.LogoFile);
        PaintFitted(page, *picture, B[1].X1 + 0.1f, B[1].Y1 + 0.1f, B[1].X2 - B[1].X1 - 0.2f,
                    B[1].Y2 - B[1].Y1 - 0.1f);
        // Set last, so that a logo that fails to load counts as none and the title still moves up.
        logo = true;
    });
    if (!logo) B[2].Y1 = B[1].Y1 + 0.1f;
    step([&] {
        if (in.PhotographFile.empty()) return;
        auto picture = page.LoadPicture(in.PhotographFile);
        PaintFitted(page, *picture, B[3].X1, B[3].Y1 + 0.1f, B[3].X2 - B[3].X1,
                    B[3].Y2 - B[3].Y1 - 0.1f);
    });
    const float x2 = B[2].X1 + 0.1f;
    step([&] {
        // The line position is set once; after that each Print moves it down, and an empty one
        // leaves a blank line.
        page.SetCurrentY(B[2].Y1);
        UseFont(page, o.Title, true);
        page.SetForeColor(o.Title.ForeColor);
        PrintLine(page, x2, o.TitleText);
        UseFont(page, o.Header, false);
        page.Print("");
        page.SetForeColor(o.Header.ForeColor);
        const std::string lines[4] = {SheetText(4864, "Manufacturer:") + " " + fixture.Manuf,
                                      SheetText(2954, "Instrument Type") + ": " + fixture.Type,
                                      SheetText(2625, "Model:") + " " + fixture.Model,
                                      SheetText(2223, "Lamp") + ": " + fixture.Lamp};
        for (int i = 0; i < 4; ++i) {
            PrintLine(page, x2, lines[i]);
            if (i < 3) page.Print("");
        }
    });
    // Draws a block's heading bar and caption. The heading font must be set before the height is
    // measured, since the bar is one line high. It ends with the body font and colour set, which
    // the lines printed after it rely on.
    auto heading = [&](const SheetBlock& b, const std::string& text, bool notes) {
        UseFont(page, o.Heading, true);
        const float h = page.TextHeight("H");
        page.SetFillStyle(Surface::vbFSSolid);
        page.SetFillColor(o.Heading.BackColor);
        page.Line(b.X1 + 0.1f, b.Y1, notes ? b.X2 - 0.1f : b.X2, b.Y1 + h, o.Heading.BackColor,
                  LineBox::B);
        page.SetFillStyle(Surface::vbFSTransparent);
        page.SetCurrentY(b.Y1);
        page.SetForeColor(o.Heading.ForeColor);
        PrintLine(page, b.X1 + 0.1f, text);
        UseFont(page, o.Body, false);
        page.SetForeColor(o.Body.ForeColor);
        page.Print("");
    };
    step([&] {
        heading(B[4], SheetText(2103, "Parameters"), false);
        const float x = B[4].X1 + 0.1f;
        // An angle of zero or less leaves its caption without a value.
        const std::string lines[5] = {
            SheetText(2651, "Beam Angle:") +
                (c.BeamAngle > 0 ? " " + vb::Format(c.BeamAngle, "##0") + " deg" : ""),
            SheetText(2652, "Field Angle:") +
                (c.FieldAngle > 0 ? " " + vb::Format(c.FieldAngle, "##0") + " deg" : ""),
            SheetText(2781, "Trim Height:") + " " + SheetLength(c.TrimHeight, ms),
            SheetText(1294, "Floor Distance:") + " " + SheetLength(c.FloorDistance, ms),
            SheetText(2787, "Focus Height:") + " " + SheetLength(c.FocusHeight, ms)};
        for (const std::string& line : lines) {
            PrintLine(page, x, line);
            page.Print("");
        }
    });
    step([&] {
        heading(B[6], SheetText(1306, "Results"), false);
        const float x = B[6].X1 + 0.1f;
        // Diameters that are not above zero stay blank, and the intensity is rounded down: 53.8
        // prints as 53.
        const std::string lines[5] = {
            "Beam Angle Diameter: " + (c.BeamDiameter > 0 ? SheetLength(c.BeamDiameter, ms) : ""),
            "Field Angle Diameter: " +
                (c.FieldDiameter > 0 ? SheetLength(c.FieldDiameter, ms) : ""),
            "Throw Distance: " + SheetLength(c.ThrowDistance, ms),
            SheetText(1302, "Incident Angle:") + " " + FormatPlain(c.IncidenceAngle) + " deg",
            "Beam Center Intensity: " + FormatPlain(std::floor(c.Illuminance)) +
                (ms == 1 ? " fc" : " Lux")};
        for (int i = 0; i < 5; ++i) {
            PrintLine(page, x, lines[i]);
            if (i < 4) page.Print("");
        }
    });
    step([&] {
        heading(B[9], SheetText(637, "Notes"), true);
        // The text starts 0.1 inch inside the block and the width gives up 0.3, which leaves 0.2
        // free on the right.
        const float x = B[9].X1 + 0.1f, width = B[9].X2 - B[9].X1 - 0.3f;
        // The number is wrapped together with the text, so it counts towards the first line's
        // width.
        auto note = [&](const std::string& number, const std::string& text) {
            for (const std::string& line : WrapText(page, number + text, width))
                PrintLine(page, x, line);
        };
        if (!o.Note1.empty()) {
            note("1. ", o.Note1);
            page.Print("");
        }
        // The numbers are fixed: this note keeps its "2. " even when the first is empty.
        if (!o.Note2.empty()) note("2. ", o.Note2);
    });
    step([&] {
        page.SetForeColor(o.BorderColor);
        // A copy of the body style, so the smaller size stays with the footer. UseFont sets no
        // colour, so the border colour chosen above holds.
        SheetTextStyle footer = o.Body;
        footer.FontSize = 6;
        UseFont(page, footer, false);
        page.SetCurrentY(B[8].Y2 - 0.15f);
        PrintLine(page, B[8].X1 + 0.1f,
                  "Darvello Equipment Specification  All rights reserved.  Darvello  ");
    });
    DrawDiagrams(page, step, l, c, o, in, dpi, dpiY);
    // Asked once after all the steps, so the user sees one message at most for the page.
    return step.Failures(true);
}

bool PrintEquipSpecSheet(PrintDevice& device, const FixtureType& fixture,
                         const SheetOptions& options, const SpecSheetInputs& inputs) {
    Surface* page = device.StartDrawing("Equipment Specification", false);
    if (page == nullptr) return false;
    // The returned count is not used: a page with failed steps is still printed, and false speaks
    // for the printer alone.
    DrawEquipSpecSheet(*page, fixture, options, inputs);
    return device.EndDocument();
}
