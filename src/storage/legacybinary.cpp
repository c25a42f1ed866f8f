/*
 * Reads and writes the fields of the legacy binary files through one set of calls: a field method
 * of LegacyIO looks at reading_ and either fills its argument from the bytes at the current
 * position or puts the argument into the buffer. One list of fields, such as LegacyTextSlot,
 * therefore serves both directions, and its order is the file's layout. Reads go through Take,
 * which refuses to pass the end, and bad content leaves as a thrown VbError. Texts are UTF-8 in
 * the program and code page 1252 in the file, and the writer counts those that do not survive the
 * change.
 */
#include "storage/legacybinary.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/vbnumbers.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "storage/filecheck.h"
#include "storage/filepass.h"

// Numbers are copied with memcpy and no byte is swapped, so the machine's order has to be the
// file's.
static_assert(std::endian::native == std::endian::little,
              "the legacy files are little-endian, as this machine is");

LegacyIO::LegacyIO(bool reading, std::string bytes, double version)
    : reading_(reading), bytes_(std::move(bytes)), version_(version) {}

LegacyIO LegacyIO::Reader(std::string bytes, double version) {
    return LegacyIO(true, std::move(bytes), version);
}

LegacyIO LegacyIO::Writer(double version) {
    return LegacyIO(false, {}, version);
}

// The byte named is where reading stands now, just after the value complained of: a bad text
// length at byte 10 is reported at byte 12.
void LegacyIO::Damaged(std::string_view what) const {
    throw VbError(kErrLegacyDamaged, std::string(what) + " at byte " + std::to_string(pos_) +
                                         " cannot be right: the file is damaged.");
}

// Returns a pointer into bytes_ with the position already moved past the n bytes. The check comes
// first, so a refused take moves nothing.
const char* LegacyIO::Take(size_t n, std::string_view what) {
    if (n > Remaining())
        throw VbError(62, "Input past end of file: the file ends at byte " +
                              std::to_string(bytes_.size()) + ", inside " + std::string(what) +
                              ".");
    const char* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
}

void LegacyIO::Seek(size_t pos) {
    // A position equal to the size is allowed: it is the end, with nothing left to take.
    if (pos > bytes_.size()) throw VbError(62, "Input past end of file");
    pos_ = pos;
}

void LegacyIO::I16(int16_t& v) {
    if (reading_)
        std::memcpy(&v, Take(2, "a 16-bit number"), 2);
    else
        Put(&v, 2);
}

// A field kept in 32 bits but stored in 16. Writing a value outside -32768 to 32767 raises
// Overflow, since a plain narrowing would store 40000 as -25536.
void LegacyIO::I16(int32_t& v) {
    int16_t narrow = 0;
    if (!reading_) {
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            throw VbError::Overflow();
        narrow = static_cast<int16_t>(v);
    }
    I16(narrow);
    v = narrow;
}

void LegacyIO::I32(int32_t& v) {
    if (reading_)
        std::memcpy(&v, Take(4, "a 32-bit number"), 4);
    else
        Put(&v, 4);
}

void LegacyIO::I32(uint32_t& v) {
    if (reading_)
        std::memcpy(&v, Take(4, "a 32-bit number"), 4);
    else
        Put(&v, 4);
}

void LegacyIO::Sng(float& v) {
    if (reading_)
        std::memcpy(&v, Take(4, "a single"), 4);
    else
        Put(&v, 4);
}

void LegacyIO::Raw4(uint32_t& v) {
    I32(v);
}

void LegacyIO::Txt(std::string& v) {
    if (reading_) {
        int16_t n = 0;
        I16(n);
        if (n < 0) Damaged("A text of length " + std::to_string(n));
        v = vb::Cp1252ToUtf8(
            std::string_view(Take(static_cast<size_t>(n), "a text"), static_cast<size_t>(n)));
        return;
    }
    // The length stored ahead of a text counts its code page 1252 bytes, not its UTF-8 ones: "é"
    // is two bytes in memory and is written with length 1. The size is checked before the cast,
    // which would otherwise wrap.
    const std::string bytes = vb::Utf8ToCp1252(v);
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        throw VbError::Overflow();
    if (!vb::FitsCp1252(v)) NoteChangedText(v);
    int16_t n = static_cast<int16_t>(bytes.size());
    I16(n);
    bytes_ += bytes;
}

// A text of exactly n bytes with no length in front. Reading keeps the blanks that pad it, so a
// caller that wants them gone must trim.
void LegacyIO::Fixed(std::string& v, size_t n) {
    if (reading_) {
        v = vb::Cp1252ToUtf8(std::string_view(Take(n, "a text"), n));
        return;
    }
    // With n = 4, "ab" is padded with two blanks and "abcd  " loses only blanks, both without a
    // note; "abcdef" is cut to "abcd" and noted.
    std::string bytes = vb::Utf8ToCp1252(v);
    // Blanks cut from the end of a text lose nothing: the field is padded with them.
    if (!vb::FitsCp1252(v) ||
        (bytes.size() > n && bytes.find_first_not_of(' ', n) != std::string::npos))
        NoteChangedText(v);
    bytes.resize(n, ' ');
    bytes_ += bytes;
}

// Only the first changed text is kept, as the example ChangedTextsLoss quotes; later ones just
// raise the count.
void LegacyIO::NoteChangedText(const std::string& v) {
    if (changedTexts_++ == 0) firstChangedText_ = v;
}

std::string ChangedTextsLoss(const LegacyIO& io) {
    const int32_t n = io.ChangedTexts();
    if (n == 0) return {};
    return std::to_string(n) + (n == 1 ? " text loses" : " texts lose") +
           " characters that the old format has no byte for (they are written as \"?\"), or " +
           (n == 1 ? "is cut to the length of its field"
                   : "are cut to the lengths of their fields") +
           "; the first is \"" + io.FirstChangedText() + "\"";
}

void AddLegacyLoss(std::vector<std::string>& losses, int32_t n, const std::string& one,
                   const std::string& many) {
    if (n > 0) losses.push_back(std::to_string(n) + " " + (n == 1 ? one : many));
}

std::string FieldsEndText(const LegacyIO& io, std::string_view fields) {
    return "The " + std::string(fields) + " end at byte " + std::to_string(io.Position()) +
           " of the file's " + std::to_string(io.Position() + io.Remaining()) + " bytes";
}

std::string UnreadEndNote(const LegacyIO& io, std::string_view fields, std::string_view check) {
    return FieldsEndText(io, fields) + "; the " + std::to_string(io.Remaining()) +
           (io.Remaining() == 1 ? " byte after them was" : " bytes after them were") +
           " not read. A count in the file may be wrong, so that a table was read short or not "
           "at all, or the file kept the end of a longer file it was saved over: " +
           std::string(check) + ".";
}

void ShowUnreadEndNote(std::string_view file, const std::string& path, const std::string& note,
                       std::string_view rest) {
    if (note.empty()) return;
    MsgBox("The " + std::string(file) + " " + path + " is damaged:" + NewLineText + "- " + note +
               NewLineText + std::string(rest),
           vbOKOnly | vbExclamation, "Damaged File");
}

// A type code and then its value. Reading turns each accepted type into text, and writing uses
// code 8 alone, so a number read here goes back out as a text.
void LegacyIO::Var(std::string& v) {
    if (!reading_) {
        int16_t code = 8;
        I16(code);
        Txt(v);
        return;
    }
    int16_t code = 0;
    I16(code);
    switch (code) {
        case 0:  // empty
        case 1:  // null
            v.clear();
            return;
        case 2: {
            int16_t n = 0;
            I16(n);
            v = vb::CStr(int32_t{n});
            return;
        }
        case 3: {
            int32_t n = 0;
            I32(n);
            v = vb::CStr(n);
            return;
        }
        case 4: {
            float f = 0.0f;
            Sng(f);
            v = vb::CStr(f);
            return;
        }
        case 5: {
            double d = 0.0;
            std::memcpy(&d, Take(8, "a double"), 8);
            v = vb::CStr(d);
            return;
        }
        case 8:
            Txt(v);
            return;
        // The size of an unknown type's value is not known either, so reading on would misplace
        // every later field.
        default:
            Damaged("A variant of type " + std::to_string(code));
    }
}

// The parameter is a copy: a read moves past the field and drops its value, a write stores the
// given one. The other Ignored methods work the same way.
void LegacyIO::Ignored16(int16_t written) {
    I16(written);
}

void LegacyIO::Ignored32(int32_t written) {
    I32(written);
}

void LegacyIO::IgnoredSng(float written) {
    Sng(written);
}

void LegacyIO::IgnoredTxt(std::string_view written) {
    std::string text(written);
    Txt(text);
}

int32_t LegacyIO::Count(int32_t written, size_t minRecordBytes, std::string_view what) {
    if (!reading_) {
        I16(written);
        return written;
    }
    int16_t n = 0;
    I16(n);
    if (n < 0) Damaged("A count of " + std::to_string(n) + " " + std::string(what));
    // Refuses a count before a caller can size a table by it. With records of at least 10 bytes
    // and 4000 bytes left, at most 400 fit, so a count of 500 throws. A minRecordBytes of 0 skips
    // the test and the division by it.
    if (minRecordBytes > 0 && static_cast<size_t>(n) > Remaining() / minRecordBytes)
        throw VbError(62, "Input past end of file: the file claims " + std::to_string(n) + " " +
                              std::string(what) + " but ends before they could all follow.");
    return n;
}

double ProgramVersionValue() {
    return VersionNumber(ProgramVersionText());
}

bool ReadLegacyFileBytes(const std::string& path, std::string& bytes, std::string& why) {
    constexpr std::uintmax_t kMostBytes = 64u << 20;
    if (!IsRegularFile(path)) {
        why = NotRegularFileRefusal(path, "file");
        // NotRegularFileRefusal has no text for a missing path, so an empty answer here means that
        // the file was not found.
        if (why.empty()) why = "File not found: " + path;
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is checked before the read because the whole file goes into memory; exactly 64 MiB
    // still passes.
    if (ec || size > kMostBytes) {
        why = path + " cannot be read: " +
              (ec ? ec.message() : "it is far larger than such a file can be") + ".";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open leaves bytes empty, just as an empty file does; the stream's state tells the
    // two apart.
    if (!in.good() && !in.eof()) {
        why = path + " cannot be read.";
        return false;
    }
    return true;
}

// Both directions run through this order, so moving or adding a field shifts all that follows in
// files already written.
void LegacyTextSlot(LegacyIO& io, SymbolTextSlot& t) {
    io.I16(t.Flag);
    io.Sng(t.X);
    io.Sng(t.Y);
    io.Txt(t.String);
    io.I16(t.Justify);
    io.Txt(t.FontStyle);
    io.Sng(t.FontSize);
    io.I16(t.FontBold);
    io.I16(t.FontItalic);
    io.I16(t.FontUnderline);
}
