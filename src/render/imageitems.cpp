#include "render/imageitems.h"

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <system_error>
#include <typeindex>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/surface/recordingsurface.h"
#include "platform/surface/surface.h"
#include "render/placeholder.h"
#include "render/worldunits.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kCachedPictures = 16;

struct CachedPicture {
    std::string path;
    fs::file_time_type modified;
    std::type_index surfaceKind;  // pictures are decoded for one kind of surface
    std::shared_ptr<SurfaceImage> picture;
};

// Most recently used first.
std::list<CachedPicture>& Cache() {
    static std::list<CachedPicture> cache;
    return cache;
}

// The decoded picture of a file fit to show, from the cache or read now; nullptr when the
// path names no regular file, the file is too large, or it is no picture.
std::shared_ptr<SurfaceImage> PictureFor(Surface& plan, const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return nullptr;
    const fs::file_time_type modified = fs::last_write_time(path, ec);
    if (ec) return nullptr;
    const std::type_index kind(typeid(plan));
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->path != path || it->surfaceKind != kind) continue;
        if (it->modified == modified) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().picture;
        }
        cache.erase(it);  // the file changed since it was read
        break;
    }
    int32_t width = 0, height = 0;
    if (!ReadPictureSize(path, width, height)) return nullptr;
    if (width <= 0 || height <= 0 || width > kImageItemMaxSide || height > kImageItemMaxSide ||
        static_cast<int64_t>(width) * height > kImageItemMaxPixels)
        return nullptr;
    std::shared_ptr<SurfaceImage> picture;
    try {
        picture = plan.LoadPicture(path);
    } catch (const VbError&) {
        return nullptr;  // not a picture after all, or unreadable
    }
    if (!picture) return nullptr;
    cache.push_front(CachedPicture{path, modified, kind, picture});
    if (cache.size() > kCachedPictures) cache.pop_back();
    return picture;
}

void DrawPlaceholder(Surface& plan, const LineItem& item) {
    const uint32_t colour = Layers.InRange(item.Layer) ? Layers(item.Layer).Color : 0;
    DrawPlaceholderBox(plan, item.X1, item.Y1, item.X2, item.Y2, colour);
    PrintPlaceholderName(plan, item.FileName, item.LabelX, item.LabelY);
}

}  // namespace

void ClearImageItemCache() {
    Cache().clear();
}

void DrawImageItem(Surface& plan, int32_t index) {
    if (!LineItems.InRange(index)) return;
    const LineItem& item = LineItems(index);
    const std::shared_ptr<SurfaceImage> picture = PictureFor(plan, item.FileName);
    if (picture) {
        // a picture that cannot be painted gets the placeholder
        if (ResumeNextStep([&] {
                plan.PaintPicture(*picture, item.X1, item.Y1, item.X2 - item.X1, item.Y2 - item.Y1);
            }))
            return;
    }
    DrawPlaceholder(plan, item);
}

std::shared_ptr<SurfaceImage> ImageItemPicture(Surface& picture, const std::string& path) {
    return PictureFor(picture, path);
}
