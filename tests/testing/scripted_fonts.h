#pragma once
// Font services a test installs for its life: the installed screen fonts it names, and a font
// dialog that answers with `answer` (nullopt: Cancel) and records how it was primed.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/fonts_check.h"

class ScriptedFonts : public FontServices {
  public:
    // `names` holds at least one font; an index past the last gives the last.
    explicit ScriptedFonts(std::vector<std::string> names)
        : names_(std::move(names)), previous_(SetFontServices(this)) {}
    ~ScriptedFonts() override { Uninstall(); }
    ScriptedFonts(const ScriptedFonts&) = delete;
    ScriptedFonts& operator=(const ScriptedFonts&) = delete;

    int32_t FontCount() const override { return static_cast<int32_t>(names_.size()); }
    std::string Fonts(int32_t index) const override {
        return index >= 0 && index < FontCount() ? names_[static_cast<size_t>(index)]
                                                 : names_.back();
    }
    std::string ChooseFontName(int32_t) override { return {}; }
    bool ChooseTextStyle(TextStyleChoice& style, float minSize, float maxSize) override {
        primed = style;
        range = {minSize, maxSize};
        if (!answer) return false;
        style = *answer;
        return true;
    }
    // Puts back the services installed before (once).
    void Uninstall() {
        if (installed_) SetFontServices(previous_);
        installed_ = false;
    }

    std::optional<TextStyleChoice> answer;
    TextStyleChoice primed;
    std::pair<float, float> range;

  private:
    std::vector<std::string> names_;
    FontServices* previous_;
    bool installed_ = true;
};
