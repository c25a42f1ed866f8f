#pragma once
// The CAD-import library: opens a venue drawing (DXF through dxflib; SVG through the reader the
// windows install) and hands its entities over one at a time. A drawing is known by a handle;
// 0 is no drawing. Blocks come exploded with their transforms (nested ones too), polylines with
// their bulges as arcs of points, splines and elliptical arcs flattened into points.
//
// Coordinates are the drawing's own (y upwards), in the drawing's units.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CadPoint {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    bool operator==(const CadPoint&) const = default;
};

// Entity kinds.
inline constexpr int16_t kCadKindLine = 6;
inline constexpr int16_t kCadKindCircle = 8;
inline constexpr int16_t kCadKindArc = 9;
inline constexpr int16_t kCadKindPolyline = 10;  // a polyline of the drawing
inline constexpr int16_t kCadKindCurve = 11;     // a spline, elliptical arc or path as points
inline constexpr int16_t kCadKindText = 15;
inline constexpr int16_t kCadKindEllipse = 18;
inline constexpr int16_t kCadKindMText = 23;

// Flags of a line read from the old 3DLINE entity.
inline constexpr uint8_t kOld3DLine = 2;

// Color above this: the entity has no colour of its own.
inline constexpr uint32_t kCadNoColor = 0x1000000;

// One entity as the library hands it over.
//  - lines: Points holds the two ends, Point1 to Point2 the same;
//  - circles and arcs (centre and radius form, Flags 0): Point1 the centre, CurveRadius the
//    radius, StartAngle and EndAngle in degrees counter-clockwise (those of the file beyond a
//    whole turn brought within one), Point3 and Point4 the arc's start and end points;
//  - ellipses (centre and axis form, Flags 1): Point1 the centre, Point2 the end of the major
//    axis relative to it, Ratio the minor axis over the major one;
//  - polylines and curves: Points in order (a closed one repeats its first point at the end),
//    CurvePointCount = the number of points;
//  - texts: Point1 the insertion point, Point2 the alignment point (Point1 when the file gives
//    none), CurveRadius the height, Angle in degrees (within a turn when the file's lies beyond
//    one), Flags' low three bits non-zero when the text is aligned on Point2.
struct CadEntity {
    int16_t Kind = 0;
    int16_t CurvePointCount = 0;
    uint8_t LineStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    std::vector<CadPoint> Points;
    int32_t PointCount = 0;
    uint32_t Color = kCadNoColor;  // red in the low byte
    float LineWeight = 0.0f;       // millimetres
    float Angle = 0.0f;
    std::string LayerName;
    std::string Text;
    std::string FontName;
    CadPoint Point1, Point2, Point3, Point4;
    float CurveRadius = 0.0f;
    float StartAngle = 0.0f;
    float EndAngle = 0.0f;
    float Ratio = 0.0f;
    uint8_t Flags = 0;
    // Read from a block through an insert (the legacy reader leaves blocks out).
    bool FromBlock = false;
    bool InPaperSpace = false;  // on the drawing's paper (its layout), not in its model
    bool operator==(const CadEntity&) const = default;
};

struct CadLayerInfo {
    std::string Name;
    uint32_t Color = 0;
    bool Off = false;  // turned off or frozen in the drawing
    bool operator==(const CadLayerInfo&) const = default;
};

// A drawing as a reader hands it to the library.
struct CadDrawingData {
    int32_t Units = 0;  // the drawing's $INSUNITS code (0 none, 1 inches, 4 millimetres, ...)
    std::vector<CadLayerInfo> Layers;             // the layer table, in the file's order
    std::vector<std::string> LayoutNames;         // "Model", then "Paper Space" when it holds any
    std::vector<std::vector<CadEntity>> Layouts;  // the entities of each layout
    // The header's $EXTMIN and $EXTMAX, when the file has them.
    bool HasHeaderExtents = false;
    double ExtMin[2] = {0, 0};
    double ExtMax[2] = {0, 0};
    int32_t BlockCount = 0;  // blocks of the file's own (not the layouts' blocks)
    // Entities of the file's ENTITIES section by their DXF name ("INSERT", "POINT", ...).
    std::vector<std::pair<std::string, int32_t>> EntityNames;
    // What decoding the texts noted, for the import's message: a code page the program cannot
    // read, bytes that are no character of the page; empty when nothing.
    std::string TextNotes;
    bool operator==(const CadDrawingData&) const = default;
};

// The box of entities, as GetBox gives a layout's, taken one entity at a time: a circle by its
// radius, an arc and an ellipse by their curves, a text by its insertion point, the others by
// their points. Box: MinX, MaxX, MaxY, MinY; all 0 until an entity with a point is added.
struct CadBox {
    float box[4] = {0, 0, 0, 0};
    bool any = false;
    void Add(const CadEntity& e);
};

// Reads a drawing from a file; nullptr with the reason in `error` when it cannot.
using CadFileReader =
    std::function<std::unique_ptr<CadDrawingData>(const std::string& path, std::string& error)>;

// The DXF reader (dxflib), usable on its own.
std::unique_ptr<CadDrawingData> ReadDxfDrawing(const std::string& path, std::string& error);

// Whether a reader may read the path: a regular file (not a folder or device) of at most
// `largest` bytes; false with the reason in `error`.
bool IsReadableDrawingFile(const std::string& path, uintmax_t largest, std::string& error);

// The SVG reader in use: the one installed last, or one that refuses every file.
// Returns the previous one.
CadFileReader SetSvgDrawingReader(CadFileReader reader);

// The library's calls. `DXFCreate` opens a file by its ending (".dxf", ".svg"); 0 when it is
// not loaded, with the reason in CadLastError().
int32_t DXFCreate(const std::string& path);
const std::string& CadLastError();
// 1 when the drawing's units are known; code: the $INSUNITS code (see CadUnitsName).
int32_t DXFUnits(int32_t handle, int32_t& code);
int32_t DXFLayoutCount(int32_t handle);
std::string DXFLayoutName(int32_t handle, int32_t index);
// set false: index becomes the current layout; set true: makes index current. 1 on success.
int32_t DXFLayoutCurrent(int32_t handle, int32_t& index, bool set);
// 0: each polyline comes as one line entity per segment; 1: polylines come whole.
void DXFProhibitCurvesAsPoly(int32_t handle, int32_t prohibit);
// The extents of the current layout's entities; all 0 for a drawing without entities.
void GetBox(int32_t handle, float& minX, float& maxX, float& maxY, float& minY);
// Calls back once per entity of the current layout, in the file's order; hidden -1 also hands
// over the entities of layers the drawing turns off. A callback returning false stops.
void DXFEnum(int32_t handle, int32_t hidden, const std::function<bool(const CadEntity&)>& callback);
// The points of a polyline or curve, as X and Y rows.
void DXFConvert(std::vector<float>& xs, std::vector<float>& ys, const CadEntity& entity);
// The layer table and the header of the open drawing (nullptr without one).
const CadDrawingData* CadDrawingOf(int32_t handle);
void DXFClose(int32_t handle);

// The name of a $INSUNITS code ("Inches", "Millimeters", ...) and the import scale in percent
// that makes one plot inch of each inch of the drawing.
std::string CadUnitsName(int32_t code);
double CadUnitsPercent(int32_t code);

// One drawing the library has open.
struct OpenCadDrawing {
    CadDrawingData data;
    int32_t layout = 0;           // the current layout
    int32_t prohibit = 1;         // DXFProhibitCurvesAsPoly's choice
    float box[4] = {0, 0, 0, 0};  // MinX, MaxX, MaxY, MinY of the current layout
    bool operator==(const OpenCadDrawing&) const = default;
};

// The running values of the library: the open drawings by handle, the next handle and the
// reason the last open failed.
struct CadImportLibraryState {
    std::map<int32_t, OpenCadDrawing> drawings;
    int32_t nextHandle = 1;
    std::string lastError;
    bool operator==(const CadImportLibraryState&) const = default;
};
namespace area_state {
extern CadImportLibraryState cadImportLibrary;
}
inline CadImportLibraryState& CadImportLibrary() {
    return area_state::cadImportLibrary;
}

// What the windows install in the library when the program starts (SetSvgDrawingReader; by
// default no SVG reader); a reset of the program's state leaves it.
struct CadImportWiring {
    CadFileReader svgReader;
};
namespace area_state {
extern CadImportWiring cadImportWiring;
}
inline CadImportWiring& CadImportHooks() {
    return area_state::cadImportWiring;
}

// Closes every drawing.
void ResetCadImportLibrary();
