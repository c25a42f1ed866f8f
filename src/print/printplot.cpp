/*
 * Prints the current drawing on the current print device, page by page. PrintPlot opens the
 * document, has StartPrintContext lay out the pages, and for each one sets the transform, clips to
 * the sheet and lets PrintPageSteps draw the tables in a fixed order. A failing item does not stop
 * the rest: PlotPrintReport catches its error, and PrintMessages answers and keeps the messages
 * raised on the way. When the document is closed, the drawing's sheet record is put back and the
 * failures are shown as one message.
 */
#include "print/printplot.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <set>
#include <vector>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/viewmodes.h"
#include "platform/print/printdevice.h"
#include "platform/surface/devicecontext.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "print/printcontext.h"
#include "render/cables.h"
#include "render/elevation/beams.h"
#include "render/equipment.h"
#include "render/imageitems.h"
#include "render/instruments.h"
#include "render/lineitems.h"
#include "render/positions.h"
#include "render/printtransform.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redrawstate.h"
#include "render/rulers.h"
#include "render/sheetdecor.h"
#include "render/symbols.h"
#include "render/textitems.h"
#include "render/titleblock.h"

namespace {

constexpr int16_t kImageType = 14;
constexpr int16_t kFloorLine = 4;
constexpr int16_t kDimensionLine = 6;

// While a printout runs, the messages its renderers raise are answered here, without a
// dialog per item, and kept for the one report at the end. Every other prompt goes to the
// program's own user interface.
class PrintMessages : public UserInterface {
  public:
    explicit PrintMessages(UserInterface& outer) : outer_(outer) {}
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        messages.push_back(request.prompt);
        const std::vector<VbMsgBoxResult> set = MessageBoxButtonSet(request.buttons);
        // go on printing: OK, Yes, Ignore or Retry where the box has one
        for (VbMsgBoxResult go : {vbOK, vbYes, vbIgnore})
            for (VbMsgBoxResult b : set)
                if (b == go) return b;
        return set.empty() ? vbOK : set.front();
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override {
        return outer_.ShowInputBox(request);
    }
    FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) override {
        return outer_.ShowFileDialog(kind, options);
    }
    void ProcessPendingEvents() override { outer_.ProcessPendingEvents(); }
    void ShowBusyPointer(bool busy) override { outer_.ShowBusyPointer(busy); }

    std::vector<std::string> messages;

  private:
    UserInterface& outer_;
};

// The failures of one printout.
class PlotPrintReport {
  public:
    std::string step;   // the step in progress ("" before the first)
    int32_t index = 0;  // the item in progress

    template <class F>
    void Run(F&& statement) {
        // An error ends this one statement and goes no further. A VbError keeps its own number;
        // other standard exceptions are noted under number 0.
        try {
            statement();
        } catch (const VbError& e) {
            Note(e.Number(), e.Description());
        } catch (const std::exception& e) {
            Note(0, e.what());
        }
    }
    void Note(int32_t number, const std::string& description) {
        if (failures_++ == 0) first_ = PrintStepErrorText(number, description, step, index);
    }
    void NoteMessage(const std::string& text) {
        if (failures_++ == 0) first_ = text;
    }
    int32_t Failures() const { return failures_; }
    const std::string& First() const { return first_; }

  private:
    int32_t failures_ = 0;
    std::string first_;
};

uint32_t PrintColour(uint32_t objectColour, int16_t layer) {
    // Colour 0 is black, so a monochrome printout ignores both the object's and the layer's
    // colour.
    if (PrintInColor == 0) return 0;
    return VIEWCOLORBY == 1 ? objectColour : Layers(layer).Color;
}

void SetColours(Surface& page, uint32_t colour) {
    page.SetForeColor(colour);
    page.SetFillColor(colour);
}

// Layer 0 counts as visible without a look at the layer table. Pipes, beams and instruments use
// Displayed instead, which looks up whatever layer number it is given.
bool Shown(int16_t layer) {
    return layer == 0 || Layers(layer).Display != 0;
}

bool Displayed(int16_t layer) {
    return Layers(layer).Display != 0;
}

template <class T>
bool LiveOnDrawing(const T& item) {
    // A Flag other than 0 takes an item out of the printout, as does belonging to another drawing.
    return item.Page == CurrentDrawing && item.Flag == 0;
}

// Walks a table from 1 to its upper bound, one guarded statement per item.
template <class T, class F>
void Walk(PlotPrintReport& report, const char* step, const VbArray<T>& table, F&& printItem) {
    report.step = step;
    report.index = 0;
    // A table that was never created has no upper bound to ask for, so it counts as empty.
    if (!table.IsCreated()) return;
    const int32_t last = table.UBound();
    for (int32_t i = 1; i <= last; ++i) {
        report.index = i;
        // The element is fetched inside the guarded statement, so an error in the lookup is also
        // reported under this step and index, and the walk goes on with the next item.
        report.Run([&] { printItem(i, table(i)); });
    }
}

// Fonts of the text items that the page does not have: the texts print in the page's
// substitute and keep their own font (no question, nothing written back).
void KeepMissingFonts(Surface& page) {
    if (!TextItems.IsCreated()) return;
    std::set<std::string> asked;
    for (int32_t i = 1; i <= TextItems.UBound(); ++i) {
        const std::string& font = TextItems(i).FontStyle;
        // The insert comes before the font check, so the page is asked once for each font name
        // however many items use it.
        if (font.empty() || !asked.insert(font).second || page.IsFontInstalled(font)) continue;
        // An answer already remembered stands; otherwise vbCancel is recorded ahead of the
        // drawing, so that the question does not come up in the middle of a page.
        if (!MissingFontAnswer(font)) RememberMissingFontAnswer(font, vbCancel);
    }
}

// Prints the ordinary lines. Images, floor lines and dimension lines are left out because
// PrintPageSteps has passes of their own for them, and they would otherwise print twice.
void PrintLines(Surface& page, PlotPrintReport& report, const char* step) {
    Walk(report, step, LineItems, [&](int32_t i, const LineItem& line) {
        if (!LiveOnDrawing(line) || !Shown(line.Layer)) return;
        if (line.Type == kImageType || line.Purpose == kDimensionLine || line.Purpose == kFloorLine)
            return;
        SetColours(page, PrintColour(line.ObjectColor, line.Layer));
        DrawLine(page, i);
    });
}

// The order of the passes is the stacking order: what is drawn later lies over what came before.
// The whole sequence runs again for each tile, with the transform and the clip deciding which part
// shows.
void PrintPageSteps(Surface& page, PlotPrintReport& report) {
    // The image and beam passes set no colour themselves, so black is made current before they
    // run.
    if (PrintInColor == 0) SetColours(page, 0);
    Walk(report, "Image File", LineItems, [&](int32_t i, const LineItem& line) {
        if (line.Type == kImageType && LiveOnDrawing(line) && Shown(line.Layer))
            DrawImageItem(page, i);
    });
    for (const auto& [purpose, step] :
         {std::pair{kFloorLine, "Floor Line"}, std::pair{kDimensionLine, "Dimension Line"}}) {
        Walk(report, step, LineItems, [&](int32_t i, const LineItem& line) {
            if (line.Purpose != purpose || !LiveOnDrawing(line) || !Shown(line.Layer)) return;
            SetColours(page, PrintColour(line.ObjectColor, line.Layer));
            DrawLine(page, i);
        });
    }
    Walk(report, "Rulers", Rulers, [&](int32_t i, const Ruler& ruler) {
        if (!LiveOnDrawing(ruler) || !Shown(ruler.Layer)) return;
        SetColours(page, PrintColour(ruler.ObjectColor, ruler.Layer));
        DrawRuler(page, i);
    });
    // Lines print exactly once: here, beneath the pipes and instruments, when
    // ClearPipeUnderInstruments is set, or else after the distros, on top of them. The two tests
    // must stay opposites.
    if (ClearPipeUnderInstruments != 0) PrintLines(page, report, "Lines");
    Walk(report, "Pipes", LightingPositions, [&](int32_t i, const LightingPosition& pos) {
        if (!LiveOnDrawing(pos) || !Displayed(pos.Layer)) return;
        SetColours(page, PrintColour(pos.ObjectColor, pos.Layer));
        int16_t angle = 0;
        DrawPipe(page, pos, i, 0, 0, 0, angle);
    });
    Walk(report, "Cables", Cables, [&](int32_t i, const Cable& cable) {
        if (!LiveOnDrawing(cable) || !Shown(cable.Layer)) return;
        SetColours(page, PrintColour(cable.ObjectColor, cable.Layer));
        page.SetDrawMode(Surface::vbCopyPen);
        DrawCable(page, i, 0);
    });
    Walk(report, "Grip", GripItems, [&](int32_t i, const GripItem& grip) {
        if (!LiveOnDrawing(grip) || !Shown(grip.Layer)) return;
        SetColours(page, PrintColour(grip.ObjectColor, grip.Layer));
        DrawGrip(page, i);
    });
    Walk(report, "Beams", Instruments, [&](int32_t i, const Instrument& unit) {
        // Just -1 switches a beam on; any other value, even a non-zero one, leaves it out. Beams
        // have a pass of their own before the instruments, so that the instruments are drawn over
        // them.
        if (!LiveOnDrawing(unit) || unit.BeamOn != -1 || !Displayed(unit.Layer)) return;
        ShowInstrumentBeam(page, i, -1);
    });
    Walk(report, "Instruments", Instruments, [&](int32_t i, const Instrument& unit) {
        if (!LiveOnDrawing(unit) || !Displayed(unit.Layer)) return;
        // The pictorial view is drawn without setting a colour first; the plain symbol gets its
        // colour from PrintedInstrumentColour and not from PrintColour.
        if (PictorialView != 0) {
            DrawPictorialInstrument(page, i);
            return;
        }
        SetColours(page, PrintedInstrumentColour(i));
        DrawInstrument(page, i);
    });
    Walk(report, "Distros", Distros, [&](int32_t i, const Distro& distro) {
        if (!LiveOnDrawing(distro) || !Shown(distro.Layer)) return;
        if (PictorialView != 0) {
            DrawPictorialDistro(page, i);
            return;
        }
        SetColours(page, PrintColour(distro.ObjectColor, distro.Layer));
        DrawDistro(page, i);
    });
    if (ClearPipeUnderInstruments == 0) PrintLines(page, report, "Lines");
    Walk(report, "Text", TextItems, [&](int32_t i, const TextItem& text) {
        if (!LiveOnDrawing(text) || !Shown(text.Layer)) return;
        SetColours(page, PrintColour(text.ObjectColor, text.Layer));
        DrawTextItem(page, i);
    });
    Walk(report, "Graphic Symbols", SymbolPlacements, [&](int32_t i, const SymbolPlacement& s) {
        if (!LiveOnDrawing(s) || !Shown(s.Layer)) return;
        SetColours(page, PrintColour(s.ObjectColor, s.Layer));
        DrawSymbol(page, s.Type, 0, s.X, s.Y, i, 0, 0);
    });
    const uint32_t outline = PrintInColor == 0 ? 0 : SheetOutlineColor;
    report.index = 0;
    // This lookup is not guarded. PrintPlot prints a page only after StartPrintContext has looked
    // up the same sheet, so an invalid CurrentDrawing has already ended the printout.
    const DrawingSheet sheet = DrawingSheets(CurrentDrawing);  // a copy: printing changes nothing
    if (sheet.TBVisible != 0) {
        report.step = "TitleBlock";
        report.Run([&] {
            SetColours(page, outline);
            DrawTitleBlock(page, sheet, sheet.TBPos);
        });
    }
    if (DrawingWindow().ShowSheetChecked) {
        report.step = "SheetOutline";
        report.Run([&] {
            SetColours(page, outline);
            DrawSheetOutline(page);
        });
    }
}

std::string DocumentTitle() {
    // The title is also used in the printer failure message, so it must work without a valid
    // drawing; the program's title then takes its place, as it does for an unnamed sheet.
    if (!DrawingSheets.InRange(CurrentDrawing)) return kProgramTitle;
    const std::string& name = DrawingSheets(CurrentDrawing).Name;
    return name.empty() ? std::string(kProgramTitle) : name;
}

}  // namespace

// Error 11 at item 12 of the pipes reads "11  Division by zero", then "Pipes 12", then the advice.
// Steps that are not walks over a table show index 0.
std::string PrintStepErrorText(int32_t number, const std::string& description,
                               const std::string& step, int32_t index) {
    return vb::Format(number) + "  " + description + NewLineText + step + " " + vb::Format(index) +
           NewLineText +
           "Error formatting drawing. Check printer/plotter paper size. If using a plotter, "
           "check paper size in Control Panel. Plotter/Printer paper size must match drawing "
           "size. Drawing items may be outside the sheet outline.";
}

// The number 482 is fixed whatever went wrong; PrintPlot adds the device's own reason after this
// text.
std::string PrinterErrorText(const std::string& deviceName) {
    return "482  Printer error" + NewLineText + "Module: PrintPltAPI" + NewLineText +
           "Printer: " + deviceName;
}

namespace {

// Every page prints only what lies on the drawing's sheet, within the page's printable area:
// what the drawing holds beyond the sheet's edges is left off, wherever the sheet lies on the
// paper (fitted on a smaller paper, centred on a larger one, or a tile's part of it), and so is
// what a tile's neighbours print, which would otherwise reach into the paper's margins.
void ClipToSheet(Surface& page, const PrintDotRect& sheet) {
    DeviceContext& dc = page.hDC();
    const auto dot = [](double v) { return static_cast<int32_t>(v); };
    // Rounded outwards, so that a partly covered dot at the sheet's edge still prints, then
    // limited to the page: a left edge at -12.4 becomes -13 and then 0.
    const DeviceContext::Handle region = dc.CreateRectRgn(
        std::max(0, dot(std::floor(sheet.left))), std::max(0, dot(std::floor(sheet.top))),
        std::min(page.ClientWidthPixels(), dot(std::ceil(sheet.right))),
        std::min(page.ClientHeightPixels(), dot(std::ceil(sheet.bottom))));
    dc.SelectClipRgn(region);
    dc.DeleteObject(region);  // the page keeps its own copy
}

}  // namespace

bool PrintPlot() {
    PrintDevice& device = CurrentPrintDevice();
    PlotPrintReport report;
    bool printerFailed = false;
    PrintMessages messages(CurrentUserInterface());
    // The plan's renderers fill in an unset sheet centre as they draw; a printout leaves the
    // drawing as it found it.
    PrintFontNotices.clear();
    std::optional<DrawingSheet> sheetBefore;
    if (DrawingSheets.InRange(CurrentDrawing)) sheetBefore = DrawingSheets(CurrentDrawing);
    {
        // In force until the end of this block. The message boxes further down come after it, so
        // they reach the user and are not answered by PrintMessages.
        ScopedUserInterface answering(messages);
        StartRedrawReports();
        Surface* page = device.StartDrawing(DocumentTitle(), PrintInColor == 0);
        // Points the print transform at the page's device context while the document is open; it
        // is cleared again before the document is closed.
        PrintTransform().PrintDC = page != nullptr ? &page->hDC() : nullptr;
        if (page == nullptr) {
            printerFailed = true;
        } else {
            PrintPageLayout layout;
            // Stays false when the layout fails, for example on a zero PageScale. No page is drawn
            // then, but the document is still closed and the error reported.
            bool started = false;
            report.Run([&] {
                layout = StartPrintContext(MeasurePrinterPage(*page), PrintMode);
                started = true;
            });
            KeepMissingFonts(*page);
            for (int16_t row = 1; started && row <= layout.rows && !printerFailed; ++row) {
                for (int16_t column = 1; column <= layout.columns; ++column) {
                    ++PrintPageNumber;
                    SetPrintPage(layout, row, column);
                    // Cleared so that an error in setting up this page is not reported under the
                    // last step of the page before.
                    report.step.clear();
                    report.index = 0;
                    report.Run([&] {
                        ApplyPrintTransform(*page);
                        page->SetFontTransparent(true);
                        page->SetDrawMode(Surface::vbCopyPen);
                    });
                    // Guarded apart from the set-up above, so a failure in one does not skip the
                    // other. It must come before the drawing steps, which rely on the clip to keep
                    // a tile's neighbours out of the margins.
                    report.Run([&] { ClipToSheet(*page, layout.SheetOnPage(row, column)); });
                    PrintPageSteps(*page, report);
                    report.Run([&] { page->hDC().SelectClipRgn(0); });
                    // A new page is asked for between pages and not after the last: a grid of 2 x
                    // 3 needs 5. A refusal leaves the inner loop here and stops the outer one
                    // through printerFailed.
                    if (PrintPageNumber < PrintPageCount && !device.NewPage()) {
                        printerFailed = true;
                        break;
                    }
                }
            }
            PrintTransform().PrintDC = nullptr;
            if (!device.EndDocument()) printerFailed = true;
        }
        StartRedrawReports();
    }
    // Undoes what the renderers wrote into the sheet record, such as a centre they filled in.
    if (sheetBefore) DrawingSheets(CurrentDrawing) = *sheetBefore;
    // A label too large for the printer printed at 48 points: said once per kind of item.
    for (const std::string& notice : PrintFontNotices) MsgBox(notice, vbOKOnly);
    PrintFontNotices.clear();
    // A printer failure is reported alone: the function returns before the item errors and kept
    // messages are looked at.
    if (printerFailed) {
        // One message: the printer, what was not printed and why, when the device can tell.
        const std::string reason = device.LastError();
        MsgBox(PrinterErrorText(device.DeviceName()) + NewLineText + "The plot \"" +
                   DocumentTitle() + "\" was not printed" + (reason.empty() ? "." : ": " + reason),
               vbOKOnly | vbCritical);
        return false;
    }
    // Added after the caught errors, so the first error's text leads the report and a message
    // leads when there was no error. One message is enough to make the result false.
    for (const std::string& text : messages.messages) report.NoteMessage(text);
    if (report.Failures() == 0) return true;
    std::string text = report.First();
    // The first failure is shown in full and the others as a number: 3 failures give "2 further
    // errors".
    if (report.Failures() > 1)
        text += NewLineText + NewLineText + vb::Format(report.Failures() - 1) +
                " further errors occurred while printing.";
    text += NewLineText + NewLineText + "The printout is incomplete. Output may not be correct!";
    MsgBox(text, vbOKOnly | vbExclamation, "Error Encountered");
    return false;
}
