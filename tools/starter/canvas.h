#pragma once
// A small picture canvas for the generic fixture pictures: filled shapes
// and lines on 24-bit pixels, saved as an uncompressed BMP file.
#include <cstdint>
#include <string>
#include <vector>

namespace starter {

struct Px {
    float x;
    float y;
};

class Canvas {
  public:
    Canvas(int width, int height, uint32_t background);  // colours 0xRRGGBB

    void FillRect(float x1, float y1, float x2, float y2, uint32_t colour);
    void FillCircle(float cx, float cy, float r, uint32_t colour);
    void FillEllipse(float cx, float cy, float rx, float ry, uint32_t colour);
    void FillPolygon(const std::vector<Px>& points, uint32_t colour);
    void Line(float x1, float y1, float x2, float y2, float width, uint32_t colour);
    void Outline(const std::vector<Px>& points, float width, uint32_t colour);  // closed
    void Ring(float cx, float cy, float r, float width, uint32_t colour);
    // Paints every pixel outside the circle in `colour`.
    void ClearOutsideCircle(float cx, float cy, float r, uint32_t colour);

    // Writes the canvas as a 24-bit BMP; false when the file could not be written.
    bool SaveBmp(const std::string& path) const;

  private:
    void Set(int x, int y, uint32_t colour);
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace starter
