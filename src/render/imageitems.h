#pragma once
// Image items: line items of Type 14 that show a picture file stretched over a world
// rectangle on the plan.
#include <cstdint>
#include <memory>
#include <string>

class Surface;
class SurfaceImage;

// Largest picture an image item decodes, in pixels (width x height), and on either side.
inline constexpr int64_t kImageItemMaxPixels = 64LL * 1024 * 1024;
inline constexpr int32_t kImageItemMaxSide = 16384;

// Draws image item `index` of LineItems: its picture file (FileName, as stored) painted with its
// top-left corner at (X1, Y1) and size (X2 - X1, Y2 - Y1), mirrored by a negative size. Only a
// regular file is opened (never a device, pipe or folder), a BMP, GIF, PNG or JPEG whose size
// is within the limits above. Otherwise, and when the picture cannot be read or painted, a
// placeholder marks the rectangle in its layer's colour: the box, both diagonals and the file
// name centred on (LabelX, LabelY) in FONTLINE at half FONTLINESIZE. Decoded pictures are kept
// between redraws, keyed by path and modification time. Nothing is reported to the caller.
void DrawImageItem(Surface& plan, int32_t index);

// The decoded picture of a file fit to show on the plan (a regular file within the limits
// above), from the cache or read now; nullptr when it is none.
std::shared_ptr<SurfaceImage> LoadPlanPicture(Surface& plan, const std::string& path);

// Forgets every decoded picture (start-up state).
void ClearImageItemCache();

// The decoded picture of an image file fit to show on the picture (a regular file within the
// limits above, kept between redraws); nullptr when there is none.
std::shared_ptr<SurfaceImage> ImageItemPicture(Surface& picture, const std::string& path);
