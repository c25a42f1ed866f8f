/*
 * Fills the program's shared tables with one fixed design whose exports can be compared with known
 * results. Build resets the state, then sets up lamps, the symbol, fixture types and positions
 * before the units, because a unit copies values from its type as it is added. Links and cues
 * follow. The helpers for units and links append a record and return a reference, through which
 * Build writes whatever differs from the common values. Everything lands in global state, so a
 * test can change single records after Build and before it exports.
 */
#pragma once
// A small design patched over two DMX universes, for the patch, cue and Magic Sheet exports:
// conventional units of one, two and three circuits, a moving light, a unit whose type has no
// circuits but a DMX accessory, colour scrollers with and without a channel, a deleted unit and
// a unit on another drawing; texts with commas, quotes, tabs and line breaks; three cues.
#include <cstdint>
#include <string>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace exportdesign {

// Writes into slot i of a table that Build has already sized, and returns i so that units can
// refer to the type by a name. Movement kind and DMX channel count are left to the caller.
inline int32_t AddType(int32_t i, const char* manuf, const char* kind, const char* model,
                       const char* lamp, int16_t lamps, int16_t circuits) {
    FixtureType& t = FixtureTypes(i);
    t.Manuf = manuf;
    t.TypeMod = kind;
    t.Model = model;
    t.Lamp = lamp;
    t.NumLamps = lamps;
    t.NumCircuits = circuits;
    t.GraphIndex1 = 1;
    t.GraphIndex2 = 1;
    return i;
}

// Copies the circuit count and movement kind from the type, so both must be set there first; a
// later change to the type does not reach the unit. The focus point lies 120 units up the y axis,
// 10 ft at 12 units to the foot. Build finishes with each returned reference before it adds the
// next unit.
inline Instrument& AddUnit(const char* number, int32_t type, int16_t holder, float x, float y) {
    Instrument& u = Instruments(AddPlotRecord(Instruments));
    u.Number = number;
    u.Type = VariantValue(type);
    u.NumCircuits = FixtureTypes(type).NumCircuits;
    u.Automated = FixtureTypes(type).Moveable;
    u.Page = 1;
    u.Layer = 1;
    u.HolderNumber = holder;
    u.X = x;
    u.Y = y;
    u.FocusX = x;
    u.FocusY = y + 120;
    return u;
}

// Every shape gets the same box, 200 by 100 about the origin, and the same radius, so the links
// differ in shape, layer, address and label alone unless the caller changes more.
inline LineItem& AddLink(int16_t shape, int16_t layer, const char* link, const char* label) {
    LineItem& item = LineItems(AddPlotRecord(LineItems));
    item.Type = shape;
    item.Page = 1;
    item.Layer = layer;
    item.HtmlRef = link;
    item.HtmlLabel = label;
    item.X1 = -100;
    item.Y1 = -50;
    item.X2 = 100;
    item.Y2 = 50;
    item.Radius = 40;
    item.Aspect = 1;
    return item;
}

// Fills the program state with the design (the state is reset first).
inline void Build() {
    ResetProgramState();
    InitAccessoryTable();
    VersionText = "10.1.22";
    // Makes a plan unit one inch: a y of -96 is 8 ft below the origin.
    UnitsPerFoot = 12;
    NumDMXBus = 2;
    CurrentDrawing = 1;
    VENUE = "Lyric Theatre";
    PRODUCTION = "Hamlet";
    DIRECTOR = "A. Director";
    DESIGNER = "B. Designer";
    for (int16_t l = 0; l <= Layers.UBound(); ++l) Layers(l).Display = -1;
    // Must follow the loop, which switches every layer on.
    Layers(2).Display = 0;  // a hidden layer
    DrawingSheets(1).MeasX = 0;
    DrawingSheets(1).MeasY = 0;
    DrawingSheets(2).MeasX = 0;
    DrawingSheets(2).MeasY = 0;

    // The fixture types name their lamps by these codes; the moving light and the bracket have an
    // empty code and no lamps.
    Lamps.ReDim(2);
    Lamps(1).Code = "HPL575";
    Lamps(1).Wattage = 575;
    Lamps(2).Code = "FFT";
    Lamps(2).Wattage = 1000;

    // Every type points at this symbol through its graph indexes. It reaches 10 units down but 8
    // up, so a box drawn upside down differs from the right one.
    SymbolLibrary.ReDim(1);
    SymbolLibrary(1).Name = "Ellipsoidal";
    SymbolLibrary(1).MinX = -6;
    SymbolLibrary(1).MaxX = 6;
    SymbolLibrary(1).MinY = -10;
    SymbolLibrary(1).MaxY = 8;

    FixtureTypes.ReDim(5);
    const int32_t ers = AddType(1, "ETC", "Source Four", "26deg", "HPL575", 1, 1);
    const int32_t cyc = AddType(2, "Altman", "Cyc", "3-cell", "FFT", 3, 3);
    const int32_t mover =
        AddType(3, "Robe", "Spot", "MegaPointe with a model name too long", "", 0, 1);
    // Set before unit 4 is added, which copies it. Four channels from address 10 take up 10 to 13.
    FixtureTypes(mover).Moveable = 2;
    FixtureTypes(mover).NumDMXCh = 4;
    // With no circuits, a unit of this type can appear in an export only through its accessory.
    const int32_t bracket = AddType(4, "City Theatrical", "Bracket", "Effect", "", 0, 0);
    const int32_t fresnel = AddType(5, "Strand", "Fresnel", "2-circuit", "HPL575", 1, 2);

    LightingPositions.ReDim(3);
    LightingPositions(1).Name = "1st Electric";
    LightingPositions(1).Type = 1;
    LightingPositions(1).Orientation = 180;
    LightingPositions(2).Name = "FOH, House Left";
    LightingPositions(2).Type = 2;
    LightingPositions(3).Name = "Box \"A\"";
    LightingPositions(3).Type = 4;

    Instrument& one = AddUnit("1", ers, 1, -60, -96);
    one.ChannelNumber(1) = "12";
    one.DimmerNumber(1) = 24;
    one.DMXUniverse(1) = "2";
    one.CircuitNumber(1) = "E-1";
    one.GelNumber(1) = "R02";
    one.GelNumber(13) = "L201";
    one.Purpose(1) = "Warm, front";
    // The tab inside the note would look like a column break in tab-separated text.
    one.FocusNote = "Shutter\toff the pros";
    one.FocusStatus = "Done";
    one.FocusEdge = 3;
    one.FocusBeam = 2;
    one.Gobo(1) = "G1";
    one.Gobo(2) = "G2";
    one.Gobo(3) = "R1";
    one.Accessory = "N";
    one.AccessoryPatches(1).StartChan = "512";
    one.AccessoryPatches(1).DMXAddr = "101";
    one.AccessoryPatches(1).Bus = "2";
    one.AccessoryPatches(1).Unit = "1S";
    one.AccessoryPatches(1).Circuit = "E-1S";

    Instrument& two = AddUnit("2", ers, 2, 0, 150);
    two.ChannelNumber(1) = "5";
    two.DimmerNumber(1) = 3;
    two.DMXUniverse(1) = "1";
    two.CircuitNumber(1) = "F-2";
    two.GelNumber(1) = "0";
    two.Purpose(1) = "Front \"key\"";
    // Replaces the default focus at y 270, so this unit, hung at y 150, points down the plan
    // instead of up.
    two.FocusX = 60;
    two.FocusY = 84;

    // Its three circuits carry a channel that is not a plain number, one above 512, and none at
    // all. The third also has dimmer 0, yet keeps its universe, circuit name and purpose.
    Instrument& cyc3 = AddUnit("3", cyc, 1, 60, -96);
    cyc3.ChannelNumber(1) = "12A";
    cyc3.ChannelNumber(2) = "1000";
    cyc3.ChannelNumber(3) = "";
    cyc3.DimmerNumber(1) = 40;
    cyc3.DimmerNumber(2) = 41;
    cyc3.DimmerNumber(3) = 0;
    for (int k = 1; k <= 3; ++k) {
        cyc3.DMXUniverse(k) = "1";
        cyc3.CircuitNumber(k) = "C-" + std::to_string(k);
        cyc3.Purpose(k) = "Cyc cell " + std::to_string(k);
        cyc3.GelNumber(k) = k == 1 ? "R80" : (k == 2 ? "R27" : "");
    }
    cyc3.GelNumber(15) = "L106";

    Instrument& moving = AddUnit("4", mover, 1, 0, -96);
    moving.Automated = 2;
    moving.ChannelNumber(1) = "101";
    moving.DMXAssign = 10;
    moving.DMXUniverse(1) = "2";
    moving.CircuitNumber(1) = "E-4";
    moving.Purpose(1) = "Spot";
    moving.Layer = 2;  // on the hidden layer: no area on the Magic Sheet

    Instrument& iris = AddUnit("5", bracket, 0, -120, 0);
    // No holder is given, so the position is free text, here with a comma in it.
    iris.Position = "Floor, SL";
    iris.Accessory = "Z";
    iris.AccessoryPatches(4).StartChan = "300";
    iris.AccessoryPatches(4).DMXAddr = "DMX-7";
    iris.AccessoryPatches(4).Bus = "1";
    iris.AccessoryPatches(4).Unit = "5E";

    // Channel 1 and dimmer 1 belong to no other unit, so either one in an export shows that the
    // deleted unit was not skipped.
    Instrument& gone = AddUnit("6", ers, 1, 0, 0);
    gone.ChannelNumber(1) = "1";
    gone.DimmerNumber(1) = 1;
    gone.Flag = -1;

    Instrument& far = AddUnit("7", fresnel, 3, 200, 300);
    // The current drawing is 1, which puts this unit on the other one. Its scroller has a DMXAddr
    // but no StartChan.
    far.Page = 2;
    far.ChannelNumber(1) = "10000";
    far.ChannelNumber(2) = "2000";
    far.DimmerNumber(1) = 5;
    far.DimmerNumber(2) = 6;
    far.DMXUniverse(1) = "1";
    far.DMXUniverse(2) = "1";
    far.CircuitNumber(1) = "B-1";
    far.CircuitNumber(2) = "B-2";
    far.Accessory = "N";
    far.AccessoryPatches(1).DMXAddr = "7";

    Instrument& blank = AddUnit("", ers, 1, 120, -96);
    blank.ChannelNumber(1) = "20";
    blank.DimmerNumber(1) = 7;
    blank.DMXUniverse(1) = "1";
    // Blanks only, which a plain test for an empty string does not catch; the unit's number is
    // truly empty.
    blank.CircuitNumber(1) = "  ";
    blank.Orientation = 90;

    // Each link brings its own case: characters with a meaning in HTML, an address that is no web
    // page, blanks around an address, a label alone, a hidden layer, a shape without an area, and
    // nothing but blanks.
    AddLink(kShapeRectangle, 1, "https://example.org/set?a=1&b=2", "Set <b>piece</b> & more");
    AddLink(kShapeCircle, 1, "javascript:alert(1)", "Circle \"quoted\"");
    LineItem& ellipse = AddLink(kShapeEllipse, 1, " http://example.org/e ", "Ellipse");
    ellipse.Aspect = 2;
    AddLink(kShapePicture, 1, "", "Label only");
    AddLink(kShapeRectangle, 2, "https://example.org/hidden", "On a hidden layer");
    AddLink(kShapeLine, 1, "https://example.org/line", "A line");
    AddLink(kShapeRectangle, 1, "   ", "   ");

    CueList.ReDim(3);
    Cue& first = CueList(1);
    first.FadeIn = 2.5f;
    first.FadeOut = 4;
    first.Delay = 1;
    first.Follow = -1;
    // In percent these are 100, 50.2 and 0.4, so rounding to whole percent would turn the level of
    // 1 into 0.
    first.Levels(1) = 255;
    first.Levels(2) = 128;
    first.Levels(3) = 1;
    Cue& second = CueList(2);
    second.Link = "1";
    second.Wait = 1.5f;
    second.FadeIn = 3;
    second.FadeOut = 3;
    // The second line of the note reads like a record of its own, which shows whether a line-based
    // export keeps a note on one line.
    second.Note = "Scene two\r\nPATCH 1 99 99@100";
    // The last channel of a universe, missed by a loop that stops one short.
    second.Levels(512) = 200;
    Cue& third = CueList(3);
    // 0.1 has no exact binary form, so printing too many digits would show. This cue has no
    // levels.
    third.FadeIn = 0.1f;
    // A hundred characters that change from a to b after 60, so the place where a long note is cut
    // can be read off.
    third.Note = std::string(60, 'a') + std::string(40, 'b');
}

}  // namespace exportdesign
