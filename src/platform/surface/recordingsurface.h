#pragma once
// A surface that keeps no pixels but lists every figure drawn on it, in world coordinates with
// the drawing state that applied, and every device-context figure in device pixels, so that
// tests of renderers can check what was drawn and how.
//
// Text is measured with a simple fixed metric: a line is one font height high (in pixels, the
// font's size in points converted at the surface's twips per pixel) and every character half
// that height wide. Installed fonts are a list given at construction.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface/surface.h"

enum class SurfaceOp {
    Cls,
    Line,           // (x1, y1)-(x2, y2)
    Box,            // Line ... B: corners (x1, y1), (x2, y2)
    FilledBox,      // Line ... BF
    Circle,         // circle
    Dot,            // PSet at (x1, y1)
    Text,           // one printed line at (x1, y1), font
    Picture,        // PaintPicture: corner (x1, y1), width x2, height y2, text = the picture's file
    DeviceLines,    // LineTo/Polyline: points (closed false)
    DevicePolygon,  // Polygon: points, fillMode, pen, brush
    DeviceEllipse,  // Ellipse: box, pen, brush
    DeviceArc,      // Arc: box, start/end as points[0]/points[1], pen
    DeviceRegion,   // FillRgn: region, brush
    DeviceText,     // TextOut: points[0], text, font, textAlign, opaque
    DevicePixel,    // SetPixel: points[0]
};

struct SurfaceRecord {
    SurfaceOp op = SurfaceOp::Cls;
    SurfaceState state;  // the surface's state when the figure was drawn
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    uint32_t colour = 0;  // pen colour, text colour, or pixel colour
    CircleFigure circle;
    std::string text;
    FontSpec font;
    std::vector<GdiPoint> points;
    bool closed = false;
    GdiRect box;
    PenSpec pen;
    BrushSpec brush;
    RegionSpec region;
    int32_t fillMode = 0;
    uint32_t textAlign = 0;
    bool opaque = false;
    std::optional<RegionSpec> clip;  // the device context's clip region at the time
};

// A picture as the recording surface loads it: its file and its size read from the file's
// header (BMP, GIF, PNG and JPEG).
class RecordedPicture : public SurfaceImage {
  public:
    RecordedPicture(std::string path, int32_t width, int32_t height)
        : path_(std::move(path)), width_(width), height_(height) {}
    int32_t WidthPixels() const override { return width_; }
    int32_t HeightPixels() const override { return height_; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    int32_t width_;
    int32_t height_;
};

// The size of a BMP, GIF, PNG or JPEG picture read from its header; false when the file is
// none of these or cannot be read.
bool ReadPictureSize(const std::string& path, int32_t& width, int32_t& height);

class RecordingSurface : public Surface {
  public:
    // "Arial", "Times New Roman", "Courier New", "MS Sans Serif", "DejaVu Sans".
    static std::vector<std::string> DefaultFonts();

    explicit RecordingSurface(int32_t widthPixels = 800, int32_t heightPixels = 600,
                              std::vector<std::string> installedFonts = DefaultFonts(),
                              float twipsPerPixelX = 15, float twipsPerPixelY = 15);

    const std::vector<SurfaceRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }

  protected:
    void ResizeBuffer(int32_t, int32_t) override {}
    bool FindInstalledFont(const std::string& name, std::string& installedName) const override;

    void PaintCls() override;
    void PaintWorldLine(float x1, float y1, float x2, float y2, uint32_t colour) override;
    void PaintWorldBox(float x1, float y1, float x2, float y2, uint32_t colour,
                       bool filled) override;
    void PaintWorldCircle(const CircleFigure& figure) override;
    void PaintWorldDot(float x, float y, uint32_t colour) override;
    void PaintWorldText(float x, float y, const std::string& line, const FontSpec& font) override;
    void PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                           float height) override;
    int32_t ReadPixel(float, float) override { return -1; }
    std::shared_ptr<SurfaceImage> ReadPicture(const std::string& path) override;

    void PaintLines(std::span<const GdiPoint> points, bool closed, const PenSpec& pen) override;
    void PaintPolygon(std::span<const GdiPoint> points, int32_t fillMode, const PenSpec& pen,
                      const BrushSpec& brush) override;
    void PaintEllipse(const GdiRect& box, const PenSpec& pen, const BrushSpec& brush) override;
    void PaintArc(const GdiRect& box, GdiPoint start, GdiPoint end, const PenSpec& pen) override;
    void PaintRegion(const RegionSpec& region, const BrushSpec& brush) override;
    void PaintText(GdiPoint at, const std::string& text, const FontSpec& font, uint32_t align,
                   uint32_t colour, bool opaque) override;
    bool PaintPixel(GdiPoint at, uint32_t colour) override;
    GdiSize MeasureText(const FontSpec& font, const std::string& text) override;
    GdiTextMetrics MeasureFont(const FontSpec& font) override;

  private:
    SurfaceRecord& Add(SurfaceOp op);

    std::vector<std::string> fonts_;
    std::vector<SurfaceRecord> records_;
};
