// Reading the equipment exchange file into the import arrays.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/guid.h"
#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/fieldkeys.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/symbolfile.h"

namespace {

// The header states the number on its own, so a change to the library's limit alone stops the
// build here until both agree again.
static_assert(kExchangeSymbolLimit == kMaxLibrarySymbols,
              "a file gives at most the symbols a library holds");

// The reach of every single-precision number of the file: that of the drawing's coordinates.
std::string SingleReach() {
    // The cast to a whole number keeps the six decimals that std::to_string gives a floating-point
    // number out of the user's message.
    const std::string reach = std::to_string(static_cast<int32_t>(kDrawingRangeInches));
    return "-" + reach + " to " + reach;
}

// Each Take... stores the value's number into the field and says whether it could: a text with
// no number leaves the field and counts as taken, as the file's blanks always did; a number the
// field cannot hold leaves it and is not taken.
bool TakeInt16(int16_t& field, const std::string& value) {
    const double v = LeadingValue(value);
    if (auto n = ToInt16(v)) field = *n;
    return ToInt16(v).has_value();
}
bool TakeInt32(int32_t& field, const std::string& value) {
    const double v = LeadingValue(value);
    if (auto n = ToInt32(v)) field = *n;
    return ToInt32(v).has_value();
}
bool TakeWholeInt16(int16_t& field, const std::string& value) {
    const auto n = WholeNumber(value);
    // A text without a whole number counts as taken with the field untouched, so SetWholeInt16
    // lists nothing for it. Only a whole number beyond the field, such as 40000, gives false.
    if (!n) return true;
    if (auto v = ToInt16(*n)) field = *v;
    return ToInt16(*n).has_value();
}

// The block of a record that the end of the file cut off: named by its maker and name when the
// part read gives them; nullptr when the kind is not read.
template <class Record>
std::string CutBlockName(const char* what, const Record* record, const std::string& name) {
    // Callers join maker and name with a space before they call, so a record that has neither
    // comes in as a blank text; trimming it selects the wording without a name.
    if (!record) return std::string("a ") + what + "'s block";
    const std::string named = vb::Trim(name);
    return (named.empty() ? std::string("the block of a ") + what
                          : std::string("the block of the ") + what + " \"" + named + "\"") +
           ", which was read only in part";
}

// Reads one text, split into lines, into the import arrays. Run looks for opening tags and hands
// each known block to its reader, which moves the shared position next_ past the closing tag. A
// block reader called by Run that finds no more lines sets cutInside_; the readers of inner blocks
// just return, and ReadFixture then meets the end itself and names the fixture. The arrays must be
// emptied first, Run is called once, and the results are asked for afterwards.
class ExchangeReader {
  public:
    ExchangeReader(std::vector<std::string> lines, int16_t kind)
        : lines_(std::move(lines)), kind_(kind) {}

    void Run();

  private:
    // Blocks of a kind that is not asked for are still walked to their closing tag, with nothing
    // stored, so that their inner lines do not reach Run.
    bool Takes(int16_t kind) const { return kind_ == kExchangeAll || kind_ == kind; }
    // The next line as it stands in the file; false at the end.
    bool NextRaw(std::string& raw) {
        if (next_ >= lines_.size()) return false;
        raw = lines_[next_++];
        // After this step next_ is the one-based number of the line just read: reading lines_[11]
        // leaves 12. The messages rely on that and print next_ as it is.
        return true;
    }
    // The next line trimmed of spaces and cleaned: its case kept.
    bool NextLine(std::string& line) {
        if (!NextRaw(line)) return false;
        line = TrimSpaces(line);
        // Everything after an "<IMAGE>" tag on the same line is gone from here on, which is why
        // the readers that take pictures call NextRaw instead.
        if (!line.empty()) CleanExchangeLine(line);
        return true;
    }
    // Splits a working line: the key upper-cased, the value as it stands. The key as written and
    // the line's number are kept for a refusal of its value.
    bool Split(std::string line, std::string& key, std::string& value) {
        // SplitKeyValue leaves both texts alone when the line has no separator. Without this
        // clearing, such a line would carry the key and value of the line before and store them a
        // second time.
        key.clear();
        value.clear();
        if (SplitKeyValue(line, key, value, "=") != 0) return false;
        keyAsWritten_ = vb::Trim(key);
        // The number is right only while the line being split is the last one read, so Split
        // belongs directly after the read.
        keyLine_ = next_;
        key = vb::UCase(key);
        return !key.empty();
    }
    // The numbers of a key's value stored into a field; a number the field cannot hold leaves it
    // and is listed.
    void Refuse(const std::string& value, const std::string& range) {
        // The line and key named are those of the last successful Split, so a value has to be
        // refused before another line is split.
        refused_.push_back("line " + std::to_string(keyLine_) + ", " + keyAsWritten_ + ": " +
                           vb::Trim(value) + " is outside the range " + range +
                           "; it was left out.");
    }
    // A single-precision field takes a number within the drawing's reach: no size, weight, angle
    // or other value of equipment comes near it, and a larger one (3e38) would overflow what is
    // drawn or worked out from it.
    void SetSingle(float& field, const std::string& value) {
        // The range is tested on the double, before the number is narrowed to a float, so the
        // field never holds a number beyond the reach.
        const double v = LeadingValue(value);
        if (InDrawingRange(v))
            field = static_cast<float>(v);
        else
            Refuse(value, SingleReach());
    }
    void SetInt16(int16_t& field, const std::string& value) {
        if (!TakeInt16(field, value)) Refuse(value, "-32768 to 32767");
    }
    void SetInt32(int32_t& field, const std::string& value) {
        if (!TakeInt32(field, value)) Refuse(value, "-2147483648 to 2147483647");
    }
    void SetWholeInt16(int16_t& field, const std::string& value) {
        if (!TakeWholeInt16(field, value)) Refuse(value, "-32768 to 32767");
    }
    // A coordinate or size of a symbol (`coordinate`), or its angle, aspect or font size: stored
    // when it lies within the drawing's reach; otherwise the symbol is marked to be left out,
    // naming the first such value.
    void SetSymbolValue(float& field, const std::string& value, bool coordinate) {
        const double v = GeometryLeadingValue(value);
        // SetSingle reads the text again and applies its own range test. A value that fails here
        // instead goes into symbolFault_, and ReadSymbolBlock then takes the whole symbol out.
        if (InDrawingRange(v)) return SetSingle(field, value);
        // Later faults of the same symbol are dropped, so the user gets one message for each
        // symbol left out. ReadSymbolBlock clears the text before and after each symbol.
        if (!symbolFault_.empty()) return;
        const std::string at =
            "line " + std::to_string(keyLine_) + ", " + keyAsWritten_ + ": " + vb::Trim(value);
        symbolFault_ =
            coordinate ? GeometryNumberRefusal(at, v)
                       : at + (std::isnan(v)   ? " is not a number."
                               : std::isinf(v) ? " is infinite."
                                               : " is outside the range " + SingleReach() + ".");
    }
    void SetGeometry(float& field, const std::string& value) { SetSymbolValue(field, value, true); }
    void SetSymbolNumber(float& field, const std::string& value) {
        SetSymbolValue(field, value, false);
    }
    // Whether the table has room for one more record of the file. When it has not, the file is
    // refused whole (TooMany names what it holds too many of) and the reading ends here.
    template <class T>
    bool Room(const VbArray<T>& table, int32_t limit, const char* what) {
        // Entries start at index 1, so the upper bound is the number of records. With a limit of
        // 32767, a table of 32766 still gets one more and a table of 32767 is refused. This has to
        // be asked before Grow.
        if (table.UBound() < limit) return true;
        tooMany_ = "more than " + std::to_string(limit) + " " + what;
        // With the position at the end, every read that follows fails, so the calling readers and
        // Run unwind without a flag of their own.
        next_ = lines_.size();
        return false;
    }
    void SetPositiveSingle(float& field, const std::string& value) {
        // Zero, a negative number or a text without a number leaves the field as it was and is not
        // listed. A positive number still passes through the range test of SetSingle.
        if (LeadingValue(value) > 0) SetSingle(field, value);
    }
    void SetPositiveInt16(int16_t& field, const std::string& value) {
        // A zero or negative number is passed over silently, whereas one too large, such as 40000,
        // is listed by SetInt16.
        if (LeadingValue(value) > 0) SetInt16(field, value);
    }

  public:
    // The values left out, one text each ("line 12, Item_Qty: 99999 is outside ...").
    const std::vector<std::string>& Refused() const { return refused_; }
    // The point runs that end before their count ("line 7, LINE1NUMBEROFPOINTS: ...").
    const std::vector<std::string>& ShortRuns() const { return shortRuns_; }
    // What the file holds too many of ("more than 32767 lamps"), or empty.
    const std::string& TooMany() const { return tooMany_; }

  private:
    void ReadBrand();
    void ReadFixtureTypes();
    void ReadFixture();
    void StoreFixtureKey(FixtureType& f, const std::string& key, const std::string& value);
    std::string CollectImage(const std::string& first, bool& tooLarge);
    // Stores the picture element read at line `at` into the folder under `name`. A picture too
    // large, or one that could not be decoded or written, is listed as left out, naming `owner`
    // ("the fixture type "Acme Spot""); the record keeps the picture name it gives.
    void StorePicture(const std::string& text, bool tooLarge, size_t at, const std::string& folder,
                      const std::string& name, const std::string& owner);
    void ReadNotes(std::string& notes);
    // A symbol block; a symbol with a coordinate or size beyond the drawing is left out whole,
    // with its points, and listed.
    void ReadSymbolBlock();
    void ReadSymbolLines();
    void ReadPropertyBlock(FixtureType& f, const std::string& closing);
    void ReadAttributeBlock(FixtureType& f);
    void ReadAttributeSubBlock(FixtureType& f, const std::string& tag);
    void ReadLamp();
    void ReadFilter();
    void ReadGobo();

  public:
    // The block the end of the file cut off, named for the user; empty when every block closed.
    const std::string& CutInside() const { return cutInside_; }
    // Whether the file's last line outside its blocks is the end line every save writes.
    bool Ended() const { return ended_; }

  private:
    // Must not change while Run is at work: CollectImage holds references to its lines, and line
    // numbers in messages come from positions in it.
    std::vector<std::string> lines_;
    // Index of the next line to read. A reader that meets a line it does not own lowers this by
    // one, so that the calling reader gets the line again.
    size_t next_ = 0;
    int16_t kind_;
    std::string cutInside_;
    bool ended_ = false;
    // Lives longer than one fixture: a type number that does not fit the field leaves the number
    // of an earlier fixture in use for the lookup.
    int16_t lastTypeNumber_ = 0;
    // The colour named by a TYPE line, kept until the OFFSET line that belongs to it has been
    // read.
    std::string colourType_;
    // The last OFFSET of a miscellaneous block, kept because the KNOWN_TYPE line that tells what
    // it is for comes after it.
    int16_t miscOffset_ = 0;
    std::string keyAsWritten_;
    size_t keyLine_ = 0;
    std::vector<std::string> refused_;
    // ReadSymbolBlock cuts this list back to its earlier length when it drops a symbol, so entries
    // may only be added at its end.
    std::vector<std::string> shortRuns_;
    std::string tooMany_;
    std::string symbolFault_;  // the first value of the symbol being read beyond the drawing
    // The largest type number of the list of fixture type names up to each of its names, as far
    // as the list has been looked at (names are only added while a file is read).
    std::vector<int32_t> typeReach_;
};

void ExchangeReader::Run() {
    std::string line;
    while (NextLine(line)) {
        // Tags count in any letter case here. The comparison with the end line works because that
        // constant is written in capitals. An end line inside an unclosed block is read by that
        // block's reader and never gets here, so ended_ stays false.
        const std::string tag = vb::UCase(line);
        // The end line counts only after the last block: a block after it was written later.
        if (tag == kExchangeEndLine) ended_ = true;
        if (!tag.empty() && tag.front() == '<') ended_ = false;
        if (tag == "<BRAND>") {
            ReadBrand();
        } else if (tag == "<FIXTURE_TYPES>") {
            // Lets waiting window messages run between blocks. Other code of the program may
            // therefore run while the import arrays are partly filled.
            DoEvents();
            ReadFixtureTypes();
        } else if (tag == "<FIXTURE>") {
            DoEvents();
            ReadFixture();
        } else if (tag == "<BULB>") {
            DoEvents();
            ReadLamp();
        } else if (tag == "<FILTER>" || tag == "<GEL>") {
            DoEvents();
            ReadFilter();
        } else if (tag == "<GOBO>") {
            DoEvents();
            ReadGobo();
        }
    }
    DoEvents();
}

// Brands are read whatever kind is asked for, which fits EmptyImportArrays, where the list of
// makers is emptied for every kind. A block with several NAME lines adds one maker for each.
void ExchangeReader::ReadBrand() {
    std::string line, key, value;
    while (NextLine(line)) {
        if (vb::UCase(line) == "</BRAND>") return;
        // An empty name adds nothing, and neither does a key other than NAME. Grow makes the new
        // entry and gives its index, so the value lands in the last place.
        if (Split(line, key, value) && key == "NAME" && !value.empty())
            DatabaseManufacturers(DatabaseManufacturers.Grow()) = value;
    }
    cutInside_ = "a brand block";
}

void ExchangeReader::ReadFixtureTypes() {
    std::string line, key, value;
    while (NextLine(line)) {
        if (vb::UCase(line) == "</FIXTURE_TYPES>") return;
        // The test comes after the one for the closing tag, so a list that is not wanted still
        // ends at the right line.
        if (!Takes(kExchangeFixtures)) continue;
        std::string work = line;
        key.clear();
        value.clear();
        // Each line is "number=name". Only "//" lines are passed over here; a line without "="
        // still adds an entry, with an empty name and the default number. Split is not used
        // because it would reject such lines.
        if (SplitKeyValue(work, key, value, "=") == -1) continue;
        FixtureTypeEntry entry;
        if (auto n = WholeNumber(key))
            if (auto v = ToInt32(*n)) entry.TypeNumber = *v;
        entry.TypeText = value;
        DatabaseFixtureTypes(DatabaseFixtureTypes.Grow()) = entry;
    }
    cutInside_ = "the list of fixture type names";
}

std::string ExchangeReader::CollectImage(const std::string& first, bool& tooLarge) {
    // The element runs to "</IMAGE>"; one that lacks it stops at the next tag, which is then
    // read as the line it is. Text beyond the size limit drops the picture.
    std::string text = first;
    tooLarge = false;
    // An element may open and close on one line; the loop is then skipped and no further line is
    // read.
    bool closed = vb::UCase(first).find("</IMAGE>") != std::string::npos;
    while (!closed && next_ < lines_.size()) {
        // The line is looked at before next_ moves on. A foreign tag leaves the loop at that point
        // and so stays unread for the calling reader.
        const std::string& raw = lines_[next_];
        const std::string trimmed = TrimSpaces(raw);
        if (!trimmed.empty() && trimmed[0] == '<' && vb::UCase(trimmed).rfind("</IMAGE>", 0) != 0)
            break;
        ++next_;
        closed = vb::UCase(raw).find("</IMAGE>") != std::string::npos;
        // Reading goes on to the closing tag even after the limit is passed, so that the rest of
        // the picture's text is not taken for keys of the record. The flag stays set, and the
        // length is tested before the text grows.
        if (text.size() + raw.size() > kExchangePictureLimit) tooLarge = true;
        if (!tooLarge) text += raw;
    }
    return tooLarge ? std::string() : text;
}

void ExchangeReader::StorePicture(const std::string& text, bool tooLarge, size_t at,
                                  const std::string& folder, const std::string& name,
                                  const std::string& owner) {
    // Three outcomes count as no loss: an element without Base64 text, a picture written now, and
    // one of that name already in the folder. The empty element needs its own test because
    // ImageTextToFile gives an empty path for it as well as for a failure.
    std::string why;
    if (tooLarge) {
        // The shift by 20 bits turns the limit of 8388608 bytes into the 8 shown to the user.
        why = "its text is larger than " + std::to_string(kExchangePictureLimit >> 20) +
              " MB, more than a picture may be";
    } else if (ImageElementBase64(text).empty() || !ImageTextToFile(text, folder, name).empty()) {
        return;
    } else {
        why =
            "it is no picture that could be decoded, or it could not be written into the "
            "pictures folder";
    }
    // The line number comes from the caller, since the tag line is not split and keyLine_ still
    // belongs to some earlier key.
    refused_.push_back("line " + std::to_string(at) + ", the picture of " + owner + ": " + why +
                       "; it was left out.");
}

// Takes one line, since notes stand on a single line of the file. After notes were read, the
// closing "</NOTES>" is still unread; the calling reader passes over it, as it is neither a known
// tag there nor a line with "=".
void ExchangeReader::ReadNotes(std::string& notes) {
    std::string line;
    if (!NextLine(line)) return;
    // These lines mean that the notes are empty. "</NOTES>" is used up, while a comment or another
    // closing tag, such as "</BULB>", is handed back; without that the record would run on into
    // the next block.
    if (line.rfind("//", 0) == 0 || line.rfind("</", 0) == 0) {
        if (vb::UCase(line) != "</NOTES>") --next_;  // a closing tag of the block ends it
        return;
    }
    notes = line;
}

void ExchangeReader::ReadFixture() {
    const bool taking = Takes(kExchangeFixtures);
    FixtureType* f = nullptr;
    if (taking) {
        if (!Room(FixtureDatabase, kExchangeRecordLimit, "fixture types")) return;
        // The pointer is good until this array grows again. The inner readers add only to the
        // symbol and point arrays, so it lasts for the whole block. It is null when fixtures are
        // not asked for.
        f = &FixtureDatabase(FixtureDatabase.Grow());
    }
    std::string raw;
    // Works on the raw line because cleaning drops whatever follows "<IMAGE>" on the same line,
    // and CollectImage needs that text.
    while (NextRaw(raw)) {
        std::string line = TrimSpaces(raw);
        if (!line.empty()) CleanExchangeLine(line);
        const std::string upper = vb::UCase(line);
        if (upper == "</FIXTURE>") return;
        if (!taking) continue;
        if (line == "<IMAGE>") {
            // Taken before CollectImage moves on, so that a message names the line of the opening
            // tag and not the end of the picture.
            const size_t at = next_;
            bool tooLarge = false;
            const std::string text = CollectImage(raw, tooLarge);
            // Without a picture name the file is called after maker and model joined directly:
            // "Acme" and "Spot" give "AcmeSpot". Only what stood above the picture in the block
            // counts here, so the keys have to come before it.
            const std::string name = f->PicFile.empty() ? f->Manuf + f->Model : f->PicFile;
            const std::string named = vb::Trim(f->Manuf + " " + f->Model);
            StorePicture(text, tooLarge, at, PictureDirectory, name,
                         named.empty() ? "a fixture type" : "the fixture type \"" + named + "\"");
            continue;
        }
        if (upper == "<NOTES>") {
            ReadNotes(f->Notes);
        } else if (upper == "<SYMBOL_DARVELLO>") {
            if (!Room(SymbolDatabase, kExchangeSymbolLimit, "symbols")) return;
            // ReadSymbolBlock and ReadSymbolLines work on the last entry of the array, so the
            // entry has to exist before the call.
            SymbolDatabase.Grow();
            ReadSymbolBlock();
        } else if (upper == "<PROPERTY_MECHANICAL>" || upper == "<PROPERTY_ELECTRICAL>" ||
                   upper == "<PROPERTY_PHOTOMETRICS>" || upper == "<PROPERTY_ACCESSORIES>") {
            // The closing tag is made from the opening one, "<PROPERTY_MECHANICAL>" giving
            // "</PROPERTY_MECHANICAL>", and also tells the reader which keys to expect.
            ReadPropertyBlock(*f, "</" + upper.substr(1));
        } else if (upper == "<ATTRIBUTE>") {
            ReadAttributeBlock(*f);
        } else if (line.rfind("//", 0) == 0) {
            // The comment after the type number names the type as the design spelt it.
            std::string key, value;
            const std::string body = TrimSpaces(line.substr(2));
            // This replaces the type that the FIXTURETYPE key took from the list, so the comment
            // takes effect only below that key. Moveable keeps what was worked out from the name
            // in the list.
            if (Split(body, key, value) && key == "FIXTURETYPE" && !value.empty()) f->Type = value;
        } else if (!line.empty() && line[0] != '<') {
            std::string key, value;
            if (Split(line, key, value)) StoreFixtureKey(*f, key, value);
        }
    }
    // Reached only when the lines run out. An inner block cut off by the end also leads here, so
    // the message names the fixture and not its inner block.
    cutInside_ = CutBlockName("fixture type", f, f ? f->Manuf + " " + f->Model : "");
}

void ExchangeReader::StoreFixtureKey(FixtureType& f, const std::string& key,
                                     const std::string& value) {
    if (key == "BRAND") {
        f.Manuf = value;
    } else if (key == "NAME") {
        f.Model = value;
    } else if (key == "FIXTURETYPE") {
        if (auto t = ToInt16(LeadingValue(value))) lastTypeNumber_ = *t;
        // Stays when no number in the list reaches the type's, for instance when the file has no
        // list of type names above its fixtures.
        f.Type = "Generic";
        // The first name of the list whose number is at least the type's: the first place
        // where the largest number so far reaches it, found by halving rather than by walking
        // a list of many thousand names for each of many thousand fixtures.
        const auto listed = static_cast<size_t>(DatabaseFixtureTypes.UBound() + 1);
        // Only names added since the last fixture are looked at. Position i here is index i of the
        // list, slot 0 included, so a position found below can be used as an index directly.
        for (size_t i = typeReach_.size(); i < listed; ++i) {
            const int32_t n = DatabaseFixtureTypes(static_cast<int32_t>(i)).TypeNumber;
            typeReach_.push_back(i == 0 ? n : std::max(typeReach_.back(), n));
        }
        // The halving needs rising numbers, which the list itself need not have. Numbers 0, 2, 9,
        // 4 give the reaches 0, 2, 9, 9: type 4 finds index 2, whose number 9 is the first not
        // below it, and type 10 finds none.
        const auto at = std::lower_bound(typeReach_.begin(), typeReach_.end(),
                                         static_cast<int32_t>(lastTypeNumber_));
        if (at != typeReach_.end())
            f.Type = DatabaseFixtureTypes(static_cast<int32_t>(at - typeReach_.begin())).TypeText;
        // The words are matched in capitals only. A MOVEABLE key further down in the block
        // overrides the number set here.
        if (f.Type.find("MOVING HEAD") != std::string::npos)
            f.Moveable = 2;
        else if (f.Type.find("MOVING MIRROR") != std::string::npos)
            f.Moveable = 1;
    } else if (key == "FIXTURESUBTYPE") {
        f.TypeMod = value;
    } else if (key == "NUM_DMX_CHANNELS") {
        SetWholeInt16(f.NumDMXCh, value);
    } else if (key == "DEFAULT_SYMBOL_NAME") {
        f.Graphic = value;
    } else if (key == "ALTERNATE_SYMBOL_NAME") {
        f.GraphicAlt = value;
    } else if (key == "MOVEABLE") {
        SetWholeInt16(f.Moveable, value);
    } else if (key == "DEFAULT_IMAGE_NAME") {
        std::string name;
        // Quotation marks go before the trimming, so that blanks just inside them are trimmed as
        // well.
        for (char c : value)
            if (c != '"') name += c;
        f.PicFile = PlainFileName(TrimSpaces(name));  // a name inside the pictures folder
    } else if (key == "ITEM_QTY") {
        SetInt32(f.Qty, value);
    }
}

void ExchangeReader::ReadSymbolBlock() {
    // Notes where this symbol's points will begin. They are added at the end of the shared point
    // array, so cutting back to this length removes exactly them.
    const int32_t pointsBefore =
        SymbolDatabasePoints.IsCreated() ? SymbolDatabasePoints.UBound() : 0;
    const size_t shortRunsBefore = shortRuns_.size();
    symbolFault_.clear();
    ReadSymbolLines();
    if (symbolFault_.empty()) return;
    shortRuns_.resize(shortRunsBefore);  // the symbol's runs go with it
    // The name has to be read before the array is shortened, since the entry is gone afterwards.
    const std::string name = vb::Trim(SymbolDatabase(SymbolDatabase.UBound()).Name);
    refused_.push_back(symbolFault_ + " The symbol" + (name.empty() ? "" : " \"" + name + "\"") +
                       " was left out.");
    // Takes back the entry that ReadFixture added. The rest of the fixture is read on as usual.
    SymbolDatabase.ReDimPreserve(SymbolDatabase.UBound() - 1);
    if (SymbolDatabasePoints.IsCreated()) SymbolDatabasePoints.ReDimPreserve(pointsBefore);
    symbolFault_.clear();
}

// Keys of the symbol itself are matched whole, those of texts and lines by the words they contain.
// That makes the order matter: NUMBEROFLINES has its own empty branch because it contains "LINE",
// and texts are tested before lines because a key such as "TEXT1FONTUNDERLINE" contains "LINE"
// too.
void ExchangeReader::ReadSymbolLines() {
    SymbolDefinition& s = SymbolDatabase(SymbolDatabase.UBound());
    std::string line, key, value;
    while (NextLine(line)) {
        if (vb::UCase(line) == "</SYMBOL_DARVELLO>") return;
        if (!Split(line, key, value)) continue;
        if (key == "NAME") {
            s.Name = value;
        } else if (key == "NUMBER") {
            SetInt32(s.Number, value);
        } else if (key == "FLAG") {
            SetInt16(s.Flag, value);
        } else if (key == "CLASS") {
            SetInt16(s.Class, value);
        } else if (key == "LIB") {
            s.Lib = value;
        } else if (key == "MANUF") {
            s.Manuf = value;
        } else if (key == "NOTE") {
            s.Notes = value;
        } else if (key == "DESC") {
            s.Description = value;
        } else if (key == "MINX") {
            SetGeometry(s.MinX, value);
        } else if (key == "MINY") {
            SetGeometry(s.MinY, value);
        } else if (key == "MINZ") {
            SetGeometry(s.MinZ, value);
        } else if (key == "MAXX") {
            SetGeometry(s.MaxX, value);
        } else if (key == "MAXY") {
            SetGeometry(s.MaxY, value);
        } else if (key == "MAXZ") {
            SetGeometry(s.MaxZ, value);
        } else if (key == "TERMS") {
            SetInt16(s.Terms, value);
        } else if (key == "NUMBEROFLINES") {
        } else if (key.find("TEXT") != std::string::npos) {
            // KeyNumberSuffix trims the key it is given, so it works on a copy.
            std::string k = key;
            const int16_t slot = KeyNumberSuffix(k, "TEXT");
            // A slot number outside the table, or none at all, drops the line silently.
            if (slot < 1 || slot > kSymbolTextSlots) continue;
            SymbolTextSlot& t = s.Texts(slot);
            // The slot number is part of the words for X and Y: a bare "X" would be found in
            // "TEXT" itself, and so in every key of this branch.
            const std::string n = std::to_string(slot);
            if (key.find("FLAG") != std::string::npos)
                SetInt16(t.Flag, value);
            else if (key.find("TEXT" + n + "X") != std::string::npos)
                SetGeometry(t.X, value);
            else if (key.find("TEXT" + n + "Y") != std::string::npos)
                SetGeometry(t.Y, value);
            else if (key.find("TEXTSTRING") != std::string::npos)
                t.String = value;
            else if (key.find("JUSTIFY") != std::string::npos)
                SetInt16(t.Justify, value);
            else if (key.find("FONTSTYLE") != std::string::npos)
                t.FontStyle = value;
            else if (key.find("FONTSIZE") != std::string::npos)
                SetSymbolNumber(t.FontSize, value);
            else if (key.find("FONTBOLD") != std::string::npos)
                SetInt16(t.FontBold, value);
            else if (key.find("FONTITALIC") != std::string::npos)
                SetInt16(t.FontItalic, value);
            else if (key.find("FONTUNDERLINE") != std::string::npos)
                SetInt16(t.FontUnderline, value);
        } else if (key.find("LINE") != std::string::npos) {
            std::string k = key;
            const int16_t slot = KeyNumberSuffix(k, "LINE");
            if (slot < 1) continue;
            // A line number beyond the slots does not end the work here: its point lines still
            // have to be read past, although nothing of them is stored.
            const bool inSlots = slot <= kSymbolPrimitiveSlots;
            if (key.find("NUMBEROFPOINTS") != std::string::npos) {
                // A count above any a file can hold (99999999999) is no reason to drop the
                // points that follow it: they are read as those of a count larger than its points
                // are, up to the first line that is none, and the shortfall is told. A count
                // below any is refused, and no point is read for it.
                const double counted = LeadingValue(value);
                const std::optional<int32_t> fits = ToInt32(counted);
                if (!fits && !(counted > 0)) Refuse(value, "-2147483648 to 2147483647");
                const int64_t count = fits          ? *fits
                                      : counted > 0 ? std::numeric_limits<int64_t>::max()
                                                    : 0;
                const std::string countText = fits ? std::to_string(*fits) : vb::Trim(value);
                const std::string countAt =
                    "line " + std::to_string(keyLine_) + ", " + keyAsWritten_;
                // One identifier ties the primitive to its points, which lie in an array shared by
                // all symbols. It is new for each run.
                const std::string lineId = NewGuidString();
                if (inSlots) s.Lines(slot).lineID = lineId;
                VbArray<PolylinePoint> run(0, 0);
                const std::string marker = "LINE" + std::to_string(slot) + "POINT";
                for (int64_t i = 1; i <= count; ++i) {
                    std::string pointLine;
                    if (!NextLine(pointLine)) return;  // the file ends: the run is not added
                    if (vb::UCase(pointLine).find(marker) == std::string::npos) {
                        // The run ends before its count: the points given are kept, the line
                        // that ended it is read as the line it is, and the shortfall is told.
                        --next_;
                        if (inSlots)
                            shortRuns_.push_back(countAt + ": " + countText +
                                                 " points are counted, but only " +
                                                 std::to_string(i - 1) + " follow.");
                        break;
                    }
                    std::string pk, pv;
                    // Splits without the method Split, so that keyLine_ and keyAsWritten_ go on
                    // naming the line with the count.
                    SplitKeyValue(pointLine, pk, pv, "=");
                    // The point's X, Y and Z (its sixth to eighth numbers) within the drawing.
                    std::vector<std::string> fields(1);
                    // Empty fields are kept, so that places do not shift: "1,,3" gives three
                    // fields.
                    for (const char c : pv) {
                        if (c == ',')
                            fields.emplace_back();
                        else
                            fields.back() += c;
                    }
                    // Counted from zero these are fields 5, 6 and 7. A line with fewer than eight
                    // fields is not tested here and goes straight to the parser.
                    for (size_t f = 5; f < 8 && fields.size() >= 8; ++f) {
                        const double v = GeometryLeadingValue(fields[f]);
                        static const char* const kAxes[] = {" X: ", " Y: ", " Z: "};
                        if (symbolFault_.empty() && !InDrawingRange(v))
                            symbolFault_ = GeometryNumberRefusal(
                                "line " + std::to_string(next_) + ", " + vb::Trim(pk) +
                                    kAxes[f - 5] + vb::Trim(fields[f]),
                                v);
                    }
                    // The loop goes on after a fault, because the remaining point lines have to be
                    // used up as points before the next key is read.
                    if (!symbolFault_.empty()) continue;  // the symbol is left out
                    PolylinePoint p;
                    try {
                        p = parseCSVpolypoint(pv);
                    } catch (const VbError&) {
                        // Another of its numbers does not fit: the point is left out.
                        refused_.push_back("line " + std::to_string(next_) + ", " + vb::Trim(pk) +
                                           ": " + vb::Trim(pv) +
                                           " holds a number outside its field's range; the point "
                                           "was left out.");
                        continue;
                    }
                    // Set after the parsing, so that the new identifier replaces whatever the
                    // point's own text gave.
                    p.lineID = lineId;
                    p.SourceIndex = 0;
                    run(run.Grow()) = p;
                }
                // Runs even when the symbol has a fault; ReadSymbolBlock then cuts the points off
                // again.
                if (inSlots) AppendPointArray(SymbolDatabasePoints, run);
                continue;
            }
            if (!inSlots) continue;
            SymbolPrimitive& p = s.Lines(slot);
            // The switch goes by the position of the word in this list, so a word that is added or
            // moved shifts the case numbers below. When a key contains several of the words, the
            // first in the list wins.
            static const char* const kWords[] = {
                "TYPE",   "FLAG",      "DRAWID",      "ATTR",       "SIMPLIFIED", "CLOSED",
                "LAYER",  "FILLCOLOR", "OBJECTCOLOR", "STARTX",     "STARTY",     "ENDX",
                "ENDY",   "CENTERX",   "CENTERY",     "ANGLESTART", "ANGLEEND",   "RADIUS",
                "ASPECT", "THICKNESS", "LINESTYLE",   "FILLPAT"};
            // As long as it is 0, the drawing number is set to the slot number, whichever key of
            // the line comes first. A DRAWID key then replaces it.
            if (p.DrawID == 0) p.DrawID = slot;
            int word = -1;
            for (int w = 0; w < static_cast<int>(std::size(kWords)); ++w)
                if (key.find(kWords[w]) != std::string::npos) {
                    word = w;
                    break;
                }
            // Colours are read as signed numbers and stored with the same bits: -1 becomes
            // 0xFFFFFFFF. When the number is refused, this 0 is what goes into the field.
            int32_t colour = 0;
            switch (word) {
                case 0:
                    SetInt16(p.Type, value);
                    break;
                case 1:
                    SetInt16(p.Flag, value);
                    break;
                case 2:
                    SetInt16(p.DrawID, value);
                    break;
                case 3:
                    SetInt16(p.Attr, value);
                    break;
                case 4:
                    SetInt16(p.Simplified, value);
                    break;
                case 5:
                    SetInt16(p.Closed, value);
                    break;
                case 6:
                    SetWholeInt16(p.Layer, value);
                    break;
                case 7:
                    SetInt32(colour, value);
                    p.FillColor = static_cast<uint32_t>(colour);
                    break;
                case 8:
                    SetInt32(colour, value);
                    p.ObjectColor = static_cast<uint32_t>(colour);
                    break;
                case 9:
                    SetGeometry(p.StartX, value);
                    break;
                case 10:
                    SetGeometry(p.StartY, value);
                    break;
                case 11:
                    SetGeometry(p.EndX, value);
                    break;
                case 12:
                    SetGeometry(p.EndY, value);
                    break;
                case 13:
                    SetGeometry(p.CenterX, value);
                    break;
                case 14:
                    SetGeometry(p.CenterY, value);
                    break;
                case 15:
                    // An angle beyond the reach drops the whole symbol just as a coordinate does;
                    // only the wording of the message differs.
                    SetSymbolNumber(p.AngleStart, value);
                    break;
                case 16:
                    SetSymbolNumber(p.AngleEnd, value);
                    break;
                case 17:
                    SetGeometry(p.Radius, value);
                    break;
                case 18:
                    SetSymbolNumber(p.Aspect, value);
                    break;
                case 19:
                    // A whole number that does not fit, here as for the other int16_t fields, is
                    // listed and left out by itself, and the symbol stays.
                    SetInt16(p.Thickness, value);
                    break;
                case 20:
                    SetInt16(p.LineStyle, value);
                    break;
                case 21:
                    SetInt16(p.FillPat, value);
                    break;
                default:
                    break;
            }
        }
    }
}

// One loop serves all four property blocks, and the closing tag passed in selects the keys that
// count. At the end of the text it simply returns, and ReadFixture reports the cut.
void ExchangeReader::ReadPropertyBlock(FixtureType& f, const std::string& closing) {
    std::string line, key, value;
    while (NextLine(line)) {
        if (vb::UCase(line) == closing) return;
        if (!Split(line, key, value)) continue;
        if (closing == "</PROPERTY_MECHANICAL>") {
            // The table gives the member to fill for each key, so a further single-precision size
            // needs only a new row there.
            for (const MechanicalKey& p : kMechanicalKeys)
                if (key == vb::UCase(p.key)) SetSingle(f.*p.field, value);
            // Kept as text, just as the file gives it.
            if (key == "GOBOSIZE") f.ExchangeGoboSize = value;
        } else if (closing == "</PROPERTY_ELECTRICAL>") {
            if (key == "FIXTUREVOLTAGE")
                SetInt16(f.FxVoltage, value);
            else if (key == "FIXTUREWATTAGE")
                SetInt16(f.FxWattage, value);
            else if (key == "LAMP")
                f.Lamp = value;
            else if (key == "LAMPBASE")
                f.LampBase = value;
            else if (key == "LAMPVOLTAGE")
                SetInt16(f.LampVoltage, value);
            else if (key == "LAMPWATTAGE")
                SetInt16(f.LampWattage, value);
            else if (key == "FIXEDFOCUSLAMP")
                SetWholeInt16(f.FixFoc, value);
            else if (key == "NUMLAMPS")
                SetInt16(f.NumLamps, value);
            else if (key == "LAMPSPACINGI")
                SetPositiveSingle(f.LampSpacing, value);
            else if (key == "LAMPSPACINGM") {
                const double mm = LeadingValue(value);
                // The spacing may come in inches or in millimetres, and both keys fill the same
                // field. An empty or zero value here leaves a spacing given in inches alone; when
                // both are above zero, the later line wins.
                if (mm > 0) {
                    // The reach is applied to the number as the file gives it, before the
                    // division: 254 is tested as 254 and stored as 10.
                    if (InDrawingRange(mm))
                        f.LampSpacing = static_cast<float>(mm / 25.4);
                    else
                        Refuse(value, SingleReach());
                }
            } else if (key == "NUMCIRCUITS")
                SetWholeInt16(f.NumCircuits, value);
            else if (key == "ISLED")
                SetWholeInt16(f.IsLED, value);
        } else if (closing == "</PROPERTY_PHOTOMETRICS>") {
            if (key == "ANGLEBEAMMIN")
                SetSingle(f.AngleBMin, value);
            else if (key == "ANGLEBEAMMAX")
                SetSingle(f.AngleBMax, value);
            else if (key == "ANGLEFIELDMIN")
                SetSingle(f.AngleFMin, value);
            else if (key == "ANGLEFIELDMAX")
                SetSingle(f.AngleFMax, value);
            else if (key == "PEAKCANDELAMIN")
                SetInt32(f.PCMin, value);
            else if (key == "PEAKCANDELAMAX")
                SetInt32(f.PCMax, value);
        } else if (key == "ACCY_LIST") {
            f.Accessories = AccessoryNamesToCodes(value);
        }
    }
}

void ExchangeReader::ReadAttributeBlock(FixtureType& f) {
    // What a colour control or a miscellaneous block remembers belongs to its own block.
    colourType_.clear();
    miscOffset_ = 0;
    // The colour control block is not listed, since it counts only inside "<ATT_DYNAMIC_COLOUR>",
    // whose reader looks for it.
    static const char* const kSubBlocks[] = {"<ATT_DIMMER>",           "<ATT_MOVEMENT>",
                                             "<ATT_POSITION>",         "<ATT_STATIC_COLOUR>",
                                             "<ATT_DYNAMIC_COLOUR>",   "<ATT_STATIC_IMAGE>",
                                             "<ATT_STATIC_SELECTION>", "<ATT_MISCELLANEOUS>"};
    std::string line;
    while (NextLine(line)) {
        const std::string upper = vb::UCase(line);
        if (upper == "</ATTRIBUTE>") return;
        // Lines and tags not listed are passed over one by one. A listed block is read through its
        // own closing tag before the loop goes on.
        for (const char* tag : kSubBlocks)
            if (upper == tag) {
                ReadAttributeSubBlock(f, upper);
                break;
            }
    }
}

void ExchangeReader::ReadAttributeSubBlock(FixtureType& f, const std::string& tag) {
    struct Colour {
        const char* type;
        int16_t FixtureType::*field;
    };
    static const Colour kColours[] = {
        {"RED", &FixtureType::ChRed},         {"GREEN", &FixtureType::ChGreen},
        {"BLUE", &FixtureType::ChBlue},       {"CONGOBLUE", &FixtureType::ChCongoBlue},
        {"LIME", &FixtureType::ChLime},       {"MINT", &FixtureType::ChMintGreen},
        {"AMBER", &FixtureType::ChAmber},     {"WHITE", &FixtureType::ChWhite},
        {"CYAN", &FixtureType::ChCyan},       {"YELLOW", &FixtureType::ChYellow},
        {"MAGENTA", &FixtureType::ChMagenta}, {"UV", &FixtureType::UVGreen}};
    const std::string closing = "</" + tag.substr(1);
    std::string line, key, value;
    while (NextLine(line)) {
        const std::string upper = vb::UCase(line);
        if (upper == closing) return;
        if (tag == "<ATT_DYNAMIC_COLOUR>") {
            // Calls itself once for the inner block, which ends at its own closing tag, so the
            // outer loop goes on right after it. Other lines of a dynamic colour block hold
            // nothing that is stored.
            if (upper == "<ATT_COLOUR_CONTROL>") ReadAttributeSubBlock(f, upper);
            continue;
        }
        // The line is split in capitals, unlike elsewhere, so the value is in capitals too and can
        // be compared with the colour names of the table.
        if (!Split(upper, key, value)) continue;
        if (tag == "<ATT_DIMMER>" && key == "OFFSET") {
            SetInt16(f.ChDimmer, value);
        } else if (tag == "<ATT_MOVEMENT>") {
            if (key == "PAN_OFFSET" || key == "TILT_OFFSET") {
                auto& pair = key == "PAN_OFFSET" ? f.ChPan : f.ChTilt;
                SetInt16(pair(0), value);
                // "PAN_OFFSET=3,4" puts 3 into element 0 and 4 into element 1. Without a comma,
                // element 1 keeps what it had.
                const size_t comma = value.find(',');
                if (comma != std::string::npos) SetInt16(pair(1), value.substr(comma + 1));
            } else if (key == "PAN_RANGE_END") {
                SetSingle(f.PAN, value);
            } else if (key == "TILT_RANGE_END") {
                SetSingle(f.TILT, value);
            }
        } else if (tag == "<ATT_STATIC_COLOUR>" && key == "OFFSET") {
            SetInt16(f.ChColor, value);
        } else if (tag == "<ATT_COLOUR_CONTROL>") {
            if (key == "TYPE") {
                colourType_ = value;
            } else if (key == "OFFSET") {
                // The TYPE line has to come before its OFFSET. A colour that is not in the table
                // matches no row, and its offset is dropped.
                for (const Colour& c : kColours)
                    if (colourType_ == c.type) SetInt16(f.*c.field, value);
                // Clearing keeps an OFFSET that lacks its own TYPE from being stored under the
                // colour before it.
                colourType_.clear();
            }
        } else if (tag == "<ATT_MISCELLANEOUS>") {
            if (key == "OFFSET") {
                SetInt16(miscOffset_, value);
            } else if (key == "KNOWN_TYPE" && LeadingValue(value) == 3) {
                // Of the known types only 3 is used, and it takes the offset read before it. An
                // OFFSET that follows its KNOWN_TYPE line therefore comes too late for it.
                f.ChIris = miscOffset_;
            }
        }
    }
}

void ExchangeReader::ReadLamp() {
    const bool taking = Takes(kExchangeLamps);
    if (taking && !Room(LampDatabase, kExchangeRecordLimit, "lamps")) return;
    // Null when lamps are not asked for. The loop then only looks for the closing tag and never
    // gets as far as a line that uses the pointer.
    LampType* l = taking ? &LampDatabase(LampDatabase.Grow()) : nullptr;
    std::string line, key, value;
    while (NextLine(line)) {
        const std::string upper = vb::UCase(line);
        if (upper == "</BULB>") return;
        if (!taking) continue;
        if (upper == "<NOTES>") {
            ReadNotes(l->Notes);
            continue;
        }
        // Also passes over the "</NOTES>" that ReadNotes leaves behind, since it has no "=".
        // Unknown keys match nothing below and are ignored; of a repeated key the last value
        // stays.
        if (!Split(line, key, value)) continue;
        if (key == "BRAND")
            l->Manuf = value;
        else if (key == "LAMP_CODE")
            l->Code = value;
        else if (key == "ANSI_CODE")
            l->AnsiCode = value;
        else if (key == "LIF_CODE")
            l->LifCode = value;
        else if (key == "LARGE_LAMP_CODE")
            l->LargeLampCode = value;
        else if (key == "PRODUCT_CODE")
            l->ProductCode = value;
        else if (key == "BASE")
            l->Base = value;
        else if (key == "BULB_SHAPE")
            l->BulbShape = value;
        else if (key == "VOLTAGE")
            SetInt16(l->Voltage, value);
        else if (key == "WATTAGE")
            SetPositiveInt16(l->Wattage, value);
        else if (key == "HOURS")
            SetPositiveInt16(l->Hours, value);
        else if (key == "COLOUR_TEMP")
            SetInt16(l->ColorTemperature, value);
        else if (key == "INITIAL_LUMENS")
            SetInt32(l->Lumens, value);
        else if (key == "FILAMENT")
            l->Filament = value;
        else if (key == "FINISH")
            l->Finish = value;
        else if (key == "FIXED_FOCUS")
            SetInt16(l->FixFoc, value);
        else if (key == "IMAGE")
            l->Image = value;
        else if (key == "MOLI")
            SetSingle(l->MOL(0), value);
        else if (key == "MOLM")
            SetSingle(l->MOL(1), value);
        else if (key == "LCLI")
            SetSingle(l->LCL(0), value);
        else if (key == "LCLM")
            SetSingle(l->LCL(1), value);
        else if (key == "ANGLEBEAMMIN")
            SetSingle(l->BA(0), value);
        else if (key == "ANGLEBEAMMAX")
            SetSingle(l->BA(1), value);
        else if (key == "ANGLEFIELDMIN")
            SetSingle(l->FA(0), value);
        else if (key == "ANGLEFIELDMAX")
            SetSingle(l->FA(1), value);
    }
    cutInside_ = CutBlockName("lamp", l, l ? l->Manuf + " " + l->Code : "");
}

void ExchangeReader::ReadFilter() {
    const bool taking = Takes(kExchangeFilters);
    if (taking && !Room(GelDatabase, kExchangeRecordLimit, "colour filters")) return;
    GelColor* g = taking ? &GelDatabase(GelDatabase.Grow()) : nullptr;
    std::string line, key, value;
    while (NextLine(line)) {
        const std::string upper = vb::UCase(line);
        // Either closing tag ends the block, whichever of the two opened it.
        if (upper == "</FILTER>" || upper == "</GEL>") return;
        if (!taking) continue;
        if (upper == "<NOTES>") {
            ReadNotes(g->Notes);
            continue;
        }
        if (!Split(line, key, value)) continue;
        // RED and CHROMACITY_COORD_Y are stored only when above zero; GREEN, BLUE and
        // CHROMACITY_COORD_X take a zero too.
        if (key == "BRAND")
            g->Manuf = value;
        else if (key == "NAME")
            g->ColorName = value;
        else if (key == "NUMBER")
            SetInt16(g->ColorNumber, value);
        else if (key == "ALIAS")
            g->Alias = value;
        else if (key == "CATEGORY")
            g->Category = value;
        else if (key == "TRANSMISSION")
            SetInt16(g->Transmission, value);
        else if (key == "MIRED_SHIFT")
            SetInt16(g->MiredShift, value);
        else if (key == "STOP_LOSS")
            SetSingle(g->StopLoss, value);
        else if (key == "ABSORPTION")
            SetSingle(g->Absorption, value);
        else if (key == "CHROMACITY_COORD_X")
            SetSingle(g->ChromaCoordX, value);
        else if (key == "CHROMACITY_COORD_Y")
            SetPositiveSingle(g->ChromaCoordY, value);
        else if (key == "RED")
            SetPositiveInt16(g->Red, value);
        else if (key == "GREEN")
            SetInt16(g->Green, value);
        else if (key == "BLUE")
            SetInt16(g->Blue, value);
        else if (key == "IMAGE")
            g->Graph = value;
    }
    cutInside_ = CutBlockName("colour filter", g, g ? g->Manuf + " " + g->ColorName : "");
}

void ExchangeReader::ReadGobo() {
    const bool taking = Takes(kExchangeGobos);
    if (taking && !Room(GoboDatabase, kExchangeRecordLimit, "gobos")) return;
    GoboPattern* g = taking ? &GoboDatabase(GoboDatabase.Grow()) : nullptr;
    std::string raw, key, value;
    // The raw line is kept for the same reason as in ReadFixture: picture text that stands beside
    // the opening tag would otherwise be lost.
    while (NextRaw(raw)) {
        std::string line = TrimSpaces(raw);
        if (!line.empty()) CleanExchangeLine(line);
        const std::string upper = vb::UCase(line);
        if (upper == "</GOBO>") return;
        if (!taking) continue;
        if (upper == "<NOTES>") {
            ReadNotes(g->Notes);
            continue;
        }
        if (line == "<IMAGE>") {
            const size_t at = next_;
            bool tooLarge = false;
            const std::string text = CollectImage(raw, tooLarge);
            // The fallback joins maker and number, not maker and name, whereas the message below
            // uses the name. Both go by what the block has given so far.
            const std::string name =
                TrimSpaces(g->PicFile).empty() ? g->Manuf + g->Number : g->PicFile;
            const std::string named = vb::Trim(g->Manuf + " " + g->Name);
            StorePicture(text, tooLarge, at, GoboPictureDirectory, name,
                         named.empty() ? "a gobo" : "the gobo \"" + named + "\"");
            continue;
        }
        if (!Split(line, key, value)) continue;
        if (key == "BRAND")
            g->Manuf = value;
        else if (key == "NAME")
            g->Name = value;
        else if (key == "NUMBER")
            g->Number = value;
        else if (key == "ALIAS")
            g->Alias = value;
        else if (key == "CATEGORY")
            g->Category = value;
        else if (key == "TRANSMISSION")
            SetInt16(g->Transmission, value);
        else if (key == "SIZE")
            g->Size = value;
        else if (key == "MATERIAL")
            g->Material = value;
        else if (key == "STYLE")
            g->Style = value;
        else if (key == "IMAGE")
            g->PicFile = PlainFileName(value);
    }
    cutInside_ = CutBlockName("gobo", g, g ? g->Manuf + " " + g->Name : "");
}

// The makers go for every kind, as ReadBrand fills them for every kind. Symbols and their points
// go with the fixtures, inside whose blocks they are read. Arrays of kinds not asked for keep what
// an earlier read left in them. This runs before the reader, which takes the array bounds as its
// record counts.
void EmptyImportArrays(int16_t kind) {
    EmptyImportArray(DatabaseManufacturers);
    if (kind == kExchangeAll || kind == kExchangeFixtures) {
        EmptyImportArray(DatabaseFixtureTypes);
        EmptyImportArray(FixtureDatabase);
        EmptyImportArray(SymbolDatabase);
        EmptyImportArray(SymbolDatabasePoints);
    }
    if (kind == kExchangeAll || kind == kExchangeLamps) EmptyImportArray(LampDatabase);
    if (kind == kExchangeAll || kind == kExchangeFilters) EmptyImportArray(GelDatabase);
    if (kind == kExchangeAll || kind == kExchangeGobos) EmptyImportArray(GoboDatabase);
}

}  // namespace

ExchangeTextRead ReadEquipmentExchangeText(std::string_view text, int16_t kind) {
    EmptyImportArrays(kind);
    InitMiscAttributeTypeNames();
    // Each text gets a new reader, so positions, remembered types and lists of refusals do not
    // carry over from one file to the next.
    ExchangeReader reader(SplitTextLines(text), kind);
    reader.Run();
    ExchangeTextRead read;
    if (!reader.TooMany().empty()) {
        // Nothing of a file refused whole stays, as of a file that cannot be read.
        EmptyImportArrays(kind);
        read.tooMany = reader.TooMany();
        // Only tooMany is set in this result, so a caller has to look at it first: ended is false
        // here and the lists are empty whatever the text held.
        return read;
    }
    read.cutInside = reader.CutInside();
    read.ended = reader.Ended();
    read.leftOut = reader.Refused();
    read.shortRuns = reader.ShortRuns();
    return read;
}

// Reads and decodes the bytes, has ReadEquipmentExchangeText fill the arrays, then turns its
// findings into messages. True means that the file was read, not that it was complete: cuts and
// values left out are shown to the user and still give true. A refusal shows nothing and leaves
// its reason to the caller.
bool ReadEquipmentExchangeFile(const std::string& path, int16_t kind, std::string* why,
                               bool endLineWritten) {
    std::string bytes;
    const ImportFileError error = ReadImportTextFile(path, bytes, kExchangeFileLimit);
    if (error != ImportFileError::None) {
        if (why) *why = ImportFileErrorText(error, path);
        // An empty text runs the same emptying as a real one, so records of an earlier file cannot
        // be taken for those of this one.
        ReadEquipmentExchangeText({}, kind);  // the arrays of the kind end empty
        return false;
    }
    const ExchangeTextRead read = ReadEquipmentExchangeText(DecodeImportText(bytes), kind);
    if (!read.tooMany.empty()) {
        if (why)
            *why = "The equipment file \"" + path + "\" holds " + read.tooMany +
                   ", more than one equipment file may hold, so nothing of it was read. Split it "
                   "into smaller files and read each.";
        return false;
    }
    const std::string& cut = read.cutInside;
    // A cut inside a block is told for every file. The missing end line matters only when a save
    // of the program is expected to have written it.
    if (!cut.empty() || (endLineWritten && !read.ended)) {
        const auto count = [](int32_t n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        // The upper bound serves as the count because entry 0 is not a record; an array that was
        // never created counts as 0.
        const auto live = [](const auto& table) { return table.IsCreated() ? table.UBound() : 0; };
        std::vector<std::string> kept;
        if (kind == kExchangeAll || kind == kExchangeFixtures)
            kept.push_back(count(live(FixtureDatabase), "fixture type", "fixture types"));
        if (kind == kExchangeAll || kind == kExchangeLamps)
            kept.push_back(count(live(LampDatabase), "lamp", "lamps"));
        if (kind == kExchangeAll || kind == kExchangeFilters)
            kept.push_back(count(live(GelDatabase), "colour filter", "colour filters"));
        if (kind == kExchangeAll || kind == kExchangeGobos)
            kept.push_back(count(live(GoboDatabase), "gobo", "gobos"));
        std::string what;
        // The last item is joined with "and", the others with commas: "1 fixture type, 2 lamps, 0
        // colour filters and 1 gobo". A single kind stands alone.
        for (size_t k = 0; k < kept.size(); ++k)
            what += (k == 0 ? "" : k + 1 == kept.size() ? " and " : ", ") + kept[k];
        const std::string text =
            !cut.empty() ? "is cut short: it ends inside " + cut +
                               ", so whatever followed in the file is missing." + NewLineText +
                               "What it holds up to the cut was read: "
                         : std::string("may be cut short: it does not end with the line \"") +
                               kExchangeEndLine +
                               "\" that every save writes last, so whatever followed in the "
                               "file may be missing." +
                               NewLineText + "What it holds was read: ";
        MsgBox("The equipment file \"" + path + "\" " + text + what + ".", vbOKOnly | vbExclamation,
               "File Cut Short");
    }
    // Both lists go into one text, so a damaged file shows at most two messages: this one and the
    // one about the cut.
    std::string damage;
    if (!read.leftOut.empty())
        damage += NewLineText +
                  "Some values of this file do not fit their fields and were left out; the rest "
                  "of the file was read:" +
                  ListedLines(read.leftOut, NewLineText);
    if (!read.shortRuns.empty())
        damage += NewLineText +
                  "Some polylines of this file's symbols have fewer points than their count; each "
                  "keeps the points that follow it, and the rest of the file was read:" +
                  ListedLines(read.shortRuns, NewLineText);
    if (!damage.empty()) MsgBox(path + damage, vbOKOnly | vbExclamation);
    return true;
}
