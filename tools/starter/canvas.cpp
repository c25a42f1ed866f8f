/*
 * Draws flat-coloured shapes into an array of pixels held in memory and writes that array out as
 * an uncompressed 24-bit BMP. Rectangles, lines, outlines and rings are all reduced to polygons,
 * while circles go through the ellipse test. Each shape finally paints through Set, which does the
 * clipping, so callers may draw partly or wholly off the canvas. There is no blending: a later
 * shape overwrites an earlier one, so the order of drawing decides what shows.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace starter {

Canvas::Canvas(int width, int height, uint32_t background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), background) {}

// Pixels lie row by row from the top. Without the bounds test, x equal to the width would land on
// the first pixel of the next row.
void Canvas::Set(int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y * width_ + x)] = colour;
}

void Canvas::FillRect(float x1, float y1, float x2, float y2, uint32_t colour) {
    FillPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, colour);
}

void Canvas::ClearOutsideCircle(float cx, float cy, float r, uint32_t colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy > r * r) Set(x, y, colour);
        }
}

void Canvas::FillCircle(float cx, float cy, float r, uint32_t colour) {
    FillEllipse(cx, cy, r, r, colour);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, uint32_t colour) {
    // The box is rounded outwards so that no edge pixel is missed; the test at each pixel's centre
    // then decides.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
         ++y)
        for (int x = static_cast<int>(std::floor(cx - rx));
             x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Set(x, y, colour);
        }
}

// Scan lines through pixel centres, even-odd rule.
void Canvas::FillPolygon(const std::vector<Px>& points, uint32_t colour) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const Px& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(top)));
         y <= std::min(height_ - 1, static_cast<int>(std::ceil(bottom))); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const Px& a = points[i];
            const Px& b = points[(i + 1) % points.size()];
            // Each edge includes its upper end and excludes its lower one, so a corner lying
            // exactly on the scan line is not counted twice where the outline passes through it.
            // Horizontal edges never match, which keeps the division below from dividing by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit. Crossings at 2.0 and 5.0 fill pixels 2 to 4,
        // whose centres lie between them.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f));
                 x <= static_cast<int>(std::floor(xs[i + 1] - 0.5f)); ++x)
                Set(x, y, colour);
    }
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, uint32_t colour) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction to divide by, so it becomes a dot of the line's
    // width.
    if (len <= 0.0f) {
        FillCircle(x1, y1, width / 2.0f, colour);
        return;
    }
    // Half the width, at right angles to the line: from (0,0) to (10,0) with width 4 the offset is
    // (0,2), giving a band from y -2 to 2.
    const float nx = -dy / len * width / 2.0f, ny = dx / len * width / 2.0f;
    FillPolygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}},
                colour);
}

void Canvas::Outline(const std::vector<Px>& points, float width, uint32_t colour) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Px& a = points[i];
        const Px& b = points[(i + 1) % points.size()];
        Line(a.x, a.y, b.x, b.y, width, colour);
    }
}

void Canvas::Ring(float cx, float cy, float r, float width, uint32_t colour) {
    constexpr int kSteps = 48;
    std::vector<Px> pts;
    for (int i = 0; i < kSteps; ++i) {
        // The last point stops one step short of the full turn, because Outline joins it back to
        // the first.
        const float a = 6.2831853f * static_cast<float>(i) / kSteps;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Outline(pts, width, colour);
}

bool Canvas::SaveBmp(const std::string& path) const {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (width_ * 3 + 3) & ~3;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes * height_);
    std::vector<uint8_t> out;
    auto put16 = [&out](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&put16](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    // The pixels start after 54 bytes of headers, 14 for the file and 40 for the picture.
    put32(54 + imageBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(width_));
    put32(static_cast<uint32_t>(height_));
    put16(1);
    put16(24);
    put32(0);
    put32(imageBytes);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    // A positive height in the header means that rows are stored from the bottom up.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const uint32_t c = pixels_[static_cast<size_t>(y * width_ + x)];
            // Low byte first turns 0xRRGGBB into the blue, green, red order BMP expects.
            out.push_back(static_cast<uint8_t>(c & 0xFF));
            out.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
            out.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
        }
        for (int pad = width_ * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace starter
