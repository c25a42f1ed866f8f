#include "interchange/contactsfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"

namespace {

// A contacts file larger than this is no address book.
// An address book of tens of thousands of contacts is a few megabytes; one this large reads in
// well under a second.
constexpr size_t kMaxContactsFileBytes = 16u * 1024u * 1024u;

struct FieldOfKey {
    const char* written;  // the key as the file writes it
    std::string Contact::*text;
};

const FieldOfKey kTextKeys[] = {{"Name", &Contact::Name},         {"Company", &Contact::Company},
                                {"Address1", &Contact::Address1}, {"Address2", &Contact::Address2},
                                {"City", &Contact::City},         {"State", &Contact::State},
                                {"Zip", &Contact::Zip},           {"Country", &Contact::Country},
                                {"Phone", &Contact::Phone},       {"Fax", &Contact::Fax},
                                {"Mobile", &Contact::Mobile},     {"Email", &Contact::Email},
                                {"Notes", &Contact::Notes}};

// A value stays on its line: every line break inside it becomes a lone line feed.
std::string OneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r') {
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += '\n';
        } else {
            out += value[i];
        }
    }
    return out;
}

// Blanks trimmed, then one leading control character removed.
std::string CleanLine(std::string_view line) {
    std::string text = vb::Trim(line);
    if (!text.empty() && static_cast<unsigned char>(text[0]) < 32) text.erase(0, 1);
    return text;
}

// A line that only ever stands on a line of its own: a contact's opening or closing tag.
bool IsContactTag(std::string_view piece) {
    const std::string tag = vb::UCase(CleanLine(piece));
    return tag == "<CONTACT>" || tag == "</CONTACT>";
}

constexpr const char* kEndOfData = "// END OF DATA";

// The lines the writer puts on lines of their own and that hold no value: a contact's tags and
// the file's last line.
bool IsLineOfItsOwn(std::string_view piece) {
    return IsContactTag(piece) || vb::UCase(CleanLine(piece)) == kEndOfData;
}

std::string KeyOf(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (c != ' ' && static_cast<unsigned char>(c) >= 32 && c != 127) key += c;
    }
    return vb::UCase(key);
}

// A key line of a contact's field ("Phone=555", "  notes = x"), which begins a line of its own.
bool IsFieldLine(std::string_view piece) {
    const std::string line = CleanLine(piece);
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line.rfind("//", 0) == 0) return false;
    const std::string key = KeyOf(std::string_view(line).substr(0, equals));
    if (key == "TYPE" || key == "FAVORITE") return true;
    for (const FieldOfKey& field : kTextKeys)
        if (key == vb::UCase(field.written)) return true;
    return false;
}

// The file's lines: ended by CR LF or a lone CR in a file that holds carriage returns (a lone
// line feed then stays inside its line), by LF in a file that holds none. Lines ending in a lone
// line feed among lines ending in CR LF (a book edited on another system) are lines of their
// own where a contact's tag or the end line is among them, and a field's key line after a lone
// line feed begins a line of its own.
std::vector<std::string_view> SplitLines(std::string_view text) {
    return TextLineViews(text, IsLineOfItsOwn, IsFieldLine);
}

bool ReadNumber(const std::string& value, int16_t& out) {
    double number = 0;
    try {
        number = std::nearbyint(vb::Val(value));
    } catch (const VbError&) {
        return false;  // beyond every number (1e309): out of range as much as 40000 is
    }
    if (number < std::numeric_limits<int16_t>::min() ||
        number > std::numeric_limits<int16_t>::max())
        return false;
    out = vb::CInt(number);
    return true;
}

std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d-%Y  %H:%M:%S", &local);
    return text;
}

std::string DateCaption() {
    try {
        return GetResourceText(610);
    } catch (const std::exception&) {
        return "Date:";
    }
}

// True when a comment line before the first contact is the UTF-8 marker.
bool MarkedUtf8(std::string_view bytes) {
    for (const std::string_view line : SplitLines(bytes)) {
        const std::string text = CleanLine(vb::UCase(line));
        if (text == "<CONTACT>") return false;
        if (text == vb::UCase(kContactsUtf8Marker)) return true;
    }
    return false;
}

// Where a live contact's text holds a line that the file would read as a line of its own: "the
// contact "Stage Rentals" holds the line "</CONTACT>" in its Notes, which the file would read as
// the start or end of a contact"; empty when none does.
std::string ValueWithATagLine(const VbArray<Contact>& contacts) {
    for (int32_t i = 1; i <= contacts.UBound(); ++i) {
        const Contact& c = contacts(i);
        if (c.Flag != 0) continue;
        for (const FieldOfKey& key : kTextKeys) {
            const std::string value = OneLine(c.*key.text);
            // The value's first line follows its key, so only the lines after a break can stand
            // alone.
            size_t start = value.find('\n');
            while (start != std::string::npos) {
                const size_t end = value.find('\n', start + 1);
                const std::string_view line = std::string_view(value).substr(
                    start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
                const char* readAs = IsContactTag(line)     ? "the start or end of a contact"
                                     : IsLineOfItsOwn(line) ? "the end of the book"
                                     : IsFieldLine(line)    ? "a field of its own"
                                                            : nullptr;
                if (readAs) {
                    const std::string name = !vb::Trim(c.Company).empty() ? c.Company
                                             : !vb::Trim(c.Name).empty()
                                                 ? c.Name
                                                 : "number " + std::to_string(i);
                    return "the contact \"" + name + "\" holds the line \"" + vb::Trim(line) +
                           "\" in its " + key.written + ", which the file would read as " + readAs;
                }
                start = end;
            }
        }
    }
    return {};
}

// The line an editor shows a piece of the text on: one more than the line ends before it, where a
// CR LF, a lone CR and a lone LF each end a line, as the editors of every system show them (a
// lone line feed inside a value, as the writer keeps a value's line break, counts too).
class ContactsLineNumbers {
  public:
    explicit ContactsLineNumbers(std::string_view text) : text_(text) {}
    size_t Of(std::string_view piece) {
        const size_t at = static_cast<size_t>(piece.data() - text_.data());
        if (at < counted_) counted_ = ends_ = 0;
        for (; counted_ < at && counted_ < text_.size(); ++counted_) {
            const char c = text_[counted_];
            if (c == '\r' || (c == '\n' && (counted_ == 0 || text_[counted_ - 1] != '\r'))) ++ends_;
        }
        return ends_ + 1;
    }

  private:
    std::string_view text_;
    size_t counted_ = 0;  // the characters looked at
    size_t ends_ = 0;     // the line ends among them
};

// A line of a contact that the reader passes over as no field of it (no key, no "="): quoted in a
// message, the first 60 characters of it.
std::string QuotedLine(const std::string& line) {
    constexpr size_t kShown = 60;
    if (line.size() <= kShown) return "\"" + line + "\"";
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + line.substr(0, cut) + "...\"";
}

// The name a message gives a contact: its company, else its name, else its place in the book.
std::string ContactShownName(const Contact& c, size_t number) {
    if (!vb::Trim(c.Company).empty()) return c.Company;
    if (!vb::Trim(c.Name).empty()) return c.Name;
    return "number " + std::to_string(number);
}

// "22.7 MB"; "16 MB" for a whole number.
std::string MegabytesText(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    std::string shown = text;
    if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0)
        shown.resize(shown.size() - 2);
    return shown + " MB";
}

}  // namespace

std::string ContactsFilePath() {
    return JoinPath(LibraryDirectory, "Contacts." + DataFileExtension);
}

std::string ContactsFileText(const VbArray<Contact>& contacts, std::string_view dateTime) {
    bool fits = true;
    for (int32_t i = 1; i <= contacts.UBound() && fits; ++i) {
        if (contacts(i).Flag != 0) continue;
        for (const FieldOfKey& key : kTextKeys)
            if (!vb::FitsCp1252(contacts(i).*key.text)) fits = false;
    }
    std::string text;
    auto line = [&text, fits](std::string_view s) {
        text += fits ? vb::Utf8ToCp1252(s) : std::string(s);
        text += "\r\n";
    };
    std::string created = "// Created by ";
    created.append(kProductDisplayName).append(" version ").append(VersionText);
    line(created);
    std::string dated = "// ";
    dated.append(DateCaption()).append(dateTime);
    line(dated);
    if (!fits) line(kContactsUtf8Marker);
    line("");
    for (int32_t i = 1; i <= contacts.UBound(); ++i) {
        const Contact& c = contacts(i);
        if (c.Flag != 0) continue;
        line("");
        line("<CONTACT>");
        line("    Type=" + std::to_string(c.Type));
        line("    Favorite=" + std::to_string(c.Favorite));
        for (const FieldOfKey& key : kTextKeys)
            line("    " + std::string(key.written) + "=" + OneLine(c.*key.text));
        line("</CONTACT>");
        line("");
    }
    line("");
    line(kEndOfData);
    return text;
}

ContactsFileResult ParseContactsFile(std::string_view bytes, VbArray<Contact>& contacts) {
    // A byte-order mark, which editors put before UTF-8 text, says what the marker says.
    const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) bytes.remove_prefix(3);
    const bool utf8 = bom || MarkedUtf8(bytes);
    if (utf8 && !vb::IsValidUtf8(bytes))
        return {false, "its text is marked as UTF-8 but holds bytes that are not UTF-8."};
    const std::string text = utf8 ? std::string(bytes) : vb::Cp1252ToUtf8(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    ContactsLineNumbers lineNumbers(text);
    std::vector<Contact> read;
    // The lines inside contacts that are no field, tag or comment, each with its contact.
    std::vector<std::string> notRead;
    std::string cutContact;
    bool ended = false;
    size_t i = 0;
    while (i < lines.size()) {
        const size_t opening = lineNumbers.Of(lines[i]);
        const std::string outside = CleanLine(vb::UCase(lines[i++]));
        if (outside == kEndOfData) ended = true;
        if (outside != "<CONTACT>") continue;
        ended = false;
        Contact contact;
        bool closed = false;
        std::vector<std::string> notReadHere;
        while (i < lines.size()) {
            const size_t number = lineNumbers.Of(lines[i]);
            const std::string line = CleanLine(lines[i++]);
            if (line == "</CONTACT>") {
                closed = true;
                break;
            }
            if (line.rfind("//", 0) == 0) continue;
            const size_t equals = line.find('=');
            if (equals == std::string::npos) {
                // A value's second line whose line break the file lost (a book saved with other
                // line ends) has no key: said, as it is not read.
                if (!line.empty() && !IsContactTag(line))
                    notReadHere.push_back("line " + std::to_string(number) + " (" +
                                          QuotedLine(line) + ")");
                continue;
            }
            const std::string key = KeyOf(std::string_view(line).substr(0, equals));
            const std::string value = vb::Trim(std::string_view(line).substr(equals + 1));
            if (key == "TYPE" || key == "FAVORITE") {
                int16_t& field = key == "TYPE" ? contact.Type : contact.Favorite;
                if (!ReadNumber(value, field)) {
                    return {false, "its line " + std::to_string(number) + " holds the number \"" +
                                       value + "\", which is out of range."};
                }
                continue;
            }
            for (const FieldOfKey& field : kTextKeys) {
                if (key == vb::UCase(field.written)) contact.*field.text = value;
            }
        }
        const size_t number = read.size() + 1;
        if (!closed) {
            // The end of the file cut this contact off: it is kept with the fields read before
            // the cut, and named.
            cutContact = "the contact \"" + ContactShownName(contact, number) +
                         "\" that starts on line " + std::to_string(opening);
        }
        for (const std::string& where : notReadHere)
            notRead.push_back(where + " of the contact \"" + ContactShownName(contact, number) +
                              "\" that starts on line " + std::to_string(opening));
        read.push_back(std::move(contact));
    }
    contacts.ReDim(static_cast<int32_t>(read.size()));
    for (size_t k = 0; k < read.size(); ++k)
        contacts(static_cast<int64_t>(k) + 1) = std::move(read[k]);
    ContactsFileResult result;
    result.cutShort = !ended;
    result.cutContact = std::move(cutContact);
    result.linesNotRead = !notRead.empty();
    if (result.linesNotRead) {
        // The first lines by name, so that the box fits the screen; the file kept aside holds
        // them all.
        constexpr size_t kNamed = 5;
        const size_t named = std::min(notRead.size(), kNamed);
        for (size_t k = 0; k < named; ++k)
            result.message += (k == 0 ? "" : k + 1 == notRead.size() ? " and " : "; ") + notRead[k];
        if (notRead.size() > named) {
            const size_t more = notRead.size() - named;
            result.message +=
                "; and " + std::to_string(more) + (more == 1 ? " line more" : " lines more");
        }
    }
    return result;
}

ContactsFileResult ReadContactsFile(const std::string& path) {
    auto failed = [&path](const std::string& why) {
        return ContactsFileResult{false, "The address book \"" + path + "\" could not be read: " +
                                             why + " The address book was left as it was."};
    };
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return failed(std::string(std::strerror(errno)) + ".");
    if (!S_ISREG(st.st_mode)) return failed("it is not a file.");
    if (static_cast<uint64_t>(st.st_size) > kMaxContactsFileBytes)
        return failed("it is too large to be an address book.");
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed(std::string(std::strerror(errno)) + ".");
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > kMaxContactsFileBytes)
            return failed("it is too large to be an address book.");
    }
    if (in.bad()) return failed("reading it failed.");
    VbArray<Contact> read;
    const ContactsFileResult parsed = ParseContactsFile(bytes, read);
    if (!parsed.ok) return failed(parsed.message);
    const int32_t kept = read.UBound();
    Contacts = std::move(read);
    if (!parsed.cutShort && !parsed.linesNotRead) return {};
    ContactsFileResult partly{false, {}, parsed.cutShort, parsed.linesNotRead, parsed.cutContact};
    if (parsed.linesNotRead)
        partly.message = "The address book \"" + path +
                         "\" holds lines inside contacts that are no field of a contact (a key, "
                         "\"=\" and its value), which were not read: " +
                         parsed.message +
                         ". Such a line is mostly a value's second line, whose line break was "
                         "lost when the book was saved with other line ends: type those values "
                         "again in the address book.";
    const auto contactsRead = [](int32_t count, const char* where) {
        return "The " + std::to_string(count) + (count == 1 ? " contact " : " contacts ") + where +
               (count == 1 ? " was read." : " were read.");
    };
    if (!parsed.cutContact.empty())
        partly.message += std::string(partly.message.empty() ? "" : " ") + "The address book \"" +
                          path + "\" is cut short inside " + parsed.cutContact +
                          ": the rest of that contact and any contacts written after it are "
                          "lost. " +
                          contactsRead(kept - 1, "before it") +
                          " That contact was kept with the fields read before the cut: check it "
                          "in the address book.";
    else if (parsed.cutShort)
        partly.message += std::string(partly.message.empty() ? "" : " ") + "The address book \"" +
                          path +
                          "\" is cut short: its last line, \"// END OF DATA\", is missing, so "
                          "contacts written after the cut are lost. " +
                          contactsRead(kept, "before the cut");
    else
        partly.message += " The rest of the book was read.";
    partly.message += " The file will be kept as \"" + path + ".damaged\" when the book is saved.";
    return partly;
}

ContactsFileResult WriteContactsFile(const std::string& path) {
    // A book the reader would refuse or read otherwise is not written: the file keeps the book
    // it holds, and the contacts in hand stay for the user to change.
    const auto refused = [&path](const std::string& why, const std::string& remedy) {
        return ContactsFileResult{false, "The address book could not be saved: " + why +
                                             " The file \"" + path + "\" was left as it was. " +
                                             remedy};
    };
    if (const std::string tagged = ValueWithATagLine(Contacts); !tagged.empty()) {
        return refused(tagged + ".", "Change that line and save again.");
    }
    AtomicFileWriter writer;
    const std::string text = ContactsFileText(Contacts, NowText());
    if (text.size() > kMaxContactsFileBytes) {
        return refused("it would make a file of " + MegabytesText(text.size()) +
                           ", and an address book larger than " +
                           MegabytesText(kMaxContactsFileBytes) + " cannot be read again.",
                       "Delete contacts, or shorten their notes, and save again.");
    }
    if (!writer.Begin(path) || !writer.Write(text) || !writer.Commit())
        return {false, writer.ErrorText()};
    return {};
}

ContactsFileResult LoadContacts() {
    const std::string path = ContactsFilePath();
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        Contacts.ReDim(0);
        ContactsLoaded = true;
        return {};
    }
    ContactsFileResult result = ReadContactsFile(path);
    if (result.ok) {
        ContactsLoaded = true;
        Exchange().DamagedContactsFile.clear();
    } else {
        // A book cut short, or with lines that could not be read, is in hand as far as it was
        // read; the file is kept aside before a save.
        ContactsLoaded = result.cutShort || result.linesNotRead;
        Exchange().DamagedContactsFile = path;
    }
    return result;
}

ContactsFileResult SaveContacts() {
    const std::string path = ContactsFilePath();
    if (Exchange().DamagedContactsFile == path) {
        // What could not be read is kept, not written over.
        std::error_code error;
        std::filesystem::copy_file(path, path + ".damaged",
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            return {false, "The address book \"" + path +
                               "\" could not be read and could not be kept as \"" + path +
                               ".damaged\" (" + error.message() + "), so it was not replaced."};
        }
        Exchange().DamagedContactsFile.clear();
    }
    return WriteContactsFile(path);
}
