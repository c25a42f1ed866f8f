#include "model/plot_lines.h"

#include "base/vbnumbers.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"

namespace line_keys {

void Layer(LineItem& line, int, const KeyPass& pass, KeyRead outcome) {
    if (outcome == KeyRead::Found && pass.version < 6.2)
        line.Layer = ToInt16Checked(int32_t{line.Layer} + 10);
    else if (outcome == KeyRead::Missing)
        line.Layer = 10;
    if (line.Layer == 0) line.Layer = 10;
}

void OlderFontName(LineItem& line, int, const KeyPass&) {
    line.FontStyle = FONTLINE;
}

void OlderFontSize(LineItem& line, int, const KeyPass&) {
    line.FontSize = FONTLINESIZE;
}

}  // namespace line_keys

std::string PolyPointText(int32_t k, float x, float y, float z) {
    std::string t = vb::CStr(k);
    t += ',';
    t += vb::CStr(x);
    t += ',';
    t += vb::CStr(y);
    t += ',';
    t += vb::CStr(z);
    return t;
}

std::optional<PolyPointValue> ParsePolyPointText(std::string_view text) {
    std::string_view fields[4];
    int n = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (n == 4) return std::nullopt;  // more than four fields
        fields[n++] =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (n != 4) return std::nullopt;
    try {
        PolyPointValue p;
        p.idx = vb::CLng(fields[0]);
        p.X = vb::CSng(fields[1]);
        p.Y = vb::CSng(fields[2]);
        p.Z = vb::CSng(fields[3]);
        return p;
    } catch (const VbError&) {
        return std::nullopt;
    }
}
