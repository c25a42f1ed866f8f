#pragma once
// The CAD import's SVG reader: Qt SVG renders the drawing onto a paint device that draws
// nothing but collects the geometry of each path, shape and text it is given, in the SVG's
// own units (y turned upwards, as the CAD drawings have it). Every entity is on layer "0".
#include <memory>
#include <string>

#include "platform/cadimport/cadimport.h"

std::unique_ptr<CadDrawingData> ReadSvgDrawing(const std::string& path, std::string& error);
