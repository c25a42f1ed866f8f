// The first block of the legacy plot file: the version text, the preferences and production
// texts, the drawing sheets, fonts, page and view settings, display switches, the first ten
// layers and the array and renumbering settings.
#include <string>

#include "base/vbformat.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/worldunits.h"
#include "storage/filepass.h"
#include "storage/legacybinary.h"
#include "storage/legacyplot.h"
#include "storage/plotfile.h"

namespace {

// Current page-size rows written as the rows the old reader turns back into them (it reads 4 as
// 6, 5 as 7, 6 as 8, 7 as 9 and 8 as 11), so that a page size reads back as itself.
int16_t OldPageSizeCode(int16_t row) {
    switch (row) {
        case 6:
            return 4;
        case 7:
            return 5;
        case 8:
            return 6;
        case 9:
            return 7;
        case 11:
            return 8;
        default:
            return row;
    }
}

// Writing stores ten name and number pairs; reading takes as many as the file's version holds and
// fills in the other sheets itself, so names of the design that was in hand before do not linger
// on them.
void DrawingNames(LegacyIO& io) {
    const double v = io.Version();
    int pairs = 10;
    if (io.Reading()) {
        // Files up to version 1 hold no sheet names, so nothing is read here and the next field
        // follows at once.
        if (v <= 1) {
            DrawingSheets(1).Name = "Lighting Plan";
            DrawingSheets(1).Number = "1";
            DrawingCount = "1";
            return;
        }
        // A version 3 file gives three pairs, a version 1.5 file one, and a version 3.5 file ten.
        // A wrong number here would shift every field after the names.
        pairs = v > 3 ? 10 : (v > 1.9 ? 3 : 1);
    }
    for (int d = 1; d <= pairs; ++d) {
        DrawingSheet& sheet = DrawingSheets(d);
        io.Txt(sheet.Name);
        io.Txt(sheet.Number);
        // Only files above version 3 get a name put in for an empty one; in older files a blank
        // name that was read stays blank.
        if (io.Reading() && v > 3 && sheet.Name.empty())
            sheet.Name = "Drawing " + std::to_string(d);
    }
    // With three pairs read, sheet 4 becomes "Drawing 4" with number "4", and so on up to the last
    // sheet.
    if (io.Reading() && pairs < 10) {
        for (int d = pairs + 1; d <= kDrawingCount; ++d) {
            DrawingSheets(d).Name = "Drawing " + std::to_string(d);
            DrawingSheets(d).Number = std::to_string(d);
        }
    }
}

void DisplaySwitches(LegacyIO& io) {
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    if (io.Writing()) {
        // The window's own check marks are copied into the preferences first, so the file gets
        // what is on screen. A hook may be unset, and then the stored preference is written as it
        // is.
        if (DrawingWindowFileHooks().gridChecked)
            d.ViewGrid = DrawingWindowFileHooks().gridChecked();
        if (DrawingWindowFileHooks().originChecked)
            d.ViewOrigin = DrawingWindowFileHooks().originChecked();
    }
    // The order of this list is the field order in the file: sixteen 16-bit switches, then the
    // five kept ones. Moving or adding an entry would misplace everything read after it.
    int16_t* switches[] = {
        &d.ViewGrid,        &d.ShowToolbar,     &d.ViewOrigin,      &d.ShowInstruments,
        &d.ShowInstNums,    &d.ShowColorNum,    &d.ShowChannelNums, &d.ShowDimmerNums,
        &d.ShowCircuitNums, &d.ShowInstPurpose, &d.ShowWattage,     &d.ShowLamping,
        &d.ShowFieldAngle,  &d.ShowUserLabel,   &d.ShowPipes,       &d.ShowCircuits};
    for (int16_t* s : switches) io.I16(*s);
    for (int k = 1; k <= 5; ++k) io.I16(LegacyPlot().KeptSwitches(k));
}

// Reads or writes ten layers, of which the file holds only display, name and colour.
void LayerRecords(LegacyIO& io) {
    if (io.Reading()) {
        // Every user layer is set to its default first, because the file covers just layers 1 to
        // 10 and three of their fields. The rest would otherwise keep values from the design in
        // hand. The old-file setup also has to come before the loop below, so that the file's
        // values win.
        for (int n = 1; n <= kUserLayerCount; ++n) Layers(n) = MakeDefaultLayer(n);
        SetUpDefaultLayersOfOldFile();
    }
    for (int n = 1; n <= 10; ++n) {
        Layer& layer = Layers(n);
        io.I16(layer.Display);
        io.Txt(layer.Name);
        io.I32(layer.Color);
    }
    // Layer 0 has no record in the file, so it is rebuilt after each read: shown (-1 is true),
    // black and not frozen.
    if (io.Reading()) {
        Layer& system = Layers(0);
        system.Name = GetResourceText(2248);
        system.Display = -1;
        system.Color = 0;
        system.Freeze = 0;
        CurrentLayer = 1;
    }
}

}  // namespace

namespace legacy_plot {

// Must run before the other blocks: it sets the version they branch on, and it reads settings they
// use, such as CIRCUITMAX for the number of circuit rows and FONTLINE for lines without a font.
void HeaderBlock(LegacyIO& io) {
    io.Ignored16(0);
    if (io.Reading()) {
        io.Txt(FileVersion);
        // The version has to be set before the first test of it below, since it decides which
        // fields exist.
        io.SetVersion(VersionNumber(FileVersion));
        if (io.Version() <= 1)
            MsgBox("File version number " + FileVersion + " is being converted to version " +
                       ProgramVersionText() +
                       " . You will not be able to read the new file with previous versions "
                       "of Darvello.",
                   vbOKOnly);
    } else {
        // The program's version goes out through a local text, so FileVersion keeps the version of
        // the file that was read.
        std::string own = ProgramVersionText();
        io.Txt(own);
    }
    const double v = io.Version();
    LegacyPlotState& kept = LegacyPlot();
    // The drawing values go into drawing 1 when read and come from the current drawing when
    // written.
    DrawingSheet& sheet = io.Reading() ? DrawingSheets(1) : DrawingSheets(CurrentDrawing);

    io.Sng(sheet.GridSpacing);
    if (io.Has(v > 1)) {
        io.I32(kept.Kept4);
        io.I16(kept.Kept5);
    }
    if (io.Has(v > 4)) {
        io.I32(kept.Kept6);
        io.I16(kept.Kept7);
    }
    if (io.Has(v > 1)) io.IgnoredTxt(SymbolLibraryFile);
    io.I16(WorldExtent);
    io.I16(MeasureSystem);
    io.I16(UnitsPerFoot);
    io.I16(kept.LegacySwitch);
    for (uint32_t* colour :
         {&MoveColor, &area_state::projectPreferences.CircuitColor,
          &area_state::projectPreferences.PipeColor,
          &area_state::projectPreferences.InstrumentColor,
          &area_state::projectPreferences.LabelColor, &area_state::projectPreferences.GridColor,
          &area_state::projectPreferences.LineColor, &area_state::projectPreferences.TextColor,
          &GraphicColor})
        io.I32(*colour);
    if (io.Has(v > 1)) io.I32(kept.GroupColor);
    if (io.Has(v > 2)) io.I32(SheetOutlineColor);
    for (std::string* text : {&VENUE, &area_state::projectProperties.PRODUCTION,
                              &area_state::projectProperties.DESIGNER,
                              &area_state::projectProperties.DIRECTOR, &DRAFTSMAN})
        io.Txt(*text);
    DrawingNames(io);
    if (io.Has(v > 1)) {
        io.Txt(DrawingCount);
        io.Txt(kept.KeptText);
    }
    if (io.Has(v > 1.9)) io.I16(SHOWCOLORALIAS);
    if (io.Has(v > 1)) {
        io.I16(SHOWNOCOLOR);
        io.I16(ATTRIBUTEPROMPT);
        io.I16(AlignGraphicText);
    }
    // These settings have no field in the file, so a read gives them fixed values instead of
    // leaving those of the previous design.
    if (io.Reading()) {
        TRIMHGTPROMPT = -1;
        NOCOLOR = "OW";
        NumDMXBus = 1;
    }
    io.I16(MAXPACKS);
    io.Txt(CIRCUITTYPE);
    io.I16(CIRCUITMAX);
    io.I16(CIRCUITMAXLOAD);
    io.I16(DIMMERMAXLOAD);
    io.Txt(FONTINST);
    io.Sng(FONTINSTSIZE);
    io.Txt(FONTPIPE);
    io.Sng(FONTPIPESIZE);
    io.Txt(FONTCIRCUIT);
    io.Sng(FONTCIRCUITSIZE);
    io.Txt(FONTLINE);
    io.Sng(FONTLINESIZE);
    io.Txt(FONTREPORT);
    io.I16(sheet.ZoomLevel);
    io.Sng(sheet.ZoomScale);
    // The zoom centre is read into locals and reaches the sheets, drawing 1 included, in the loop
    // near the end of the block. The measuring origin below works the same way.
    float centreX = sheet.ZoomCenterX, centreY = sheet.ZoomCenterY;
    io.Sng(centreX);
    io.Sng(centreY);
    io.Sng(sheet.PageScale);
    // The code passes through a local so that writing does not change the sheet's own row: row 9
    // goes out as 7 and the sheet still says 9.
    int16_t pageSize = OldPageSizeCode(sheet.PageSize);
    io.I16(pageSize);
    if (io.Reading()) sheet.PageSize = MapOldPageSize(pageSize);
    io.Sng(sheet.PageCenterX);
    io.Sng(sheet.PageCenterY);
    float measX = sheet.MeasX, measY = sheet.MeasY;
    io.Sng(measX);
    io.Sng(measY);
    io.I16(StageFloor);
    io.Sng(FindWidth);
    // A width outside 0.1 to 1.0 is replaced: 0 or 2.5 becomes 0.4, while 0.1 and 1.0 themselves
    // are kept.
    if (io.Reading() && (FindWidth < 0.1f || FindWidth > 1.0f)) FindWidth = 0.4f;
    PageSize& custom = PageSizes(kCustomPageSize);
    io.Sng(custom.Height);
    io.Sng(custom.Width);
    io.I16(AlignInstruments);
    io.I16(AutoSave);
    if (io.Has(v > 4.8)) {
        io.I16(ShowInstrumentsColored);
        io.I16(ClearPipeUnderInstruments);
    }
    if (io.Has(v > 4)) io.I16(FullZoomDetail);
    io.Ignored16(StageFloor);
    io.Txt(sheet.ReproductionScale);
    // The text is still read, to stay in step with the file, and only then dropped for these
    // versions.
    if (io.Reading() && v < 1.99) sheet.ReproductionScale.clear();
    // The margin goes out as text, 0.25 as "0.25", but a read leaves the custom page's margin
    // unchanged.
    io.IgnoredTxt(vb::Format(custom.MarginTop, "###0.#####"));
    io.IgnoredTxt(FONTLINE);
    io.Ignored32();
    io.Ignored32();
    // These eight fields take 22 bytes, three of 32 bits and five of 16, and must be passed over
    // even though nothing is kept from them.
    if (io.Has(v > 3)) {
        for (int k = 0; k < 3; ++k) io.Ignored32();
        for (int16_t written : {0, 0, 0, 5, 200}) io.Ignored16(written);
    }
    if (io.Reading()) {
        // Every drawing takes drawing 1's page and zoom and the one measuring origin, and the
        // title block of the files that had none (in the line-label font).
        for (int d = 1; d <= kDrawingCount; ++d) {
            // Drawing 1 is in the loop too. Copying its page values onto itself changes nothing,
            // but this is where it receives the zoom centre and measuring origin.
            DrawingSheet& each = DrawingSheets(d);
            ResetTitleBlock(each);
            each.MeasX = measX;
            each.MeasY = measY;
            each.PageCenterX = sheet.PageCenterX;
            each.PageCenterY = sheet.PageCenterY;
            each.PageSize = sheet.PageSize;
            each.PageScale = sheet.PageScale;
            each.ReproductionScale = sheet.ReproductionScale;
            each.GridSpacing = sheet.GridSpacing;
            each.ZoomLevel = sheet.ZoomLevel;
            each.ZoomScale = sheet.ZoomScale;
            each.ZoomCenterX = centreX;
            each.ZoomCenterY = centreY;
        }
    }
    DisplaySwitches(io);
    LayerRecords(io);
    if (io.Has(v > 1)) {
        io.I16(CArrayRows);
        io.Sng(CArrayRowSpc);
        io.I16(CArrayCols);
        io.Sng(CArrayColSpc);
        io.I16(RENUMBERRL);
        io.I16(RENUMBERBT);
    }
}

}  // namespace legacy_plot
