// The rows of the instrument, distribution, cable, beam, focus and text tools.
#include "attributes/propertygrid_fill.h"
#include "attributes/propertygrid_rows.h"
#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/symbolpictures.h"
#include "render/symbolpreview.h"

namespace {

// The gel row's cell: the colour of the gel whose alias is the text (compared exactly), white
// with dark text for no gel and for an alias that no gel has, and text readable on the colour.
void GelCell(PanelFill& fill, int32_t row) {
    fill.Do([&] {
        PropertyGridCell& cell = fill.Cell(row);
        uint32_t colour = 0xFFFFFF;
        // An empty gel and "0" both mean no gel. IsCreated comes before UBound so that the bounds
        // of a table not yet created are not asked for.
        if (!CurrentGel.empty() && CurrentGel != "0" && Gels.IsCreated()) {
            for (int32_t i = 1; i <= Gels.UBound(); ++i) {
                const GelColor& gel = Gels(i);
                if (gel.Alias == CurrentGel) {
                    // Red goes in the low byte, then green, then blue: 255, 128, 0 becomes
                    // 0x0080FF. The masks keep a component above 255 from spilling into its
                    // neighbour.
                    colour = static_cast<uint32_t>(gel.Red & 0xFF) |
                             (static_cast<uint32_t>(gel.Green & 0xFF) << 8) |
                             (static_cast<uint32_t>(gel.Blue & 0xFF) << 16);
                    // With duplicate aliases the lowest index wins.
                    break;
                }
            }
        }
        // Also taken by a gel that really is white, since the colour alone decides; it looks the
        // same as no gel.
        if (colour == 0xFFFFFF) {
            cell.BackColor = colour;
            cell.ForeColor = 1;
        } else if (colour == 0) {
            // A black gel is stored as 1, so this function never puts 0 into BackColor. Keep that
            // distinct if the branches are merged.
            cell.BackColor = 1;
            cell.ForeColor = 0xFFFFFF;
        } else {
            cell.BackColor = colour;
            cell.ForeColor = ContrastTextColour(colour);
        }
    });
}

// The library symbol of the next instrument: its type's symbol (the alternative one when
// asked), symbol 0 for a type beyond the table or a symbol beyond the library.
int32_t InstrumentSymbol() {
    // This test has to precede the lookup in the next line. Returning 0 means the preview still
    // draws symbol 0 while the row reads "Not selected".
    if (CurrentFixtureType > FixtureTypes.UBound()) return 0;
    const FixtureType& type = FixtureTypes(CurrentFixtureType);
    const int32_t k = DefaultUseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1;
    return k > SymbolLibrary.UBound() ? 0 : k;
}

// StripAmpersand changes its argument in place, so the label is built in a local string first,
// separator included.
std::string FlagLabel(int32_t id) {
    std::string label = Res(id) + ": ";
    StripAmpersand(label);
    return label;
}

}  // namespace

// Begin sets the row count before any row is touched. Each row is then written by its named index,
// so the enum alone decides where it appears, and the shading calls mark alternate rows by name: a
// row inserted in the middle needs the ones below it changed over.
void FillInstrumentRows(PanelFill& fill) {
    using namespace instrument_rows;
    fill.Begin(Count);
    fill.LayerRow(instrument_rows::Layer);

    fill.Align(Type, kCellLeftTop);
    fill.Text(Type, [] {
        const std::string type = CurrentFixtureType > FixtureTypes.UBound()
                                     ? std::string("Not selected")
                                     : FixtureTypes(CurrentFixtureType).Model;
        return Res(2774) + " " + type;
    });
    // The Type cell holds both text and picture. The picture must be started before the drawing
    // step and put into the cell after it, because the lambda draws through the pointer obtained
    // here.
    const auto picture = fill.StartPictureRow(Type, true);
    fill.Shade(Type);
    fill.Do([&] {
        DrawGraphicSymbolPreview(*picture, SymbolLibrary(InstrumentSymbol()), AllAccessoryFlags(0),
                                 0, true, 0, 0, 0);
    });
    fill.PutPicture(Type, picture);

    fill.Text(Gel, [] { return "GEL: " + CurrentGel; });
    // The text row and its colours are set separately: GelCell changes only the back and fore
    // colour, and matches on CurrentGel itself, not on the "GEL: " text.
    GelCell(fill, Gel);
    fill.Text(TrimHeight, [] { return Res(2781) + " " + FeetText(HangHeight); });
    fill.Shade(TrimHeight);
    fill.Text(FocusHeight, [] { return Res(2787) + " " + FeetText(CurrentFocusHgt); });

    fill.Align(CrossSection, kCellLeftCentre);
    fill.Text(CrossSection, [] { return FlagLabel(4061) + YesNo(DefaultViewXSection); });
    fill.Shade(CrossSection);
    fill.Align(FrontView, kCellLeftCentre);
    fill.Text(FrontView, [] { return FlagLabel(4062) + YesNo(DefaultViewFront); });
    fill.Align(Overhang, kCellLeftCentre);
    fill.Text(Overhang, [] { return Res(2826) + ": " + YesNo(DefaultOverhang); });
    fill.Shade(Overhang);
    fill.Align(AltSymbol, kCellLeftCentre);
    // No separator is added after the caption, so the blank is part of " Yes" and " No".
    fill.Text(AltSymbol, [] { return Res(2627) + (DefaultUseGraphic != 0 ? " Yes" : " No"); });
    fill.Align(ColourBy, kCellLeftCentre);
    fill.Text(ColourBy, [] {
        return std::string("Color By: ") + (SETCOLORBYSYMBOL != 0 ? " Symbol" : " Object");
    });
    fill.Shade(ColourBy);
    fill.Align(Accessories, kCellLeftCentre);
    fill.Text(Accessories, [] {
        // The conversion works in place, so it runs on a copy; CurrentAccessory must keep its
        // codes.
        std::string names = CurrentAccessory;
        AccessoryCodesToText(names);
        return "Accessories: " + names;
    });
    fill.Do([&] { fill.Cell(Accessories).BackColor = 0; });
    fill.ColourRow(Colour, InstrumentColor, ":");
}

void FillDistroRows(PanelFill& fill) {
    using namespace distro_rows;
    fill.Begin(Count);
    fill.LayerRow(distro_rows::Layer);
    fill.Align(Type, kCellLeftTop);
    fill.Text(Type, [] { return vb::Trim(DistroTypes(CurrentDistroType).Type); });
    const auto picture = fill.StartPictureRow(Type, true);
    fill.Shade(Type);
    int32_t symbol = 0;
    // Kept apart from the drawing so that a failed lookup leaves symbol at 0 and the preview step
    // still runs.
    fill.Do([&] { symbol = DistroTypeSymbolIndex(CurrentDistroType); });
    fill.Do([&] { DrawSymbolPreview(*picture, 0, symbol, 0); });
    fill.PutPicture(Type, picture);
    fill.Align(Label, kCellLeftCentre);
    fill.Text(Label, [] { return Res(2872) + " " + CurrentDistroLabel; });
    fill.Text(TrimHeight, [] { return Res(2152) + " " + FeetText(DistroHeight); });
    fill.Shade(TrimHeight);
    fill.ColourRow(Colour, CircuitColor);
}

void FillCableRows(PanelFill& fill) {
    using namespace cable_rows;
    fill.Begin(Count);
    fill.LayerRow(cable_rows::Layer);
    fill.Align(Type, kCellLeftCentre);
    fill.Text(Type, [] { return CableLibTypes(CurrentCableType).Name; });
    fill.Shade(Type);
    // Height and colour are the same DistroHeight and CircuitColor that the distribution tool
    // shows, so a change made under one tool appears under the other.
    fill.Text(Height, [] { return Res(2634) + " " + FeetText(DistroHeight); });
    fill.ColourRow(Colour, CircuitColor);
}

void FillBeamRows(PanelFill& fill) {
    fill.Begin(beam_rows::Count);
    fill.LayerRow(beam_rows::Layer);
}

// Pan and Tilt get only their captions here, because their values exist only while the pointer is
// tracked. Filling the panel again resets both rows to the bare captions.
void FillFocusRows(PanelFill& fill) {
    using namespace focus_rows;
    fill.Begin(Count);
    fill.LayerRow(focus_rows::Layer);
    fill.Text(FocusHeight, [] { return Res(2787) + " " + FeetText(CurrentFocusHgt); });
    fill.Shade(FocusHeight);
    fill.Text(Pan, [] { return std::string("Pan:"); });
    fill.Text(Tilt, [] { return std::string("Tilt:"); });
    fill.Shade(Tilt);
}

void FillTextRows(PanelFill& fill) {
    using namespace text_rows;
    fill.Begin(Count);
    fill.LayerRow(text_rows::Layer);
    // TextFontRows receives only the first index and places its rows relative to it, with Bold at
    // Font + 1 and FontSize at Font + 4; Italic and Underline take the two between. The assertion
    // stops the build if the enum no longer fits.
    static_assert(Bold == Font + 1 && FontSize == Font + 4);
    TextFontRows(fill, Font);
    fill.Align(Rotation, kCellLeftCentre);
    // The rotation is cut to a whole number for display only; DefaultTextRotation is not changed.
    fill.Text(Rotation,
              [] { return Res(2513) + " " + vb::CStr(static_cast<int32_t>(DefaultTextRotation)); });
    fill.ColourRow(Colour, TextColor);
}
