#pragma once
// "Convert to Darvello" of the CAD import window: the entities of the open drawing become line
// items (lines, polylines with their points, circles, arcs, ellipses) and text items of the
// current drawing, where the last preview placed them.
#include <cstdint>
#include <string>

#include "interchange/cadpreview.h"

// The plot position (whole inches) of the drawing's left edge and top edge.
struct CadImportOffsets {
    int32_t X = 0, Y = 0;
};
CadImportOffsets PrepareCadOffsets(const CadImportView& view);
// The plot point of a drawing point (plot y grows downwards).
void CadToPlot(const CadImportView& view, const CadImportOffsets& offsets, float x, float y,
               float& px, float& py);

// How a refusal names an entity: its kind, its number among the drawing's entities and its
// layer ("The arc (entity 3) on layer "STAGE"").
std::string CadEntityField(const CadEntity& e, int64_t number);
// The number of drawing entities the conversion would add (items and polyline points).
int32_t CountCadConversion(const CadImportView& view);
// "" when every entity the conversion would take lies, read and placed, within the drawing
// range (GeometryNumberRefusal): its points and sizes as the drawing gives them, and every
// number the conversion stores for it (the places, Z, radii, ends, label places and polyline
// points of its items, each line of a text); otherwise the refusal naming the first entity that
// does not (its kind, its place in the drawing and its layer).
std::string CadConversionRangeRefusal(const CadImportView& view);
// "" unless the entity's radius or text height is below 0, which a DXF one never is (a mirrored
// circle or text has its plane turned over instead); then the sentence naming `field` ("The
// circle (entity 2) on layer "0"") that says so. Both DXF imports refuse such an entity.
std::string CadNegativeSizeRefusal(const CadEntity& e, const std::string& field);

// The whole command: stores the page size and scale in the current drawing, takes each layer's
// plot layer from plotLayers (row i at index i - 1), converts, checks the entity limit and marks
// the design changed. Without an open drawing, when an entity lies beyond the drawing
// (CadConversionRangeRefusal) or when the items would pass the design's entity limit, it says so
// and changes nothing; then the result is -1. Otherwise the number
// of items added.
int32_t ConvertCadDrawing(const CadImportView& view, const std::vector<int16_t>& plotLayers);
