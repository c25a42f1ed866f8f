#include "platform/cadimport/cadimport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "platform/cadimport/cadgeometry.h"

namespace area_state {
CadImportLibraryState cadImportLibrary;
CadImportWiring cadImportWiring;
}  // namespace area_state

namespace {

using OpenDrawing = OpenCadDrawing;

OpenDrawing* Find(int32_t handle) {
    auto& drawings = CadImportLibrary().drawings;
    const auto found = drawings.find(handle);
    return found == drawings.end() ? nullptr : &found->second;
}

const std::vector<CadEntity>* Entities(const OpenDrawing& d) {
    if (d.layout < 0 || d.layout >= static_cast<int32_t>(d.data.Layouts.size())) return nullptr;
    return &d.data.Layouts[static_cast<size_t>(d.layout)];
}

void Extend(float box[4], bool& any, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!any) {
        box[0] = box[1] = fx;
        box[2] = box[3] = fy;
        any = true;
        return;
    }
    box[0] = std::min(box[0], fx);
    box[1] = std::max(box[1], fx);
    box[2] = std::max(box[2], fy);
    box[3] = std::min(box[3], fy);
}

void MeasureBox(OpenDrawing& d) {
    CadBox box;
    if (const std::vector<CadEntity>* entities = Entities(d))
        for (const CadEntity& e : *entities) box.Add(e);
    std::copy(box.box, box.box + 4, d.box);
}

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

void CadBox::Add(const CadEntity& e) {
    switch (e.Kind) {
        case kCadKindCircle:
            Extend(box, any, e.Point1.X - e.CurveRadius, e.Point1.Y - e.CurveRadius);
            Extend(box, any, e.Point1.X + e.CurveRadius, e.Point1.Y + e.CurveRadius);
            break;
        case kCadKindArc:
            for (const CadPoint& p :
                 FlattenArc(e.Point1.X, e.Point1.Y, e.CurveRadius, e.StartAngle, e.EndAngle))
                Extend(box, any, p.X, p.Y);
            break;
        case kCadKindEllipse:
            for (const CadPoint& p :
                 FlattenEllipse({e.Point1.X, e.Point1.Y, e.Point2.X, e.Point2.Y, e.Ratio, 0, 0}))
                Extend(box, any, p.X, p.Y);
            break;
        case kCadKindText:
        case kCadKindMText:
            Extend(box, any, e.Point1.X, e.Point1.Y);
            break;
        default:
            for (const CadPoint& p : e.Points) Extend(box, any, p.X, p.Y);
            break;
    }
}

bool IsReadableDrawingFile(const std::string& path, uintmax_t largest, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "\"" + path + "\" was not found.";
        return false;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "\"" + path + "\" is not a file.";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > largest) {
        error = "\"" + path + "\" is larger than the " + std::to_string(largest >> 20) +
                " MB a drawing may be, so it was not read. Save only the part of the drawing you " +
                "need (a floor, the stage area) as a file of its own and import that.";
        return false;
    }
    return true;
}

CadFileReader SetSvgDrawingReader(CadFileReader reader) {
    return std::exchange(CadImportHooks().svgReader, std::move(reader));
}

int32_t DXFCreate(const std::string& path) {
    CadImportLibraryState& state = CadImportLibrary();
    state.lastError.clear();
    const std::string ext = LowerExtension(path);
    std::unique_ptr<CadDrawingData> data;
    if (ext == ".dxf") {
        data = ReadDxfDrawing(path, state.lastError);
    } else if (ext == ".svg") {
        if (const CadFileReader& svg = CadImportHooks().svgReader)
            data = svg(path, state.lastError);
        else
            state.lastError = "SVG drawings cannot be read in this version.";
    } else {
        state.lastError = "\"" + path + "\" is not a DXF or SVG drawing.";
    }
    if (!data) {
        if (state.lastError.empty()) state.lastError = "\"" + path + "\" could not be read.";
        return 0;
    }
    if (data->Layouts.empty()) {
        data->Layouts.emplace_back();
        data->LayoutNames = {"Model"};
    }
    if (data->LayoutNames.empty()) data->LayoutNames.push_back("Model");
    data->LayoutNames.resize(data->Layouts.size(), "Layout");
    OpenDrawing drawing;
    drawing.data = std::move(*data);
    MeasureBox(drawing);
    const int32_t handle = state.nextHandle++;
    state.drawings.emplace(handle, std::move(drawing));
    return handle;
}

const std::string& CadLastError() {
    return CadImportLibrary().lastError;
}

int32_t DXFUnits(int32_t handle, int32_t& code) {
    const OpenDrawing* d = Find(handle);
    if (!d) return 0;
    code = d->data.Units;
    return 1;
}

int32_t DXFLayoutCount(int32_t handle) {
    const OpenDrawing* d = Find(handle);
    return d ? static_cast<int32_t>(d->data.Layouts.size()) : 0;
}

std::string DXFLayoutName(int32_t handle, int32_t index) {
    const OpenDrawing* d = Find(handle);
    if (!d || index < 0 || index >= static_cast<int32_t>(d->data.LayoutNames.size())) return {};
    return d->data.LayoutNames[static_cast<size_t>(index)];
}

int32_t DXFLayoutCurrent(int32_t handle, int32_t& index, bool set) {
    OpenDrawing* d = Find(handle);
    if (!d) return 0;
    if (!set) {
        index = d->layout;
        return 1;
    }
    if (index < 0 || index >= static_cast<int32_t>(d->data.Layouts.size())) return 0;
    d->layout = index;
    MeasureBox(*d);
    return 1;
}

void DXFProhibitCurvesAsPoly(int32_t handle, int32_t prohibit) {
    if (OpenDrawing* d = Find(handle)) d->prohibit = prohibit;
}

void GetBox(int32_t handle, float& minX, float& maxX, float& maxY, float& minY) {
    const OpenDrawing* d = Find(handle);
    const float none[4] = {0, 0, 0, 0};
    const float* box = d ? d->box : none;
    minX = box[0];
    maxX = box[1];
    maxY = box[2];
    minY = box[3];
}

void DXFEnum(int32_t handle, int32_t hidden,
             const std::function<bool(const CadEntity&)>& callback) {
    const OpenDrawing* d = Find(handle);
    if (!d) return;
    const std::vector<CadEntity>* entities = Entities(*d);
    if (!entities) return;
    std::map<std::string, bool> off;
    for (const CadLayerInfo& layer : d->data.Layers) off[layer.Name] = layer.Off;
    for (const CadEntity& e : *entities) {
        if (hidden == 0) {
            const auto layer = off.find(e.LayerName);
            if (layer != off.end() && layer->second) continue;
        }
        if (d->prohibit == 0 && e.Kind == kCadKindPolyline && e.Points.size() >= 2) {
            CadEntity line = e;
            line.Kind = kCadKindLine;
            for (size_t i = 0; i + 1 < e.Points.size(); ++i) {
                SetPoints(line, {e.Points[i], e.Points[i + 1]});
                if (!callback(line)) return;
            }
            continue;
        }
        if (!callback(e)) return;
    }
}

void DXFConvert(std::vector<float>& xs, std::vector<float>& ys, const CadEntity& entity) {
    xs.clear();
    ys.clear();
    for (const CadPoint& p : entity.Points) {
        xs.push_back(p.X);
        ys.push_back(p.Y);
    }
}

const CadDrawingData* CadDrawingOf(int32_t handle) {
    const OpenDrawing* d = Find(handle);
    return d ? &d->data : nullptr;
}

void DXFClose(int32_t handle) {
    CadImportLibrary().drawings.erase(handle);
}

std::string CadUnitsName(int32_t code) {
    switch (code) {
        case 1:
            return "Inches";
        case 2:
            return "Feet";
        case 4:
            return "Millimeters";
        case 5:
            return "Centimeters";
        case 6:
            return "Meters";
        case 14:
            return "Decimeters";
        default:
            return "Inches";
    }
}

double CadUnitsPercent(int32_t code) {
    switch (code) {
        case 2:
            return 1200.0;
        case 4:
            return 100.0 / 25.4;
        case 5:
            return 100.0 / 2.54;
        case 6:
            return 100.0 / 0.0254;
        case 14:
            return 100.0 / 0.254;
        default:
            return 100.0;
    }
}

void ResetCadImportLibrary() {
    area_state::cadImportLibrary = CadImportLibraryState{};
}
