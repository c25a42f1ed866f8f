#pragma once
// The line window (LinesAttr) without its widgets: what each control holds for one line item,
// how the window is laid out for each kind of line, the rules that switch rows as the user picks
// a purpose, type, width, style or angle, the working copy the preview draws, and OK, which
// writes the controls back into the one line item.
//
// Lengths show in decimal feet, or in metres when MeasureSystem is 2 (a metre is 3.28083 feet);
// positions as distances from the current drawing's measuring origin. A box whose text is still
// the text it was filled with gives the stored value back unrounded, so that opening the window
// and pressing OK changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/plot_lines.h"

// How a row of the window shows: shown and enabled, shown and disabled, or not shown.
enum class RowState : int8_t { On, Off, Hidden };

// What every control of the window holds, by the control's name. Lists hold the position of their
// chosen entry (-1 none).
struct LinesAttrValues {
    int16_t LinePage = -1;
    int16_t LineLayer = -1;
    uint32_t ColorBox = 0;
    int16_t LineAttr = 0;  // purpose
    int16_t LineType = 0;  // line type, or a circle's shape
    int16_t LineWidth = 0;
    int16_t LineStyle = 0;
    int16_t LineFillStyle = 0;
    uint32_t FillColorBox = 0;
    std::string picFileName;
    std::string LineAngle;
    std::string PosX, PosY;
    std::string LineRadius, LineRadiusTop, LineHeight, LineHeight2, LineTrim;
    std::array<int16_t, 2> Arrows{};  // 0 start, 1 end; 0 or 1
    int16_t closedPolyline = 0;
    std::array<int16_t, 2> Cap3D{};  // 0 top, 1 bottom
    int16_t isSimplified = 0;
    std::string LabelText;
    std::string TextItemFontStyle;
    std::string TextItemFontSize;
    int16_t TypeBold = 0, TypeItalic = 0, TypeUnderline = 0;
    std::string HTMLLabelText, HTMLcmd;

    bool operator==(const LinesAttrValues&) const = default;
};

// The arrangement of the window for the edited item's kind and purpose.
struct LinesAttrLayout {
    std::string Caption;  // "Line Attributes", or "Image Attributes" for a picture
    std::vector<std::string> Purposes;
    std::vector<std::string> Types;
    std::string TypeCaption;  // "Type:", or "Shape:" for a circle
    RowState Drawing = RowState::On;
    RowState Purpose = RowState::On;
    RowState Type = RowState::On;
    RowState LineSettings = RowState::On;  // width, style and fill style
    RowState FillColour = RowState::On;
    RowState Picture = RowState::Hidden;  // file name and Browse
    RowState Label = RowState::On;        // label field and font frame
    RowState Html = RowState::Hidden;
    RowState Angle = RowState::On;
    RowState Position = RowState::On;
    RowState Radius = RowState::On;
    RowState RadiusTop = RowState::On;
    RowState Height = RowState::On;
    RowState Height2 = RowState::On;
    RowState Trim = RowState::On;
    RowState Arrows = RowState::Off;
    RowState Polyline = RowState::Off;  // closed polyline and the 3D caps
    RowState Convert = RowState::Off;
    RowState PlanView = RowState::On;
    RowState SectionView = RowState::On;
    RowState Simplified = RowState::Hidden;
    bool LabelTab = true;  // the "Label:" tab (not for lines of a graphic symbol)
    std::string RadiusCaption, RadiusTopCaption, HeightCaption, Height2Caption, TrimCaption;
    std::string RadiusUnit, RadiusTopUnit, HeightUnit, Height2Unit, TrimUnit;
    int16_t HelpTopic = 145;
};

// The window's state while it is open.
struct LinesAttrForm {
    int32_t Line = 0;                      // index in LineItems
    float PosXTag = 0.0f, PosYTag = 0.0f;  // position at opening, feet from the measuring origin
    LinesAttrValues Loaded;                // the controls as the window was filled
    LinesAttrValues Values;                // the controls now
    LinesAttrLayout Layout;
    LineItem Working;       // the preview's copy, never stored
    LineItem AtActivation;  // the stored item when the working copy was loaded
};

// The fixed lists of the window.
std::vector<std::string> LineWidthEntries();     // "Width 1" to "Width 5"
std::vector<std::string> LineStyleEntries();     // "Solid" .. "Dash-Dot-Dot"
std::vector<std::string> LineFillEntries();      // "Solid" .. "Diagonal Cross"
std::vector<std::string> LineAngleEntries();     // "0", "15" .. "360"
std::vector<std::string> LineFontSizeEntries();  // " 4" .. " 24"
std::vector<std::string> ConsoleCommandLinks();  // the 19 "http://0/..." links
std::string LengthUnitText();                    // "ft." or "m."

// Fills the window from line item `line` and lays it out for its kind and purpose; the working
// copy is loaded as at the window's activation. Throws VbError 9 for an index outside the table.
LinesAttrForm LoadLinesAttrForm(int32_t line);

// Loads the working copy from the stored item and rebuilds it from the controls, as the window
// does each time it becomes active.
void ActivateLinesAttr(LinesAttrForm& form);

// Rules run as the user picks an entry (the chosen position is already in Values).
void LinesAttrPurposeChosen(LinesAttrForm& form);
void LinesAttrTypeChosen(LinesAttrForm& form);
void LinesAttrWidthChosen(LinesAttrForm& form);
void LinesAttrStyleChosen(LinesAttrForm& form);
// The angle field: a typed or chosen angle turns the working copy (an arc's angles, another
// kind's Orientation); an empty field changes nothing.
void LinesAttrAngleChanged(LinesAttrForm& form);
// The angle field's text after a key: "0" when its whole number exceeds 360.
std::string LineAngleAfterKey(const std::string& text);
// The angle field's text when it loses the focus: "0" when empty or above 360, else its whole
// number.
std::string LineAngleOnLeave(const std::string& text);
// A picture's width typed: the height follows the aspect ratio and the scaled sizes follow.
void LinesAttrPictureWidthChanged(LinesAttrForm& form);

// Rebuilds the working copy from the controls. A box that is not a number leaves its field as it
// was (a failed displacement or extent counts as 0).
void RefreshWorkingLine(LinesAttrForm& form);

// The line and fill colour the preview draws in.
void LinePreviewColours(const LinesAttrForm& form, uint32_t& line, uint32_t& fill);

// The OK of the window: checks every box it reads first, and on a box that is not a number
// returns the error's description and changes nothing. Otherwise erases the item from the plan,
// writes the controls into the line item, draws it again (or redraws the symbol editor, or the
// plan for a picture) and returns "". The window closes on "" only.
std::string ApplyLinesAttrForm(LinesAttrForm& form);

// Convert To Pipe, after the user said Yes: the line becomes a lighting position laid along it
// (the line is deleted) and CurrentLightingPosition names the new position.
void ConvertLinesAttrToPipe(const LinesAttrForm& form);
