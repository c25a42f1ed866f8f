// The text, graphic symbol, ruler, image and legend draw tools, and the draw tools' shared state
// and window services.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "base/resumenext.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/create_lines.h"
#include "cad/placing/place_items.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/drawtools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
DrawToolWindowHooks drawToolWindowHooks;
}  // namespace area_state

namespace {

DrawToolWindowHooks& DrawWindowHooks() {
    return area_state::drawToolWindowHooks;
}

// What a look-up of the picture file finds.
enum class PictureFile { Found, Missing, BadPath };

// A name the file system cannot take, or a folder that is not there, is a bad path; a file gone
// from a folder that is there is missing.
PictureFile LookUpPictureFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.find('\0') != std::string::npos) return PictureFile::BadPath;
    std::error_code ec;
    const fs::path file(path);
    const fs::file_status status = fs::status(file, ec);
    if (!ec && fs::is_regular_file(status)) return PictureFile::Found;
    if (!ec && fs::exists(status)) return PictureFile::BadPath;  // a folder, a device
    if (ec && ec != std::errc::no_such_file_or_directory) return PictureFile::BadPath;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return fs::is_directory(folder, ec) ? PictureFile::Missing : PictureFile::BadPath;
}

// The legend box that follows the pointer: its corner in AnchorX/Y, its size in LastPointX/Y.
void EraseLegendBox() {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1) return;
    ResumeNextStep([&] {
        plan->SetForeColor(MoveColor);
        plan->SetDrawMode(Surface::vbXorPen);
        plan->Line(AnchorX, AnchorY, AnchorX + LastPointX, AnchorY + LastPointY, {}, LineBox::B);
    });
}

// Asks for a picture when none is chosen yet; a new choice refills the attribute panel, which
// loads the picture and keeps its width-to-height ratio.
void ChoosePictureWhenNone() {
    if (!CurrentImageFile.empty()) return;
    if (!DrawWindowHooks().SelectImage) {
        WindowNotAvailableYet("Select Image");
        return;
    }
    const std::string chosen = DrawWindowHooks().SelectImage();
    if (chosen.empty() || chosen == CurrentImageFile) return;
    CurrentImageFile = chosen;
    RefreshAttributePanel();
}

void PlaceChosenPicture() {
    if (CurrentImageFile.empty()) return;  // the picker was cancelled
    const PictureFile found = LookUpPictureFile(CurrentImageFile);
    if (found == PictureFile::BadPath) FileErrorMark = 52;
    if (FileErrorMark == 52) {
        MsgBox("Invalid file or path name: " + CurrentImageFile, vbOKOnly);
        return;
    }
    if (found == PictureFile::Missing) {
        MsgBox("File not found: " + CurrentImageFile, vbOKOnly);
        return;
    }
    const float ratio = AttributePanelImageRatio();
    if (!(ratio > 0)) {
        // The panel could not read it as a picture: a frame without height would show nothing.
        MsgBox("Invalid picture: " + CurrentImageFile, vbOKOnly);
        return;
    }
    AddImageItem(CurrentImageFile, ratio);
    if (DisplayViewChecked(0) != 0) RedrawPlot(-1, 0, 0, 0);
}

}  // namespace

const DrawToolWindowHooks& RegisteredDrawToolWindowHooks() {
    return DrawWindowHooks();
}

DrawToolWindowHooks SetDrawToolWindowHooks(DrawToolWindowHooks hooks) {
    return std::exchange(DrawWindowHooks(), std::move(hooks));
}

void ChooseAttributesTool() {
    ToolStep = 0;
    EditTool = kToolAttributes;
    ShowPromptText(4358);
    if (DrawWindowHooks().AttributesToolChosen) DrawWindowHooks().AttributesToolChosen();
}

void TextToolClick(int16_t, float x, float y) {
    AnchorX = x, AnchorY = y;
    const int32_t before = TextItems.IsCreated() ? TextItems.UBound() : 0;
    AddTextItem();
    const int32_t n = TextItems.IsCreated() ? TextItems.UBound() : 0;
    if (n != before && ATTRIBUTEPROMPT != 0) LoadTextAttributeForm(n);
}

void SymbolToolClick(int16_t, float x, float y) {
    const int32_t before = SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0;
    AddSymbolItem(x, y);
    if (!SymbolPlacements.IsCreated() || SymbolPlacements.UBound() == before) return;
    if (ATTRIBUTEPROMPT == 0) return;
    LoadSymbolAttributeForm(CurrentSymbolPlacement);
}

void RulerToolClick(int16_t, float x, float y) {
    const int32_t before = Rulers.IsCreated() ? Rulers.UBound() : 0;
    AddRulerItem(x, y);
    const int32_t n = Rulers.IsCreated() ? Rulers.UBound() : 0;
    if (n == before) return;
    if (ATTRIBUTEPROMPT != 0) LoadRulerAttributeForm(n);
    if (!Rulers.InRange(n) || Rulers(n).Flag != 0) return;  // deleted in its window
    SetPlanPen(ItemColour(Rulers(n).ObjectColor, Rulers(n).Layer));
    PlanDrawRuler(n);
}

void ImageToolFirstClick(float x, float y) {
    LineShapeFirstClick(kShapeRectangle, x, y);
}

void ImageToolLaterClick(float x, float y) {
    EraseShapeRubberBand(kShapeRectangle);  // the picture's frame
    LastPointX = x, LastPointY = y;
    ToolStep = 0;
    ChoosePictureWhenNone();
    PlaceChosenPicture();
    ShowPromptText(4450);
}

void LegendToolLaterClick(float x, float y) {
    EraseLegendBox();
    AnchorX = x, AnchorY = y;
    if (DrawWindowHooks().BuildLegend)
        DrawWindowHooks().BuildLegend(x, y);
    else
        WindowNotAvailableYet("Instrument Legend");
    ChooseAttributesTool();
    RedrawPlot(DisplayViewChecked(0) != 0 ? -1 : 0, 0, 0, 0);
}
