// The rows of the graphic symbol, ruler and image tools.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "attributes/propertygrid_fill.h"
#include "attributes/propertygrid_rows.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "platform/ui/userinterface.h"
#include "render/symbolpreview.h"

namespace {

std::string Trimmed(const std::string& text) {
    return vb::Trim(text);
}

// The picture of the current library symbol in its row: without its accessory parts on a
// plot, with all of them (each in its accessory kind's colour) in the symbol editor.
void SymbolPictureRow(PanelFill& fill, int32_t row, int16_t accessories) {
    const auto picture = fill.StartPictureRow(row, true);
    fill.Do([&] {
        DrawGraphicSymbolPreview(*picture, SymbolLibrary(CurrentLibrarySymbol),
                                 AllAccessoryFlags(accessories), 0, true, 0, 0, 0);
    });
    fill.PutPicture(row, picture);
}

void FillSymbolEditorRows(PanelFill& fill) {
    using namespace symbol_editor_rows;
    fill.Begin(Count);
    for (int32_t r = 0; r < Count; ++r)
        fill.Align(r, r == Graphic ? kCellLeftTop : kCellLeftCentre);
    fill.Text(Type,
              [] { return Res(2622) + " " + Trimmed(SymbolLibrary(CurrentLibrarySymbol).Manuf); });
    fill.Text(Category,
              [] { return Res(4872) + " " + Trimmed(SymbolLibrary(CurrentLibrarySymbol).Lib); });
    fill.Shade(Category);
    fill.Text(Name,
              [] { return Res(4866) + " " + Trimmed(SymbolLibrary(CurrentLibrarySymbol).Name); });
    fill.Text(Graphic, [] { return Res(2511); });
    fill.Shade(Graphic);
    for (int32_t k = 0; k < 10; ++k) {
        fill.Text(FirstLabel + k, [k] {
            return Res(2216 + k) + ": " +
                   Trimmed(SymbolLibrary(CurrentLibrarySymbol).Texts(k + 1).String);
        });
        if (k % 2 == 1) fill.Shade(FirstLabel + k);
    }
    SymbolPictureRow(fill, Graphic, -1);
}

}  // namespace

void FillSymbolRows(PanelFill& fill) {
    if (CurrentDrawing == 0) {
        FillSymbolEditorRows(fill);
        return;
    }
    using namespace symbol_rows;
    fill.Begin(Count);
    fill.Align(symbol_rows::Layer, kCellLeftCentre);
    fill.LayerRow(symbol_rows::Layer);
    fill.Align(Graphic, kCellLeftTop);
    fill.Text(Graphic,
              [] { return Res(2511) + " " + Trimmed(SymbolLibrary(CurrentLibrarySymbol).Name); });
    fill.Shade(Graphic);
    fill.Align(Rotation, kCellLeftCentre);
    fill.Text(Rotation, [] {
        return Res(2513) + " " + vb::CStr(static_cast<int32_t>(DefaultSymbolRotation));
    });
    fill.Text(TrimHeight, [] { return Res(2152) + " " + FeetText(DefaultSymbolTrim); });
    fill.Shade(TrimHeight);
    fill.Align(ColourBy, kCellLeftCentre);
    fill.Text(ColourBy, [] {
        return std::string("Color By: ") + (SETCOLORBYSYMBOL != 0 ? " Symbol" : " Object");
    });
    fill.ColourRow(Colour, GraphicColor);
    SymbolPictureRow(fill, Graphic, 0);
}

void FillRulerRows(PanelFill& fill) {
    using namespace ruler_rows;
    fill.Begin(Count);
    fill.LayerRow(ruler_rows::Layer);
    if (DefaultRulerStyle >= 0 && DefaultRulerStyle <= 2)
        fill.Text(Style, [] { return Res(2003) + " " + Res(3132 + DefaultRulerStyle); });
    fill.Shade(Style);
    fill.Align(Rotation, kCellLeftCentre);
    fill.Text(Rotation, [] {
        return Res(2513) + " " + vb::CStr(static_cast<int32_t>(DefaultRulerRotation)) + " deg";
    });
    fill.Text(Length, [] { return Res(4720) + " " + FeetText(DefaultRulerLength); });
    fill.Shade(Length);
    fill.Text(Font, [] { return Res(4724) + " " + DefaultRulerFont; });
    fill.FontStyleRow(Bold, 4728, DefaultRulerBold, PanelFill::FontFlag::Bold);
    fill.Shade(Bold);
    fill.FontStyleRow(Italic, 4732, DefaultRulerItalic, PanelFill::FontFlag::Italic);
    fill.Text(FontSize, [] { return Res(4726) + " " + PlainNumber(DefaultRulerFontSize); });
    fill.Shade(FontSize);
    fill.ColourRow(Colour, RulerColor);
}

namespace {

enum class FileCheck { Found, Missing, Invalid };

// Whether the picture file is there; a name the file system rejects is invalid.
FileCheck CheckImageFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) return FileCheck::Invalid;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error == std::errc::filename_too_long || error == std::errc::invalid_argument)
        return FileCheck::Invalid;
    return std::filesystem::is_regular_file(status) ? FileCheck::Found : FileCheck::Missing;
}

std::shared_ptr<Surface> NewPicture(PropertyGridData& grid, float width, float height) {
    const int32_t w = std::max(1, static_cast<int32_t>(width + 0.5f));
    const int32_t h = std::max(1, static_cast<int32_t>(height + 0.5f));
    std::shared_ptr<Surface> picture;
    if (grid.NewPicture) picture = grid.NewPicture(w, h);
    if (!picture)
        picture = std::make_shared<RecordingSurface>(std::max(1, w / 15), std::max(1, h / 15));
    return picture;
}

}  // namespace

void FillImageRows(PanelFill& fill) {
    using namespace image_rows;
    PropertyGridData& grid = fill.grid;
    fill.Begin(Count);
    fill.LayerRow(image_rows::Layer);
    fill.Shade(FileName);
    fill.Text(FileName, [] { return Res(2334) + " " + CurrentImageFile; });
    // The picture row fills the grid down to 60 twips above its bottom edge.
    fill.Do([&] { grid.SetRowHeight(Picture, grid.Height - (grid.CellTop(Picture) + 60)); });
    if (CurrentImageFile.empty()) return;

    const std::string path = CurrentImageFile;
    switch (CheckImageFile(path)) {
        case FileCheck::Missing:
            return;
        case FileCheck::Invalid:
            MsgBox("File or path is invalid: " + path, vbOKOnly);
            return;
        case FileCheck::Found:
            break;
    }

    std::shared_ptr<SurfaceImage> image;
    fill.Do(
        [&] { image = NewPicture(grid, kPictureRowHeight, kPictureRowHeight)->LoadPicture(path); });
    if (!image || image->WidthPixels() <= 0 || image->HeightPixels() <= 0)
        return;  // cell stays blank
    grid.LoadedImage = image;
    const double w0 = image->WidthPixels() * 15.0;
    const double h0 = image->HeightPixels() * 15.0;

    // The picture fits inside the cell, keeping its shape.
    double scale = 0;
    fill.Do([&] {
        const double cw = grid.ColWidth;
        const double ch = grid.RowHeight(Picture);
        scale = std::min(cw / w0, ch / h0);
    });
    if (!(scale > 0)) return;
    const auto width = static_cast<float>(scale * w0);
    const auto height = static_cast<float>(scale * h0);
    fill.Do([&] {
        std::shared_ptr<Surface> fitted = NewPicture(grid, width, height);
        fitted->SetScaleMode(Surface::vbTwips);
        fitted->Cls();
        fitted->PaintPicture(*image, 0, 0, width, height);
        grid.FittedImage = fitted;
        grid.ImageRatioTag = vb::CStr(static_cast<float>(w0 / h0));
        PropertyGridCell& cell = grid.Cell(Picture);
        cell.Picture = fitted;
    });
}
