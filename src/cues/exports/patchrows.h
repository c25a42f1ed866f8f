#pragma once
// What the patch exports (Lightwright 4 and 5, Horizon, LightFactory) share: the row each of
// them writes per circuit or DMX accessory, the channel order of those rows, the instrument
// values they read alike, and the writing of the finished file.
//
// Every export reads the live instruments of every drawing and layer and changes nothing in
// the design: the rows are its own, and the instrument table keeps its order.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FixtureType;
struct Instrument;

struct PatchExportRow {
    std::string CircuitText;  // third sort key
    std::string DimmerText;   // second sort key
    std::string ChannelKey;   // the channel, without blanks; first sort key
    std::string UnitText;
    std::string TypeText;
    int32_t WattsPerCircuit = 0;
    std::string SystemText;
    std::string ColorText;
    std::string TemplateText;
    std::string AccessoriesText;
    std::string PositionText;
    std::string DistFromCentreText;
    std::string PurposeText;
    std::string NoteText;   // LightFactory: the manufacturer
    std::string ModelText;  // LightFactory: the model, cut to 32 characters
    std::string FocusStatusText;
    std::string FocusNotesText;
    std::string BeamText;
    std::string AxisText;
    std::string FocusLRText;
    std::string FocusUSDSText;
};

// Puts the rows in channel order (CompareChannelTexts), rows of one channel by their dimmer
// and then their circuit text, compared by characters, through the Shell sort of the program's
// tables: rows equal in all three end in the order its passes give, not always the order they
// came in (rows a, b, c of channels 5, 5, 3 end c, b, a).
void PatchChannelSort(std::vector<PatchExportRow>& rows);

// A unit as the exports' messages name it: "unit 12 on 1st Electric" (its lighting position, or
// its own position text), "unit (no number)" without a unit number.
std::string ExportUnitName(const Instrument& unit);
// Why the unit's Type gives no fixture type ("its fixture type is stored as the text ..."), or
// empty when it does; index is then the fixture type's index. `error` gets the number of the
// error the problem is (13 for a text, 9 for a missing type).
std::string ExportFixtureTypeProblem(const Instrument& unit, int32_t& index,
                                     int32_t* error = nullptr);
// The fixture type of an instrument. A Type that names none stops the export: error 9 for an
// index outside the inventory, 13 for a text, described in words naming the unit and the cause.
const FixtureType& ExportFixtureType(const Instrument& unit);
// The circuits of an instrument's type; error 9 for more than an instrument holds, naming the
// unit and its type.
int ExportCircuitCount(const Instrument& unit, const FixtureType& type);
// Maker, kind and model joined by blanks, cut to 32 characters.
std::string ExportTypeText(const FixtureType& type);
// Lamp watts per circuit of the type (its lamp found by code in Lamps), rounded; 0 when the
// lamp, its wattage or the counts are missing.
int32_t ExportWattsPerCircuit(const FixtureType& type);
// The name of the lighting position the unit hangs on, else its own position text; error 9,
// naming the unit, when it hangs on a position the design does not hold.
std::string ExportPositionText(const Instrument& unit);

// Where a DMX universe's addresses start: with two or more DMX buses in the design, a unit on
// universe u is patched at (u - 1) x 512 plus its address; with one bus, or no universe given,
// the address stands alone (0).
int32_t UniverseStart(std::string_view universe);
// The dimmer or DMX address of a unit on a universe, as text ("" for an address below 1).
std::string PatchedAddressText(int32_t address, std::string_view universe);

// The text with every line break and tab made a blank, and the characters in `more` too: what
// a one-line field of an export may hold.
std::string OneLineField(std::string_view text, std::string_view more = {});

// Writes the export text (UTF-8, lines already ended) as the whole file at path, in the
// Windows code page the programs that read these files expect, through the atomic writer:
// a failure leaves any file at path as it was. False with the reason in error.
bool WriteExportFile(const std::string& path, const std::string& text, std::string& error);

// Shows a patch export's failure: the reason, the module and path, "File was not saved.",
// titled "Error Encountered".
void ReportPatchExportFailure(const std::string& reason, std::string_view module,
                              const std::string& path);

// Builds an export's text and writes it as the file at path, in Windows-1252; a text with
// characters that code page lacks is written only after OK to ConfirmWindows1252Text. A failure
// of either step is shown as ReportPatchExportFailure shows it (naming module) and leaves any
// file at path as it was.
bool BuildAndWriteExportFile(const std::string& path, std::string_view module,
                             const std::function<std::string()>& build);
