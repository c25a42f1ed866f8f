// The drawing sheets of another design file, read for the drawing import
// window with the design file's own drawing keys.
#include "storage/sourcepreferences.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>
#include <vector>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/fieldkeys.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"
#include "storage/drawingimport.h"
#include "storage/filepass.h"

namespace {

using S = DrawingSheet;

// The drawing keys as the design file reads them, with the differences of
// this reading: no "DRAWING<i>NUMBER" (a drawing's number is its own), and
// the zoom level and scale as stored, without the mapping of old zoom codes.
std::span<const FieldKey<S>> SourceSheetKeys() {
    static const std::vector<FieldKey<S>> keys = [] {
        std::vector<FieldKey<S>> kept;
        for (FieldKey<S> k : kDrawingSheetKeys) {
            if (k.key == "DRAWING#NUMBER") continue;
            if (k.key == "ZoomLevel#") k.access = Int16<&S::ZoomLevel>();
            if (k.key == "ZoomScale#") k.access = Single<&S::ZoomScale>();
            kept.push_back(k);
        }
        return kept;
    }();
    return keys;
}

// The whole number nearest a drawing count text (halves to the even one),
// kept within 16 bits.
int16_t DrawingsOf(const std::string& count) {
    const double v = std::clamp(vb::Val(count), -32768.0, 32767.0);
    return static_cast<int16_t>(std::nearbyint(v));
}

}  // namespace

int16_t ReadPlotPreferences(const std::string& path, VbArray<DrawingSheet>& sheets,
                            std::string& production) {
    if (!OpenOtherDesignFile(path)) return -1;
    const OpenDataFileScope open;
    KeyPass pass;
    pass.direction = kFileRead;
    std::string version = FileVersion;
    if (TransferText(pass, "HEADER", "Version", version)) version = TrimSpaces(version);
    const size_t comma = version.find(',');
    if (comma != std::string::npos) version[comma] = '.';
    pass.version = VersionNumber(version);

    if (!sheets.IsCreated() || sheets.UBound() < kDrawingCount) {
        if (sheets.IsCreated())
            sheets.ReDimPreserve(kDrawingCount);
        else
            sheets.ReDim(0, kDrawingCount);
    }

    constexpr std::string_view kSection = "PREFERENCES";
    std::string text;
    production = TransferText(pass, kSection, "PRODUCTION", text) ? TrimSpaces(text) : "";
    if (production.empty()) production = "New Production";
    sheets(0).Name = TransferText(pass, kSection, "DESIGNER", text) ? TrimSpaces(text) : "";
    std::string drawings =
        TransferText(pass, kSection, "DRAWINGNUMBEROF", text) ? TrimSpaces(text) : "20";
    if (pass.version < 9.0) drawings = "10";

    // A place or scale no drawing can have takes its default; the file's user is told which.
    std::vector<std::string> refused;
    pass.errorContext = &refused;
    pass.onKeyError = [](const VbError& error, std::string_view, std::string_view, void* to) {
        if (error.Number() == kErrFileValueRefused)
            static_cast<std::vector<std::string>*>(to)->push_back(error.Description());
    };
    for (int32_t i = 1; i <= kDrawingCount; ++i) {
        KeyPass sheet = pass;
        sheet.item = i;
        sheet.number = i;
        DrawingSheet& s = sheets(i);
        TransferRecord(s, kSection, SourceSheetKeys(), sheet);
        s.Number = std::to_string(i);
    }
    if (!refused.empty()) {
        std::string text = "The drawing settings of " + path + " hold numbers no drawing can have:";
        for (const std::string& line : refused) text += NewLineText + "- " + line;
        MsgBox(text, vbOKOnly | vbExclamation, "Damaged File");
    }
    return DrawingsOf(drawings);
}
