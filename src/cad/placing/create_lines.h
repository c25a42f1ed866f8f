#pragma once
// Creating line items of every kind, pictures, rulers and text items from the draw tools'
// points (AnchorX/AnchorY, LastPointX/LastPointY, ShapeRadius, the arc's centre and angles) and
// the new-item defaults.
#include <cstdint>
#include <string>

// The largest radius (plan inches) of an item AddLineItem appends.
inline constexpr float kLargestShapeRadius = 5000.0f;

// Appends a line item of `lineType` (7 line, 8 rectangle, 9 circle, 10 ellipse, 11 arc, or a
// copied type) unless it is refused: two equal points (except a circle), a circle of radius 0,
// or any item while ShapeRadius is above kLargestShapeRadius. Draws it and builds its 3D node when
// shown.
void AddLineItem(int16_t lineType);
// Draws new line item `n` on its drawing in its display colour, or redraws the symbol editor
// for one made there (drawing 0), and builds its 3D node when the 3D view is shown.
void ShowNewLine(int32_t n);
// Appends a picture item of `fileName` whose box is fitted to the width-to-height `ratio`
// (changing LastPointX or LastPointY); a box without extent is refused. Draws nothing.
void AddImageItem(const std::string& fileName, float ratio);
// Appends a ruler at (x, y) (a ruler length of 0 becomes 20 feet first) and builds its 3D node
// when shown. Draws nothing.
void AddRulerItem(float x, float y);
// Asks for the text and appends a text item at (AnchorX, AnchorY); an empty answer or Cancel
// creates nothing. Draws it.
void AddTextItem();
