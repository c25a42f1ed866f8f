#pragma once
// The paperwork import: an instrument list exported by Lightwright (comma-
// or tab-separated, the first line naming the columns) read into records,
// its known columns found by their header names, the records sorted by
// position and unit, and turned into pipes with their units hung on them in
// the current drawing. One LightwrightImport lives as long as the importer
// window that holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kImportColumns = 33;
inline constexpr int32_t kImportRecordLimit = 32767;

struct ImportRecord {
    std::array<std::string, kImportColumns> Field;
};

// Column numbers of the known header names, -1 where the header lacks one.
struct ImportColumnMap {
    int Position = -1;        // "Position"
    int Unit = -1;            // a header holding "Unit" ("Unit#")
    int InstrumentType = -1;  // "Instrument Type"
    int Channel = -1;
    int Dimmer = -1;
    int Circuit = -1;  // "Circuit#"
    int Color = -1;
    int Template = -1;
    int Accessories = -1;
    int Wattage = -1;
};

// One imported instrument type and the design's fixture type chosen for it
// (an index in FixtureTypes, 0 while none is chosen).
struct InstrumentTypeChoice {
    std::string ImportedType;
    int32_t FixtureType = 0;
};

// The pipe values of an import: length and trim height in feet, the
// distance between two units in world units.
struct PipeLayout {
    float Length = 40.0f;
    float Height = 16.0f;
    float Spacing = 18.0f;
};

// "" when the pipe of `position` may be made with these values, else the refusal naming the
// field: a length and spacing above 0 and all three within the drawing range
// (GeometryNumberRefusal).
std::string PipeLayoutRefusal(const std::string& position, const PipeLayout& layout);

class LightwrightImport {
  public:
    // Reads the file: false with a message when it is missing or cannot be
    // read, or when reading stopped early (the records read so far stay). A
    // file with a quote that is never closed is refused whole with a message
    // naming its line, and so is one whose header names a column the import
    // takes only beyond the kImportColumns a record holds: false, and no records.
    bool ReadFile(const std::string& path);
    // The same over decoded text; the header record and every data record.
    bool ReadText(std::string_view text, char separator);

    // Records 0 (the header) to N.
    const std::vector<ImportRecord>& Records() const { return records_; }
    int32_t DataRecordCount() const { return static_cast<int32_t>(records_.size()) - 1; }
    const ImportColumnMap& Columns() const { return columns_; }
    const std::vector<std::string>& PositionNames() const { return positions_; }
    const std::vector<InstrumentTypeChoice>& TypeChoices() const { return types_; }
    void ChooseFixtureType(size_t row, int32_t fixtureType);
    // Rebuilds the position and type lists; every type choice is dropped.
    void BuildLists();

    // The records in the order of their positions (names trimmed of blanks)
    // and, within a position, of their unit numbers read as numbers.
    void SortRecords();

    // Adds one pipe per position name around the sheet centre of the current
    // drawing and hangs each position's units on the pipe it made, each of
    // the fixture type chosen for its instrument type (the current fixture
    // type where none was chosen). With `skipFirstRecord` clear the header
    // record takes part too: it hangs when its position text names a
    // position, before that position's data records. layouts[i] gives the length, height and
    // spacing of position i (the last one serves the positions beyond it). A
    // second call adds nothing and says so. A dimmer or wattage that is not a
    // whole number from 0 to 32767 is left out, and all of them are reported in
    // one message. More items than the design has room for, a pipe value
    // outside the drawing range, or a length or spacing not above 0, is refused
    // with a message before anything is added (0 placed, and a later call may
    // try again). The drawing's wattage and the inventory tree's counts are
    // brought up to date once, when every unit is in. The number of units
    // placed.
    int32_t PlaceInPlot(const std::vector<PipeLayout>& layouts, bool skipFirstRecord = true);
    bool Placed() const { return placed_; }
    // The rows of the file left out as it was read: blank rows.
    int32_t RefusedRows() const { return blankRows_; }

    // The text of record r's column of a known name; empty when absent.
    std::string Value(const ImportRecord& record, int column) const;

  private:
    void FindColumns();
    // The refusal of a file whose header names a column the import takes only beyond the
    // columns a record holds (`namesBeyond`: the header's names there, with their column numbers
    // from 1); empty when there is none.
    std::string ColumnBeyondTheRecord(
        const std::vector<std::pair<size_t, std::string>>& namesBeyond) const;

    std::vector<ImportRecord> records_;
    ImportColumnMap columns_;
    std::vector<std::string> positions_;
    std::vector<InstrumentTypeChoice> types_;
    bool placed_ = false;
    int32_t blankRows_ = 0;    // rows with nothing in them, left out as they were read
    bool cutAtLimit_ = false;  // reading stopped at kImportRecordLimit
};
