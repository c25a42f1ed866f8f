#pragma once
// The equipment exchange file (".dat"): the tagged text file in which the
// online equipment shop and the program exchange brands, fixture types with
// their symbols, properties and DMX attributes, lamps, colour filters and
// gobos with their pictures. Windows-1252 text with CR LF line ends.
//
// Reading fills the import arrays of the content kind (exchangestate.h and
// the model's FixtureDatabase, LampDatabase, GelDatabase, GoboDatabase) and
// never stops on a bad line. Writing copies the design's libraries into the
// same arrays and writes them, atomically, so that a failed save leaves any
// earlier file whole. Texts keep their letter case both ways; notes keep
// every line (written as line feeds inside the one notes line).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The last line of every exchange file the program writes.
inline constexpr const char* kExchangeEndLine = "// END OF DATA";

// --- the two drivers ---
// Empties the import arrays of the kind and reads the file into them. A file
// that cannot be read, or is not text (ReadImportTextFile), leaves them empty;
// false then, nothing is shown, and the reason's text goes to `why` when given.
// A file that ends inside a block (cut short) keeps what was read up to the
// cut, and the user is told which file was cut, in which block, and what was read.
// A file without kExchangeEndLine after its last block is read, and the user is told
// that it may be cut short between two blocks, and what was read; not so when
// `endLineWritten` is false, for a file that no save of the program wrote (the shop's
// downloads, which need not end with that line).
// A value whose number its field cannot hold (a single-precision one beyond the
// drawing's reach, kDrawingRangeInches, included) is left out, and one message names
// the file and each such value by its line and key; the same message names each
// polyline of a symbol that has fewer points than its count (it keeps those given).
// A file that holds more records of a kind than kExchangeRecordLimit, or more
// symbols than kExchangeSymbolLimit, is refused whole as an unreadable one is.
bool ReadEquipmentExchangeFile(const std::string& path, int16_t kind, std::string* why = nullptr,
                               bool endLineWritten = true);
// What a read of an exchange file's text found besides its records.
struct ExchangeTextRead {
    // The block the end of the text cut off, named for a message ("the block of the lamp
    // "Osram HPL""), or empty when every block closed.
    std::string cutInside;
    // Whether the text ends with kExchangeEndLine after its last block, as every save writes it.
    bool ended = false;
    // The values left out ("line 12, Item_Qty: 99999 is outside the range -32768 to 32767; it
    // was left out.").
    std::vector<std::string> leftOut;
    // The polylines whose points end before their count ("line 7, LINE1NUMBEROFPOINTS: 3 points
    // are counted, but only 2 follow."); each keeps the points given.
    std::vector<std::string> shortRuns;
    // What the text holds too many of ("more than 32767 lamps"), or empty. When it is not, the
    // text was refused whole: the arrays of the kind are empty and the other members too.
    std::string tooMany;
};
// The same over a file's decoded text, without a message.
ExchangeTextRead ReadEquipmentExchangeText(std::string_view text, int16_t kind);
// Writes the design's libraries of the kind into the file at path; a failure
// is reported in a message box and leaves any file there as it was. True
// when written.
bool WriteEquipmentExchangeFile(const std::string& path, int16_t kind);
// The file's text (UTF-8, CR LF line ends) as the writer writes it; fills the
// import arrays of the kind as the writer does.
std::string EquipmentExchangeText(int16_t kind);
// What of the kind's file the shop's code page (Windows-1252) cannot hold, one
// line per record ("fixture type "Acme Spot": Name, Notes"), in file order;
// empty when every character fits.
std::vector<std::string> ExchangeFileUnwritableTexts(int16_t kind);
// Asked before a save: when some texts cannot be written, names them and asks
// whether to write the file all the same (each such character becoming "?").
// False when the user cancels; true, without a word, when everything fits.
bool ConfirmExchangeFileTexts(int16_t kind);

// --- line helpers ---
// Drops one leading control character; a line holding "<IMAGE>" anywhere, in
// capitals, becomes "<IMAGE>".
void CleanExchangeLine(std::string& line);
// Trims the line; "//" lines give -1 with key and value empty. Otherwise the
// key is the text before the first separator, trimmed, every character up to
// code 32 removed; the value the text after it, trimmed. 0 otherwise; key and
// value stay as the caller set them when there is no separator.
int16_t SplitKeyValue(std::string& line, std::string& key, std::string& value,
                      std::string_view separator);
// The decimal digits that follow the first prefix-length characters of the
// trimmed key; 0 without digits, -1 for a "//" key or an empty prefix.
int16_t KeyNumberSuffix(std::string& key, std::string_view prefix);

// The number written for a fixture type name: its index in FixtureTypeNames
// by exact match, then by containment, "PLANO" giving 7, else 18 (SPECIAL).
int32_t FixtureTypeNameIndex(const std::string& typeName);
// The index of the design's first lamp of exactly that code; -1 when none.
int32_t FindLampByCode(const std::string& code);
// The accessory codes of a written accessory list ("Color Frame, Top Hat,"):
// each item of the list, trimmed, matched by its whole name (letter case
// ignored) against the accessory table; the codes in the table's order, each
// once, whatever the order of the list.
std::string AccessoryNamesToCodes(const std::string& list);

// Largest picture an exchange file carries: 8 MB of Base64 text.
inline constexpr size_t kExchangePictureLimit = size_t{8} << 20;
// The largest exchange file read: 24 MB, which the reader takes in about three seconds (a whole
// shop's inventories with their pictures is far smaller).
inline constexpr size_t kExchangeFileLimit = size_t{24} << 20;
// The most fixture types, lamps, colour filters or gobos a file may give, each: as many as the
// fixture library file holds of a kind (some 40 MB of fixture types). Empty blocks could give
// far more within the size limit, each taking memory.
inline constexpr int32_t kExchangeRecordLimit = 32767;
// The most symbols a file may give: as many as a symbol library holds (kMaxLibrarySymbols, some
// 370 MB, since every symbol keeps room for all its drawing slots). A file of 24 MB written by the
// program holds fewer: each symbol block it writes takes at least 2.7 kB.
inline constexpr int32_t kExchangeSymbolLimit = 10000;

// The file name extension of a picture by its first bytes: ".jpg", ".gif",
// ".bmp" or ".png"; ".jpg" when they say nothing known.
std::string PictureExtensionOfBytes(std::string_view bytes);
// The Base64 text between "<IMAGE>" and "</IMAGE>" (either may be missing, letter
// case aside), without its blanks and line breaks; empty when the element holds none.
std::string ImageElementBase64(const std::string& text);
// Decodes the Base64 text between "<IMAGE>" and "</IMAGE>" (either may be
// missing) and stores the picture in folder under the plain name with the
// extension of its real format. When a picture of that name is there already
// (".jpg", ".gif", ".bmp" or ".png"), it is left alone and nothing is
// written. The path of the picture the name now gives: the one written, or the
// one left alone; empty when there is none (nothing to decode, or a failure).
std::string ImageTextToFile(const std::string& text, const std::string& folder,
                            const std::string& name);
// The Base64 text of the picture folder/name with ".jpg", ".gif", ".bmp" or
// ".png", the first that exists and reads; empty when none does.
std::string PictureToImageText(const std::string& folder, const std::string& name);

// The sizes and weights of a fixture type's mechanical property block, by the key the file
// writes (a reader compares them in capitals).
struct FixtureType;
struct MechanicalKey {
    const char* key;
    float FixtureType::*field;
};
extern const MechanicalKey kMechanicalKeys[16];
