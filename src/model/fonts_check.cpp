#include "model/fonts_check.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/modelwiring.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "platform/ui/userinterface.h"

bool FontServices::ChooseTextStyle(TextStyleChoice&, float, float) {
    return false;
}

namespace {

// Without a toolkit: the fonts a recording surface knows, and no dialog.
class BuiltInFontServices : public FontServices {
  public:
    BuiltInFontServices() : fonts_(RecordingSurface::DefaultFonts()) {}
    int32_t FontCount() const override { return static_cast<int32_t>(fonts_.size()); }
    std::string Fonts(int32_t index) const override {
        if (index < 0 || index >= FontCount()) throw VbError::SubscriptOutOfRange();
        return fonts_[static_cast<size_t>(index)];
    }
    std::string ChooseFontName(int32_t) override { return {}; }

  private:
    std::vector<std::string> fonts_;
};

// The fonts without a toolkit, made once: they never change.
FontServices& BuiltInFonts() {
    static BuiltInFontServices builtIn;
    return builtIn;
}

// The installed names in lower case, for the many checks of one drawing.
std::unordered_set<std::string> LowerCaseFontNames() {
    std::unordered_set<std::string> names;
    for (int32_t i = ScreenFontNames.LBound(); i <= ScreenFontNames.UBound(); ++i)
        names.insert(vb::LCase(ScreenFontNames(i)));
    return names;
}

}  // namespace

FontServices* SetFontServices(FontServices* services) {
    return std::exchange(ModelHooks().Fonts, services);
}

FontServices& CurrentFontServices() {
    FontServices* installed = ModelHooks().Fonts;
    return installed ? *installed : BuiltInFonts();
}

bool LoadSystemFontList() {
    FontServices& fonts = CurrentFontServices();
    const int32_t count = fonts.FontCount();
    ScreenFontNames.ReDim(0, count < 0 ? 0 : count);
    for (int32_t i = 0; i < count; ++i) {
        try {
            ScreenFontNames(i) = fonts.Fonts(i);
        } catch (const std::exception&) {
            return true;
        }
    }
    return false;
}

bool CheckFontAvailable(std::string& fontName, int16_t ask) {
    try {
        const std::string wanted = vb::LCase(fontName);
        for (int32_t i = ScreenFontNames.LBound(); i <= ScreenFontNames.UBound(); ++i)
            if (vb::LCase(ScreenFontNames(i)) == wanted) return true;
        if (ask == 0) return false;
        const std::string replacement = ScreenFontNames(0);
        const std::string& nl = NewLineText;
        const std::string prompt =
            "Replace all instances of Font Styles used in this drawing but not on your system:" +
            nl + "Fontstyle '" + fontName +
            "' is used by this drawing but not available on your system." + nl +
            "Press Yes to replace with fontstyle '" + replacement + "'" + nl +
            "Press No to select a different Font Style.";
        if (MsgBox(prompt, vbYesNo) == vbYes) {
            fontName = replacement;
        } else {
            const std::string chosen = CurrentFontServices().ChooseFontName(kFontCheckDialogFlags);
            fontName = chosen.empty() ? replacement : chosen;
        }
        return false;
    } catch (const std::exception& e) {
        const auto* vbError = dynamic_cast<const VbError*>(&e);
        MsgBox((vbError ? vbError->Description() : std::string(e.what())) + NewLineText +
                   " Font not changed.",
               vbOKOnly);
        return false;
    }
}

int16_t CheckDrawingFonts() {
    if (!ScreenFontNames.IsCreated()) LoadSystemFontList();
    std::unordered_set<std::string> installed = LowerCaseFontNames();
    bool ask = true;
    std::string replacement;

    // The font found installed last: items mostly share a few fonts, and comparing a name
    // costs less than making its lower-case copy to look it up.
    std::string lastInstalled;
    // Checks one font; a missing one takes the replacement, chosen by the
    // user at the first missing font.
    const auto check = [&](const std::string& font, const auto& assign) {
        if (!lastInstalled.empty() && font == lastInstalled) return;
        if (installed.count(vb::LCase(font)) != 0) {
            lastInstalled = font;
            return;
        }
        if (ask) {
            std::string chosen = font;
            if (CheckFontAvailable(chosen, -1)) return;
            replacement = chosen;
            ask = false;
        }
        assign(replacement);
    };
    // Runs one step; an undimensioned table (error 9) is passed over after
    // the font list is made sure of, any other failure ends the check. (Every
    // item of the tables is a step: the step is called directly, with no
    // function object made for it.)
    const auto step = [&](const auto& body) {
        try {
            body();
            return true;
        } catch (const VbError& e) {
            if (e.Number() != 9) return false;
            if (!ScreenFontNames.IsCreated()) {
                LoadSystemFontList();
                installed = LowerCaseFontNames();
                lastInstalled.clear();
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    // Each item of a table in turn, resuming after a failing item.
    const auto eachItem = [&](auto& table, const auto& visit) {
        int32_t upper = 0;
        if (!step([&] { upper = table.UBound(); })) return false;
        for (int32_t i = 1; i <= upper; ++i)
            if (!step([&] { visit(table(i)); })) return false;
        return true;
    };

    const bool complete =
        eachItem(LineItems,
                 [&](LineItem& l) {
                     if (l.LabelText.empty()) return;
                     check(l.FontStyle.TrimmedRight(),
                           [&](const std::string& f) { l.FontStyle = f; });
                 }) &&
        eachItem(TextItems,
                 [&](TextItem& t) {
                     check(t.FontStyle, [&](const std::string& f) { t.FontStyle = f; });
                 }) &&
        eachItem(Rulers,
                 [&](Ruler& r) {
                     check(r.FontStyle, [&](const std::string& f) { r.FontStyle = f; });
                 }) &&
        [&] {
            for (int16_t d = 1; d <= kDrawingCount; ++d) {
                const bool ok = step([&] {
                    TitleBlockFont& font = DrawingSheets(d).TBFontDrawingName;
                    check(font.Style, [&](const std::string& f) { font.Style = f; });
                });
                if (!ok) return false;
            }
            return true;
        }();
    if (!complete) return 0;
    for (std::string* font :
         {&FONTTEXT, &area_state::projectPreferences.FONTINST,
          &area_state::projectPreferences.FONTPIPE, &area_state::projectPreferences.FONTCIRCUIT,
          &area_state::projectPreferences.FONTLINE, &area_state::projectPreferences.FONTREPORT,
          &DefaultRulerFont})
        if (!step([&] { check(*font, [&](const std::string& f) { *font = f; }); })) return 0;
    return 0;
}
