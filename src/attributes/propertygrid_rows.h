#pragma once
// The row layout of the attribute panel for each tool: the index of every row, and the row
// count. The panel's editing code acts on the index of the clicked row, so these are the one
// place where a row's meaning is named.
#include <cstdint>

// Current style while an edit tool runs, in a plot drawing.
namespace style_rows {
enum : int16_t {
    Layer,
    LineStyle,
    LineWidth,
    FillStyle,
    Purpose,
    Height,
    TrimHeight,
    Font,
    Bold,
    Italic,
    Underline,
    FontSize,
    Colour,
    Count
};
}
// Current style, and the line-kind tools, in the graphic symbol editor.
namespace symbol_style_rows {
enum : int16_t { Colour, LineStyle, LineWidth, FillStyle, Purpose, SymbolLayer, Simplified, Count };
}
// Line, rectangle, circle, ellipse and arc tools in a plot drawing.
namespace line_rows {
enum : int16_t {
    Layer,
    LineStyle,
    LineWidth,
    FillStyle,
    Purpose,
    Font,
    FontSize,
    Bold,
    Italic,
    Height,
    TrimHeight,
    Colour,
    Count
};
}
// Instrument tool.
namespace instrument_rows {
enum : int16_t {
    Layer,
    Type,
    Gel,
    TrimHeight,
    FocusHeight,
    CrossSection,
    FrontView,
    Overhang,
    AltSymbol,
    ColourBy,
    Accessories,
    Colour,
    Count
};
}
// Distribution tool.
namespace distro_rows {
enum : int16_t { Layer, Type, Label, TrimHeight, Colour, Count };
}
// Cable tool.
namespace cable_rows {
enum : int16_t { Layer, Type, Height, Colour, Count };
}
// Beam tool.
namespace beam_rows {
enum : int16_t { Layer, Count };
}
// Focus tool; pointer tracking writes the live pan and tilt into their rows.
namespace focus_rows {
enum : int16_t { Layer, FocusHeight, Pan, Tilt, Count };
}
// Text tool.
namespace text_rows {
enum : int16_t { Layer, Font, Bold, Italic, Underline, FontSize, Rotation, Colour, Count };
}
// Graphic symbol tool in a plot drawing.
namespace symbol_rows {
enum : int16_t { Layer, Graphic, Rotation, TrimHeight, ColourBy, Colour, Count };
}
// Graphic symbol tool in the graphic symbol editor; rows FirstLabel + k show text slot k + 1.
namespace symbol_editor_rows {
enum : int16_t { Type, Category, Name, Graphic, FirstLabel, Count = FirstLabel + 10 };
}
// Ruler tool.
namespace ruler_rows {
enum : int16_t { Layer, Style, Rotation, Length, Font, Bold, Italic, FontSize, Colour, Count };
}
// Image tool.
namespace image_rows {
enum : int16_t { Layer, FileName, Picture, Count };
}
// Lighting-position tool, grip kinds 7 to 10 (grip, mounting, stand, dolly).
namespace grip_rows {
enum : int16_t { Layer, Style, Category, Name, Height, LineStyle, LineWidth, Colour, Count };
}

// What a row of the lighting-position tool shows for kinds 1 to 6.
enum class PositionRow : int16_t {
    Layer,
    Style,
    Name,
    SuppressName,
    AppendTrim,
    AppendWeight,
    RotateName,
    BoomHeight,
    Length,
    CrossPipeLength,
    Width,
    Height,
    Radius,
    DegreeOfCurve,
    CrossPipes,
    CrossPipeSpacing,
    Rotation,
    TrimHeight,
    Weight,
    Sections,
    Instruments,
    InstrumentRows,
    FixtureType,
    Gel,
    Cable,
    Rack,
    ConnectorEnd,
    LineStyle,
    LineWidth,
    Colour
};
// The rows of lighting-position kind 1 (pipe) to 6 (pre-rigged truss) in order; kinds 7 to 10
// have the grip rows. An empty layout for any other kind.
struct PositionRowLayout {
    const PositionRow* rows = nullptr;
    int16_t count = 0;
};
PositionRowLayout PositionRowsOf(int16_t kind);
// The index of a row in the layout of a kind, -1 when the kind has no such row.
int16_t PositionRowIndex(int16_t kind, PositionRow row);
