/*
 * Turns the current drawing into DXF text and saves it to disk. MakeDxfText collects the names,
 * extents and symbols the drawing needs in a DxfExportRun, and the item writers then add the
 * blocks and entities to run.out. The header and tables are made last, in an output of their own,
 * because they list the layers and text styles the body turned out to use; the two texts are then
 * joined, head first. ExportDxf writes the result to a file and reports failures, and DxfExportOk
 * puts the dialog's checks in front of it.
 */
#include "interchange/dxfexport.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "base/atomicfile.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/dxfexportrun.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "render/scales.h"

namespace area_state {
DxfExportState dxfExport;
}
DxfExportState& DxfExport = area_state::dxfExport;

// DxfExport is a reference, so this assigns new default values to the one state object; code
// holding the reference sees the reset.
void ResetDxfExportState() {
    DxfExport = DxfExportState{};
}

// --- the run's helpers ----------------------------------------------------------------------

const std::string& DxfExportRun::LayerName(int32_t layer, bool systemForZero) const {
    // Also the answer for a layer number outside the table, whatever systemForZero says, so a
    // caller gets a usable name for a bad layer.
    static const std::string system = "SYSTEM";
    if (layer == 0 && systemForZero) return system;
    if (layer < 0 || static_cast<size_t>(layer) >= layerNames.size()) return system;
    return layerNames[static_cast<size_t>(layer)];
}

// Styles outside 0 to 4 become CONTINUOUS. A name added here also needs an entry in
// ExportLineTypes, or entities would name a line type the file does not define.
const char* DxfExportRun::LineType(int32_t style) {
    static const char* const names[5] = {"CONTINUOUS", "DASHED", "DOT", "CENTER", "PHANTOM"};
    return style >= 0 && style <= 4 ? names[style] : names[0];
}

// Without keepPlotFonts every text shares convertedStyle, whatever its font. With it each font
// name becomes a style name, and a blank one falls back to STANDARD.
std::string DxfExportRun::StyleOf(const std::string& fontName) const {
    if (!options.keepPlotFonts) return convertedStyle;
    const std::string name = DxfTableName(vb::Trim(fontName));
    return name.empty() ? std::string("STANDARD") : name;
}

// Points over 72 are inches on paper, and pageScale is paper inches to the foot: 36 points at a
// scale of 0.5 is half an inch, so one foot, or UnitsPerFoot, before textScale is applied. A scale
// of 0 or less gives 0 instead of a division by zero.
double DxfExportRun::TextHeight(float points, float pageScale) const {
    if (pageScale <= 0) return 0;
    const auto size = static_cast<float>(points / 72.0 * UnitsPerFoot / pageScale);
    return static_cast<float>(size * textScale);
}

// --- the file -------------------------------------------------------------------------------

namespace {

// In pattern a positive number is a dash, a negative one a gap and 0 a dot. The length is the sum
// of their sizes, to be kept in step by hand: CENTER has 1.25 + 0.25 + 0.25 + 0.25 = 2.0.
struct ExportLineType {
    const char* name;
    const char* description;
    double length;
    std::vector<double> pattern;
};

// The line types of the file: those the program's line styles use, and the common others.
const std::vector<ExportLineType>& ExportLineTypes() {
    static const std::vector<ExportLineType> types = {
        {"CONTINUOUS", "SOLID LINE", 0.0, {}},
        {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __", 0.75, {0.5, -0.25}},
        {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", 0.25, {0.125, -0.125}},
        {"CENTER", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ __", 2.0, {1.25, -0.25, 0.25, -0.25}},
        {"PHANTOM",
         "_____ _ _ _____ _ _ _____ _ _ _____ _ _ ____",
         2.5,
         {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
        {"DOT", "............................................", 0.25, {0.0, -0.25}},
        {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ .", 1.0, {0.5, -0.25, 0.0, -0.25}},
        {"BORDER",
         "__ __ . __ __ . __ __ . __ __ . __ __ . __ __ . ",
         1.75,
         {0.5, -0.25, 0.5, -0.25, 0.0, -0.25}},
        {"DIVIDE",
         "__ . . __ . . __ . . __ . . __ . . __ . . __",
         1.25,
         {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
        {"DIVIDE2",
         "__..__..__..__..__..__..__..__..__..__..__..__.",
         0.9,
         {0.25, -0.1, 0.25, -0.1, 0.0, -0.1, 0.0, -0.1}},
    };
    return types;
}

// A layer number outside the table counts as hidden, so an item on such a layer is not exported.
bool Visible(int32_t layer) {
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}

// The one test of what belongs in the file. It picks both the blocks to define and the items to
// place, so the two passes agree; T needs Flag, Page and Layer.
template <class T>
bool Exported(const T& item) {
    return item.Flag == 0 && item.Page == CurrentDrawing && Visible(item.Layer);
}

// Runs one item's writer; an item that fails leaves nothing in the file and is reported.
template <class F>
void WriteItem(DxfExportRun& run, const std::string& what, F&& write) {
    std::string& text = run.out.Writer().Text();
    // The rollback point: on an exception the text is cut back to this length, which drops a
    // half-written item and keeps those before it. Section starts and ends are written outside
    // WriteItem, so a failed item does not unbalance them.
    const size_t mark = text.size();
    try {
        write();
    } catch (const VbError& e) {
        text.resize(mark);
        run.problems.push_back(what + " was left out: " + e.Description());
    } catch (const std::exception& e) {
        text.resize(mark);
        run.problems.push_back(what + " was left out: " + e.what());
    }
}

// The symbol number a unit is drawn with, or -1 when its Type is not a number or names no fixture
// type. A UseGraphic other than 0 selects the type's second symbol.
int32_t SymbolOfInstrument(const Instrument& u) {
    int32_t type = 0;
    try {
        type = u.Type.ToLong();
    } catch (const VbError&) {
        return -1;
    }
    if (type < 1 || !FixtureTypes.InRange(type)) return -1;
    const FixtureType& f = FixtureTypes(type);
    return u.UseGraphic != 0 ? f.GraphIndex2 : f.GraphIndex1;
}

// Call it only once the body is complete: the layer and style tables are built from the names the
// body has collected.
void WriteHeaderAndTables(DxfOut& head, const DxfExportRun& run, const DxfOut& body, float extMinX,
                          float extMinY, float extMaxX, float extMaxY) {
    DxfGroupWriter& w = head.Writer();
    DL_Dxf& dxf = head.Dxf();
    dxf.writeHeader(w);
    // A header variable is a group 9 with its name followed by its value. writeHeader leaves the
    // section open, so these can be added before sectionEnd closes it.
    w.dxfString(9, "$DWGCODEPAGE");
    w.dxfString(3, "ANSI_1252");
    w.dxfString(9, "$EXTMIN");
    w.coord(10, extMinX, extMinY);
    w.dxfString(9, "$EXTMAX");
    w.coord(10, extMaxX, extMaxY);
    w.sectionEnd();

    w.sectionTables();
    const std::vector<ExportLineType>& types = ExportLineTypes();
    w.tableLinetypes(static_cast<int>(types.size()));
    // Written group by group: dxflib puts a description of its own on CONTINUOUS.
    for (const ExportLineType& t : types) {
        w.dxfString(0, "LTYPE");
        w.dxfString(2, t.name);
        w.dxfInt(70, 0);
        w.dxfString(3, t.description);
        w.dxfInt(72, 65);
        // Must equal the number of 49 groups that follow; CONTINUOUS has an empty pattern, so it
        // gets 0 here and no 49 group.
        w.dxfInt(73, static_cast<int>(t.pattern.size()));
        w.dxfReal(40, t.length);
        for (const double dash : t.pattern) w.dxfReal(49, dash);
    }
    w.tableEnd();

    // The design's layers in their order, 0 to the last, each that has a name or that the
    // entities name (hidden ones off); then the file's own layers the entities name, and "0".
    std::set<std::string> used = body.LayersUsed();
    // Layer "0" is put in the table even when no entity names it.
    used.insert("0");
    std::vector<std::string> layers;
    // Names already in the table: two design layers whose names come out alike share one entry,
    // taken from the first.
    std::set<std::string> listed, hidden;
    for (int32_t i = 0; i <= Layers.UBound() && i < static_cast<int32_t>(run.layerNames.size());
         ++i) {
        const std::string& name = run.layerNames[static_cast<size_t>(i)];
        const bool named = !vb::Trim(Layers(i).Name).empty();
        // The order of the tests matters: an unnamed, unused layer is skipped before its name
        // reaches listed. Layer 7 without a name appears as LAYER7 only if an entity is on it.
        if ((!named && used.count(name) == 0) || !listed.insert(name).second) continue;
        layers.push_back(name);
        // A name the body uses stays on even if this layer is hidden, since a visible layer may
        // share the name and its items would vanish with it.
        if (used.count(name) == 0 && Layers(i).Display == 0) hidden.insert(name);
    }
    // What is left are names outside the design's layer list, such as SYSTEM, in the sorted order
    // of the set.
    for (const std::string& name : used)
        if (listed.insert(name).second) layers.push_back(name);
    w.tableLayers(static_cast<int>(layers.size()));
    for (const std::string& name : layers)
        dxf.writeLayer(w, DL_LayerData(name, 0, hidden.count(name) != 0),
                       DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    w.tableEnd();

    std::set<std::string> styles = body.StylesUsed();
    // Added even when no text uses it, so the style table has at least one entry.
    styles.insert(run.convertedStyle);
    w.tableStyle(static_cast<int>(styles.size()));
    for (const std::string& name : styles) {
        // The fixed height of 0.0 leaves the height to each text entity; another value here would
        // override the heights the entities carry.
        DL_StyleData style(name, 0, 0.0, 1.0, 0.0, 0, 0.2, "txt", "");
        dxf.writeStyle(w, style);
    }
    w.tableEnd();
    w.sectionEnd();
}

}  // namespace

// Errors inside one item are caught by WriteItem and end up in leftOut; errors in the preparation
// or the tables leave this function as exceptions, which ExportDxf catches.
DxfExportText MakeDxfText(const DxfExportOptions& options) {
    DxfExportRun run;
    run.options = options;
    // Text that keeps its plot fonts also keeps its size: textScaling counts only for converted
    // text.
    run.textScale = options.keepPlotFonts ? 1.0 : options.textScaling;
    run.convertedStyle = DxfTableName(vb::Trim(options.styleName));
    if (run.convertedStyle.empty()) run.convertedStyle = "STANDARD";

    // The printable area of the drawing. Finding it may give a sheet that has no centre yet
    // its default one: the export uses that centre and leaves the design as it was.
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    {
        // Saves the values when it is made and puts them back in its destructor, so they are
        // restored even if GetPrintableExtent throws.
        struct Kept {
            DrawingSheet& sheet;
            float x = sheet.PageCenterX, y = sheet.PageCenterY;
            float right = PrintableRight, bottom = PrintableBottom;
            ~Kept() {
                sheet.PageCenterX = x;
                sheet.PageCenterY = y;
                PrintableRight = right;
                PrintableBottom = bottom;
            }
        } kept{sheet};
        GetPrintableExtent(CurrentDrawing, run.printableWidth, run.printableHeight);
        // Copied inside the block because kept restores the old centre at the closing brace.
        run.pageCenterX = sheet.PageCenterX;
        run.pageCenterY = sheet.PageCenterY;
    }

    const float w = run.printableWidth, h = run.printableHeight;
    const float cx = run.pageCenterX, cy = run.pageCenterY;
    // Half an inch of paper in drawing units: at a PageScale of 0.5 it is one foot, or
    // UnitsPerFoot.
    const auto margin = static_cast<float>(0.5 / sheet.PageScale * UnitsPerFoot);
    run.maxY = h / 2 + cy + margin;
    // The sheet and its margin in the file's coordinates: its bottom edge lies on Y 0.
    const float extMinX = cx - w / 2 - margin;
    const float extMaxX = w / 2 + cx + margin;
    // Y runs the other way in the file, so the drawing's largest Y gives the smallest file Y.
    const float extMinY = run.FileY(cy + h / 2 + margin);
    const float extMaxY = run.FileY(cy - h / 2 - margin);

    // Layer names: the design's names made fit for the file; a layer without one is known
    // by its number.
    run.layerNames.resize(static_cast<size_t>(std::max(Layers.UBound() + 1, 1)));
    for (int32_t i = 0; i <= Layers.UBound(); ++i) {
        std::string name = DxfTableName(vb::Trim(Layers(i).Name), 30);
        // Layer 4 with a blank name becomes LAYER4, so its entities still have a layer to name.
        if (name.empty()) name = "LAYER" + std::to_string(i);
        run.layerNames[static_cast<size_t>(i)] = name;
    }

    // What the drawing holds.
    std::vector<int32_t> positions;
    // Gathered once, so that the reserved names, the blocks and the inserts all work from the same
    // positions.
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i)
        if (Exported(LightingPositions(i))) positions.push_back(i);
    std::vector<char> symbolUsed(static_cast<size_t>(SymbolLibrary.UBound() + 1), 0);
    // Marks a symbol as needed. Numbers outside the library, including the -1 of
    // SymbolOfInstrument, and flagged symbols are passed over.
    const auto use = [&](int32_t s) {
        if (SymbolLibrary.InRange(s) && SymbolLibrary(s).Flag == 0)
            symbolUsed[static_cast<size_t>(s)] = 1;
    };
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Exported(Instruments(i))) use(SymbolOfInstrument(Instruments(i)));
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i)
        if (Exported(SymbolPlacements(i))) use(SymbolPlacements(i).Type);

    // Names the circuit and position blocks use, handed over as taken before the symbols get
    // theirs.
    std::vector<std::string> taken = {"CIRCUIT"};
    for (int32_t i : positions) taken.push_back(DxfPositionBlockName(i));
    run.symbolBlocks = MakeDxfBlockNames(std::move(taken));
    // An empty name means the symbol has no block in this file; the loop that writes the blocks
    // skips it. Names are made for the whole library first, so the index stays the symbol number.
    for (size_t s = 0; s < run.symbolBlocks.size(); ++s)
        if (symbolUsed[s] == 0) run.symbolBlocks[s].clear();

    const SymbolPointsIndexed indexedPoints;
    DxfOut& out = run.out;
    DxfGroupWriter& body = out.Writer();

    // Blocks come before entities, as DXF orders its sections, because the inserts further down
    // refer to them by name.
    body.sectionBlocks();
    for (size_t s = 0; s < run.symbolBlocks.size(); ++s) {
        if (run.symbolBlocks[s].empty()) continue;
        const auto index = static_cast<int32_t>(s);
        WriteItem(run, "The symbol " + SymbolLibrary(index).Name,
                  [&] { WriteSymbolBlock(run, index); });
    }
    for (int32_t i : positions)
        WriteItem(run, "The position " + vb::Trim(LightingPositions(i).Name),
                  [&] { WritePositionBlock(run, i); });
    // The smaller of the two bounds keeps the loops inside the Circuits array even if CircuitCount
    // is larger.
    const int32_t lastCircuit = std::min(CircuitCount, Circuits.UBound());
    bool circuits = false;
    // All circuits share one block, so the search stops at the first exported circuit, and with
    // none the block is not written.
    for (int32_t i = 1; i <= lastCircuit && !circuits; ++i) circuits = Exported(Circuits(i));
    if (circuits) WriteItem(run, "The circuit block", [&] { WriteCircuitBlock(run); });
    body.sectionEnd();

    body.sectionEntities();
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& item = LineItems(i);
        if (!Exported(item)) continue;
        // Shape types not named here are passed over without an entry in problems.
        switch (item.Type) {
            case kShapeLine:
            case kShapeRectangle:
            case kShapeCircle:
            case kShapeEllipse:
            case kShapeArc:
            case kShapePolyline:
                WriteItem(run, "A line", [&] { WriteLineItem(run, i); });
                break;
            default:
                break;
        }
    }
    for (int32_t i = 1; i <= TextItems.UBound(); ++i)
        if (Exported(TextItems(i)))
            WriteItem(run, "The text " + vb::Trim(TextItems(i).TextString),
                      [&] { WriteFreeText(run, i); });
    for (int32_t i : positions)
        WriteItem(run, "The position " + vb::Trim(LightingPositions(i).Name),
                  [&] { WritePositionInsert(run, i); });
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Exported(Instruments(i)))
            WriteItem(run, "Unit " + vb::Trim(Instruments(i).Number),
                      [&] { WriteInstrument(run, i); });
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i)
        if (Exported(SymbolPlacements(i)))
            WriteItem(run, "A placed symbol", [&] { WriteSymbolInsert(run, i); });
    for (int32_t i = 1; i <= lastCircuit; ++i)
        if (Exported(Circuits(i)))
            WriteItem(run, "Circuit " + vb::Trim(Circuits(i).Number),
                      [&] { WriteCircuitInsert(run, i); });
    for (int32_t i = 1; i <= Rulers.UBound(); ++i)
        if (Exported(Rulers(i))) WriteItem(run, "A ruler", [&] { WriteRuler(run, i); });
    if (options.sheetOutline) WriteItem(run, "The sheet outline", [&] { WriteSheetOutline(run); });
    if (options.titleBlock) WriteItem(run, "The title block", [&] { WriteTitleBlock(run); });
    if (options.originMark) WriteItem(run, "The origin mark", [&] { WriteOriginMark(run); });
    body.sectionEnd();
    // The end-of-file mark is part of the body, so the body has to be the last text joined.
    body.dxfEOF();

    DxfOut head;
    WriteHeaderAndTables(head, run, out, extMinX, extMinY, extMaxX, extMaxY);
    DxfExportText result;
    result.text = std::move(head.Writer().Text());
    result.text += body.Text();
    result.leftOut = std::move(run.problems);
    return result;
}

// True means the file was written, even if some items were left out; those are listed in a
// warning. False means the user has already been told why.
bool ExportDxf(const std::string& path, const DxfExportOptions& options) {
    const auto failed = [&path](const std::string& why) {
        MsgBox(why + NewLineText + "An error was encountered while exporting DXF to file " + path +
                   NewLineText + "DXF File was not saved.",
               vbOKOnly | vbCritical);
        return false;
    };
    DxfExportText file;
    try {
        // The whole text is made before the disk is touched, so a failure here leaves an existing
        // file at path as it was.
        file = MakeDxfText(options);
    } catch (const VbError& e) {
        return failed(e.Description());
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    std::string error;
    if (!WriteFileAtomically(path, file.text, &error)) return failed(error);
    if (!file.leftOut.empty()) {
        // Keeps the message box to a readable size: with 23 items left out it lists 20 and ends
        // with "... and 3 more."
        constexpr size_t kListed = 20;
        std::string list;
        for (size_t i = 0; i < file.leftOut.size() && i < kListed; ++i)
            list += NewLineText + file.leftOut[i];
        if (file.leftOut.size() > kListed)
            list +=
                NewLineText + "... and " + std::to_string(file.leftOut.size() - kListed) + " more.";
        MsgBox("Some items could not be written to the DXF file:" + list, vbOKOnly | vbExclamation);
    }
    return true;
}

// --- the dialog's routines -----------------------------------------------------------------

std::string DefaultDxfExportPath(const std::string& designPath) {
    if (designPath.empty()) return {};
    std::filesystem::path path(designPath);
    // Replaces only the last extension, or adds one: "show.two.abc" becomes "show.two.dxf" and
    // "show" becomes "show.dxf".
    path.replace_extension(".dxf");
    return path.string();
}

std::string GetDxfExportFileName() {
    FileDialogOptions dialog;
    dialog.title = "Select DXF Export File Name";
    dialog.filter = "DXF|*.dxf";
    dialog.filterIndex = 1;
    dialog.fileName = "*.dxf";
    dialog.defaultExt = "dxf";
    dialog.initialFolder = FileDirectory;
    return ShowSaveDialog(dialog);
}

// Accepts numbers above 0 and below 1000. Text that is not numeric leaves value untouched, but a
// number out of range is stored before false is returned, so use value only after true.
bool ParseDxfTextScaling(const std::string& text, double& value) {
    const std::string t = vb::Trim(text);
    if (!vb::IsNumeric(t)) return false;
    value = vb::Val(t);
    return value > 0 && value < 1000;
}

// Returns true only when a file was written. After any false the caller can let the user correct
// the path and call again; labelPath is changed only when another name was picked.
bool DxfExportOk(std::string& labelPath, const DxfExportOptions& options) {
    DxfExport.DxfExportPath = labelPath;
    const std::string& path = DxfExport.DxfExportPath;
    // With an error code exists does not throw; a path that cannot be examined counts as not
    // existing and goes on to the checks below.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const VbMsgBoxResult answer =
            MsgBox("The file " + path + " already exists. Do you want to overwrite it?",
                   vbYesNo | vbCritical | vbDefaultButton2, "Export to DXF/DWG File");
        if (answer != vbYes) {
            const std::string chosen = GetDxfExportFileName();
            if (!chosen.empty()) {
                DxfExport.DxfExportPath = chosen;
                labelPath = chosen;
            }
            // Also reached when a new name was chosen: nothing is exported yet, and the new path
            // passes through the same checks on the next call.
            return false;
        }
    }
    // Letter case is ignored, so "PLOT.DXF" passes.
    if (vb::LCase(std::filesystem::path(path).extension().string()) != ".dxf") {
        MsgBox("File does not have a .DXF  extension. No export file created." + NewLineText +
                   "Select OK to continue.",
               vbOKOnly);
        return false;
    }
    bool written = false;
    {
        // The inner block ends the pointer's life before the completion message is shown.
        const BusyPointer busy;
        written = ExportDxf(path, options);
    }
    if (!written) return false;
    MsgBox("DXF Export completed." + NewLineText + "Select OK to continue.", vbOKOnly);
    return true;
}
