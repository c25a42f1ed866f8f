// The line helpers, the type-name and lamp lookups, the accessory list and
// the pictures of the equipment exchange file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "base/enc64.h"
#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/importtext.h"
#include "model/accessorykinds.h"
#include "model/fieldkeys.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/userfolders.h"

// At most one leading control character goes. A line with the tag anywhere loses all its other
// text, so "<IMAGE>QUJD" becomes "<IMAGE>"; a caller that needs what stands beside the tag must
// keep the raw line, as ReadFixture and ReadGobo do.
void CleanExchangeLine(std::string& line) {
    if (!line.empty() && static_cast<unsigned char>(line[0]) < 32) line.erase(0, 1);
    // The picture's tag is recognised in capitals only, as the writer writes it.
    if (line.find("<IMAGE>") != std::string::npos) line = "<IMAGE>";
}

int16_t SplitKeyValue(std::string& line, std::string& key, std::string& value,
                      std::string_view separator) {
    line = TrimSpaces(line);
    if (line.rfind("//", 0) == 0) {
        key.clear();
        value.clear();
        return -1;
    }
    // An empty separator would be found at position 0 and give an empty key, so it counts as none.
    // The first separator splits the line: "Name = A = B" gives the key "Name" and the value "A =
    // B".
    const size_t at = separator.empty() ? std::string::npos : line.find(separator);
    if (at == std::string::npos) return 0;
    key.clear();
    // The cast keeps the bytes of letters beyond ASCII: as signed characters they would be
    // negative and fall under the limit of 32.
    for (char c : line.substr(0, at))
        if (static_cast<unsigned char>(c) > 32) key += c;
    value = TrimSpaces(std::string_view(line).substr(at + separator.size()));
    return 0;
}

// Only the length of the prefix counts; its letters are not compared. With "LINE", the key
// "LINE12STARTX" gives 12, while "LINESTYLE" gives 0 because no digit stands at the fifth place.
int16_t KeyNumberSuffix(std::string& key, std::string_view prefix) {
    key = TrimSpaces(key);
    if (key.rfind("//", 0) == 0 || prefix.empty()) return -1;
    if (key.size() <= prefix.size()) return 0;
    int32_t n = 0;
    for (size_t i = prefix.size(); i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i) {
        n = n * 10 + (key[i] - '0');
        // Stopping here keeps n from overflowing and the cast below within range. "LINE32768"
        // gives 0, the same as a key without a number, which the symbol reader skips.
        if (n > 32767) return 0;
    }
    return static_cast<int16_t>(n);
}

int32_t FixtureTypeNameIndex(const std::string& typeName) {
    const std::string upper = vb::UCase(typeName);
    const bool plano = upper.find("PLANO") != std::string::npos;
    for (int32_t i = 1; i <= FixtureTypeNames.UBound(); ++i) {
        const std::string& name = FixtureTypeNames(i);
        if (typeName == name) return i;
        // The listed name must occur in the text given, not the other way round. An empty name is
        // passed over because it would be found in every text.
        if (!name.empty() && upper.find(vb::UCase(name)) != std::string::npos) return i;
        if (plano) return 7;
    }
    return 18;
}

int32_t FindLampByCode(const std::string& code) {
    if (!Lamps.IsCreated()) return -1;
    for (int32_t i = Lamps.LBound(); i <= Lamps.UBound(); ++i)
        if (Lamps(i).Code == code) return i;
    return -1;
}

std::string AccessoryNamesToCodes(const std::string& list) {
    // The accessories the list names, each item matched whole; their codes in the accessory
    // table's order, whatever the order of the list, each once.
    std::vector<bool> named(static_cast<size_t>(std::max(AccessoryKinds.UBound(), 0)) + 1, false);
    size_t start = 0;
    // The comparison lets a list that ends in a comma have a last, empty item: start then equals
    // the size, the item is skipped, and end + 1 leaves the loop.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = vb::UCase(vb::Trim(list.substr(start, end - start)));
        if (!item.empty()) {
            for (int32_t row = 1; row <= AccessoryKinds.UBound(); ++row) {
                const AccessoryKind& kind = AccessoryKinds(row);
                if (!kind.Code.empty() && vb::UCase(vb::Trim(kind.Name)) == item) {
                    named[static_cast<size_t>(row)] = true;
                    break;
                }
            }
        }
        start = end + 1;
    }
    std::string codes;
    for (int32_t row = 1; row <= AccessoryKinds.UBound(); ++row)
        if (named[static_cast<size_t>(row)]) codes += AccessoryKinds(row).Code;
    return codes;
}

std::string PictureExtensionOfBytes(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF") return ".jpg";
    if (bytes.substr(0, 4) == "GIF8") return ".gif";
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") return ".png";
    if (bytes.substr(0, 2) == "BM") return ".bmp";
    return ".jpg";
}

namespace {

// Whether anything stands at the path (a file, a link, a folder), or whether that cannot be
// told: a picture is written only where nothing stands.
bool PictureFileThere(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // A status that cannot be told has the type none, not not_found, so it counts as something
    // standing there. A link is not followed, so one that leads nowhere counts too.
    return status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string ImageElementBase64(const std::string& text) {
    std::string body = text;
    const std::string upper = vb::UCase(body);
    const size_t open = upper.find("<IMAGE>");
    if (open != std::string::npos) body = body.substr(open + 7);
    // The closing tag is looked for after the opening one has been cut off, so a closing tag that
    // stands before it has no effect.
    const size_t close = vb::UCase(body).find("</IMAGE>");
    if (close != std::string::npos) body.resize(close);
    std::string clean;
    for (char c : body)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    return clean;
}

std::string ImageTextToFile(const std::string& text, const std::string& folder,
                            const std::string& name) {
    const std::string plain = PlainFileName(name);
    if (plain.empty() || folder.empty()) return {};
    const std::string clean = ImageElementBase64(text);
    if (clean.empty()) return {};
    // The user's own picture of that name is never replaced, nor shadowed by one in another
    // format: the record names its picture without an extension, and the program looks for it
    // under each of these.
    for (const char* extension : {".jpg", ".gif", ".bmp", ".png"})
        if (const std::string own = JoinPath(folder, plain + extension); PictureFileThere(own))
            return own;
    std::vector<uint8_t> bytes;
    // A failed decoding or one without bytes ends here, before anything is written.
    if (!ResumeNextStep([&] { bytes = MyDecode(clean); }) || bytes.empty()) return {};
    const std::string content(bytes.begin(), bytes.end());
    const std::string path = JoinPath(folder, plain + PictureExtensionOfBytes(content));
    if (!WriteFileAtomically(path, content)) return {};
    return path;
}

std::string PictureToImageText(const std::string& folder, const std::string& name) {
    const std::string plain = PlainFileName(name);
    if (plain.empty() || folder.empty()) return {};
    for (const char* ext : {".jpg", ".gif", ".bmp", ".png"}) {
        const std::string path = JoinPath(folder, plain + ext);
        std::string bytes;
        // Four Base64 characters carry three bytes, so the limit of 8388608 characters allows a
        // picture of 6291456 bytes.
        const ImportFileError error = ReadImportFile(path, bytes, kExchangePictureLimit / 4 * 3);
        if (error == ImportFileError::Missing) continue;
        // Only a missing file leads on to the next extension. A picture that is there but empty,
        // too large or unreadable ends the search with no text.
        if (error != ImportFileError::None || bytes.empty()) return {};
        return EncodeBase64(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return {};
}
