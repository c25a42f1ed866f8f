#include "model/plot_lines.h"

#include "model/plot_designprefs.h"

namespace line_keys {

void Layer(LineItem& line, int, const KeyPass& pass, KeyRead outcome) {
    if (outcome == KeyRead::Found && pass.version < 6.2)
        line.Layer = ToInt16Checked(int32_t{line.Layer} + 10);
    else if (outcome == KeyRead::Missing)
        line.Layer = 10;
    if (line.Layer == 0) line.Layer = 10;
}

void OlderFontName(LineItem& line, int, const KeyPass&) { line.FontStyle = FONTLINE; }

void OlderFontSize(LineItem& line, int, const KeyPass&) { line.FontSize = FONTLINESIZE; }

}  // namespace line_keys
