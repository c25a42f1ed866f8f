#include "interchange/csvimport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "calculators/mfcalc.h"
#include "interchange/fixtureimport.h"
#include "interchange/importtext.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

const std::string& Column(const CsvRecord& columns, size_t k) {
    static const std::string empty;
    return k < columns.size() ? columns[k] : empty;
}

// The numbers a field of a fixture type takes: from 0 to `largest`, in `unit`.
struct FieldRange {
    const char* field;
    double largest;
    const char* unit;

    bool Holds(double value) const { return value >= 0 && value <= largest; }
    // "Field angle out of range (0 to 179 degrees)".
    std::string Refusal() const {
        return std::string(field) + " out of range (0 to " + vb::CStr(largest) + " " + unit + ")";
    }
};

// The ranges the program gives these fields where they are typed or used: the fixture editor's
// boxes take no sign; its frame boxes hold five figures with two decimals and its weight boxes
// five figures; its lamp spacing box is held to 0 to 255; it stores the pan and tilt ranges as
// whole degrees of 16 bits, as the 3D view reads them; and a multiplying factor is worked out
// from an angle up to kWidestBeamAngle.
constexpr FieldRange kFrameRange{"Frame size", 999.99, "inches"};
constexpr FieldRange kWeightRange{"Weight", 99999, "pounds"};
constexpr FieldRange kBeamAngleRange{"Beam angle", kWidestBeamAngle, "degrees"};
constexpr FieldRange kFieldAngleRange{"Field angle", kWidestBeamAngle, "degrees"};
constexpr FieldRange kLampSpacingRange{"Lamp spacing", 255, "inches"};
constexpr FieldRange kPanRange{"Pan", 32767, "degrees"};
constexpr FieldRange kTiltRange{"Tilt", 32767, "degrees"};

// One conversion of a record; a value that does not fit adds its error and leaves the field 0.
class FieldReader {
  public:
    explicit FieldReader(const CsvRecord& columns, std::vector<CsvFieldError>& errors)
        : columns_(columns), errors_(errors) {}

    const std::string& Text(size_t k) const { return Column(columns_, k); }
    std::string Trimmed(size_t k) const { return vb::Trim(Text(k)); }
    float Number(size_t k) const { return ToSingle(LeadingValue(Text(k))).value_or(0.0f); }
    // The number of column k when it lies within `range`; otherwise the column's error naming
    // the field and its range, and 0.
    float Ranged(size_t k, const FieldRange& range) {
        const double value = LeadingValue(Text(k));
        if (range.Holds(value)) return static_cast<float>(value);
        Fail(k, range.Refusal());
        return 0.0f;
    }
    int16_t Integer(size_t k) {
        if (auto v = ToInt16(LeadingValue(Text(k)))) return *v;
        Fail(k);
        return 0;
    }
    int32_t Long(size_t k) {
        if (auto v = ToInt32(LeadingValue(Text(k)))) return *v;
        Fail(k);
        return 0;
    }
    void Fail(size_t k, const std::string& what = "Overflow") {
        errors_.push_back({what, "column " + std::to_string(k + 1) + " (\"" + Text(k) + "\")"});
    }

  private:
    const CsvRecord& columns_;
    std::vector<CsvFieldError>& errors_;
};

float RoundTo(float value, float steps) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * steps) / steps);
}

// Multiplying factor of a field angle: beam or field diameter per unit of throw distance.
float FactorOf(float angle, bool fineSteps) {
    if (angle <= 0) return 0.0f;
    const float t = static_cast<float>(std::tan(angle / 2.0 * 3.14159265358979 / 180.0));
    if (t < 0.1f) return fineSteps ? RoundTo(2 * t, 1000) : 2 * RoundTo(t, 1000);
    return 2 * RoundTo(t, 100);
}

// A mixed number "7 1/2", a fraction "1/2" or a whole part "8"; none for a part that is not a
// number or divides by zero.
std::optional<double> MixedNumber(const std::string& part) {
    const std::string text = vb::Trim(part);
    const size_t blank = text.find(' ');
    std::string whole = blank == std::string::npos ? text : text.substr(0, blank);
    std::string fraction =
        blank == std::string::npos ? std::string() : vb::Trim(text.substr(blank));
    if (fraction.empty() && whole.find('/') != std::string::npos) {
        fraction = whole;
        whole.clear();
    }
    double value = whole.empty() ? 0.0 : LeadingValue(whole);
    if (!fraction.empty()) {
        const size_t slash = fraction.find('/');
        if (slash == std::string::npos) {
            value += LeadingValue(fraction);
        } else {
            const double divisor = LeadingValue(fraction.substr(slash + 1));
            if (divisor == 0) return std::nullopt;
            value += LeadingValue(fraction.substr(0, slash)) / divisor;
        }
    }
    return value;
}

}  // namespace

bool ParseSizeText(std::string text, float& width, float& height) {
    width = height = 0;
    std::string clean;
    for (char c : text)
        if (c != '"') clean += c;
    clean = vb::Trim(clean);
    size_t x = clean.find('X');
    if (x == std::string::npos) x = clean.find('x');
    std::string w = clean, h = clean;
    if (x != std::string::npos) {
        w = vb::Trim(clean.substr(0, x));
        h = vb::Trim(clean.substr(x + 1));
    } else if (LeadingValue(clean) <= 0) {
        return true;
    }
    std::optional<double> a, b;
    if (clean.find('/') != std::string::npos) {
        a = MixedNumber(w);
        b = MixedNumber(h);
    } else {
        a = WholeNumber(w);
        b = WholeNumber(h);
    }
    if (!a || !b) return false;
    // A part beyond a Single is infinite, which no frame size holds.
    const auto single = [](double part) {
        return ToSingle(part).value_or(part < 0 ? -HUGE_VALF : HUGE_VALF);
    };
    width = single(*a);
    height = single(*b);
    return true;
}

float InchesToRoundedMillimetres(float inches) {
    const float mm = inches * 25.4f;
    if (!std::isfinite(mm)) return 0.0f;
    const float tens = std::trunc(mm / 10.0f) * 10.0f;
    const float r = mm - tens;
    if (r < 4.0f) return tens;
    if (r < 8.7f) return tens + 5.0f;
    return tens + 10.0f;
}

FixtureType FixtureTypeFromCsv(const CsvRecord& columns, std::vector<CsvFieldError>& errors) {
    FieldReader in(columns, errors);
    FixtureType f;  // every line starts from an empty record
    f.Graphic = in.Text(0);
    f.GraphicAlt = in.Text(1);
    f.Manuf = in.Text(2);
    f.Model = in.Text(3);
    f.LampWattage = in.Integer(4);
    f.Lamp = in.Text(5);
    f.Type = in.Text(8);
    f.TypeMod = in.Text(13);
    f.NumLamps = in.Integer(14);
    f.NumCircuits = in.Integer(15);
    f.LampSpacing = in.Ranged(16, kLampSpacingRange);
    f.FixFoc = in.Text(17).find('Y') != std::string::npos ? -1 : 0;

    if (!in.Text(6).empty()) {
        float w = 0, h = 0;
        if (!ParseSizeText(in.Text(6), w, h)) {
            in.Fail(6, "Type mismatch");
        } else if (!kFrameRange.Holds(w) || !kFrameRange.Holds(h)) {
            in.Fail(6, kFrameRange.Refusal());
        } else {
            f.GelWidI = w;
            f.GelHgtI = h;
            f.GelWidM = InchesToRoundedMillimetres(w);
            f.GelHgtM = InchesToRoundedMillimetres(h);
        }
    }
    if (!in.Trimmed(7).empty()) {
        f.WtI = in.Ranged(7, kWeightRange);
        f.WtM = RoundTo(f.WtI * 0.453f, 10);
    }

    const bool zoom = vb::UCase(in.Text(13)) == "ZOOM";
    const auto angle = [&](size_t k, const FieldRange& range) {
        return in.Trimmed(k).empty() ? 0.0f : in.Ranged(k, range);
    };
    const auto candela = [&](size_t k) { return in.Trimmed(k).empty() ? 0 : in.Long(k); };
    if (zoom) {
        f.AngleFMin = angle(9, kFieldAngleRange);
        f.AngleFMax = angle(10, kFieldAngleRange);
        f.PCMin = f.PCMax = candela(12);
    } else {
        f.AngleBMin = angle(9, kBeamAngleRange);
        f.AngleFMin = angle(10, kFieldAngleRange);
        f.PCMin = candela(12);
    }
    f.MFMin = FactorOf(f.AngleFMin, true);
    f.MFMax = FactorOf(f.AngleFMax, false);

    f.Accessories = in.Trimmed(19);
    f.Notes = in.Trimmed(11);
    f.PicFile = in.Trimmed(18);

    const std::string type = vb::UCase(f.Type);
    if (type.find("MOVING") != std::string::npos) {
        f.Moveable = type.find("MIRROR") != std::string::npos ? 1 : 2;
        f.NumDMXCh = in.Integer(20);
        f.PAN = in.Ranged(21, kPanRange);
        f.TILT = in.Ranged(22, kTiltRange);
        f.ChPan(0) = in.Integer(23);
        f.ChPan(1) = in.Integer(24);
        f.ChTilt(0) = in.Integer(25);
        f.ChTilt(1) = in.Integer(26);
        f.ChDimmer = in.Integer(27);
        f.ChColor = in.Integer(28);
        f.ChIris = in.Integer(29);
        f.ChCyan = in.Integer(30);
        f.ChYellow = in.Integer(31);
        f.ChMagenta = in.Integer(32);
    }
    return f;
}

void AppendImportedFixtureType(const FixtureType& record) {
    if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
    FixtureType& f = FixtureTypes(FixtureTypes.Grow());
    f = record;
    f.Flag = 0;
    if (f.NumLamps < 1) f.NumLamps = 1;
    if (f.NumCircuits < 1) f.NumCircuits = 1;
}

namespace {

bool BlankCsvRecord(const CsvRecord& record) {
    for (const std::string& field : record)
        if (!vb::Trim(field).empty()) return false;
    return true;
}

}  // namespace

int32_t ImportFixtureCsvText(std::string_view text, char separator, int32_t* refusedRows,
                             int32_t* blankRows) {
    // The rows are counted first: a list that would pass the design's entity limit adds nothing.
    int64_t rows = 0;
    int64_t blanks = 0;
    bool header = true;
    const CsvReadEnd end = ForEachCsvRecord(text, separator, [&](CsvRecord& record) {
        if (!std::exchange(header, false)) ++(BlankCsvRecord(record) ? blanks : rows);
        return true;
    });
    if (end.unclosedQuoteLine > 0) {
        MsgBox(UnclosedCsvQuoteText(end.unclosedQuoteLine, "the fixture list"),
               vbOKOnly | vbExclamation, "Import Fixture List");
        return 0;
    }
    const auto refused = [&](int64_t n) {
        if (refusedRows) *refusedRows = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    };
    refused(blanks);
    if (blankRows) *blankRows = static_cast<int32_t>(std::min<int64_t>(blanks, INT32_MAX));
    if (!DrawingAdditionFits(rows, "The fixture list's " + std::to_string(rows) + " fixture types",
                             "Import Fixture List")) {
        refused(rows + blanks);
        return 0;
    }
    int32_t added = 0;
    size_t line = 0;
    bool cancelled = false;
    const auto addRow = [&](CsvRecord& record) {
        ++line;
        if (line == 1 || BlankCsvRecord(record)) return true;
        std::vector<CsvFieldError> errors;
        const FixtureType f = FixtureTypeFromCsv(record, errors);
        for (const CsvFieldError& error : errors) {
            // The description names the line and column: "Overflow in line 3, column 5 (...)".
            const std::string prompt = error.what + " in line " + std::to_string(line) + ", " +
                                       error.where + " CSV File Import Error encountered." +
                                       NewLineText +
                                       "Select OK to continue loading the file, Cancel to abort "
                                       "file loading.";
            if (MsgBox(prompt, vbOKCancel | vbExclamation) == vbCancel) {
                cancelled = true;
                return false;
            }
        }
        AppendImportedFixtureType(f);
        ++added;
        return true;
    };
    // The text was read whole above, so every quote closes.
    [[maybe_unused]] const CsvReadEnd reread = ForEachCsvRecord(text, separator, addRow);
    // The rows a Cancel left unread were not taken either.
    if (cancelled) refused(rows + blanks - added);
    return added;
}

int32_t ImportFixtureCsvFile(const std::string& path, int32_t* refusedRows, int32_t* blankRows) {
    std::string bytes;
    const ImportFileError error = ReadImportTextFile(path, bytes);
    if (error == ImportFileError::Missing) {
        MsgBox(GetResourceText(1801) + ": " + path, vbOKOnly | vbExclamation);
        return 0;
    }
    if (error != ImportFileError::None) {
        MsgBox(ImportFileErrorText(error, path), vbOKOnly | vbExclamation);
        return 0;
    }
    std::string text = DecodeImportText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    return ImportFixtureCsvText(text, CsvSeparatorForPath(path), refusedRows, blankRows);
}

int32_t ImportFixtureCsv(const std::string& path) {
    int32_t refused = -1;
    int32_t blank = 0;
    const int32_t added = ImportFixtureCsvFile(path, &refused, &blank);
    if (refused >= 0) {
        FixtureImportCounts counts;
        counts.added = added;
        counts.blank = blank;
        counts.stopped = refused - blank;
        MsgBox(FixtureImportSummary(counts, "row", path), vbOKOnly | vbInformation,
               "Import Fixture List");
    }
    return added;
}
