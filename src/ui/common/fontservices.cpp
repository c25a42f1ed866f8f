/*
 * Answers font queries from the installed family list and runs Qt's own font dialog, not the
 * platform's, for both kinds of choice. Both dialogs are owned by the main frame window, and each
 * call builds a new one, so no choice is remembered here between calls.
 */
#include "ui/common/fontservices.h"

#include <QFontDialog>
#include <algorithm>

#include "base/vberror.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/fontfamilies.h"

namespace {
// The common dialog's "scalable fonts only" flag.
constexpr int32_t kScalableOnly = 0x20000;
}  // namespace

int32_t QtFontServices::FontCount() const {
    return static_cast<int32_t>(InstalledFontFamilies().size());
}

std::string QtFontServices::Fonts(int32_t index) const {
    const QStringList& families = InstalledFontFamilies();
    // Valid indexes run from 0 to FontCount() - 1.
    if (index < 0 || index >= families.size()) throw VbError::SubscriptOutOfRange();
    return families.at(index).toStdString();
}

std::string QtFontServices::ChooseFontName(int32_t flags) {
    QFontDialog dialog(MainFrameWindow());
    dialog.setObjectName(QStringLiteral("dlgCommonDialogFont"));
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
    if (flags & kScalableOnly) options |= QFontDialog::ScalableFonts;
    dialog.setOptions(options);
    // Cancel gives an empty name, which the caller has to tell from a choice.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFont().family().toStdString();
}

bool QtFontServices::ChooseTextStyle(TextStyleChoice& style, float minSize, float maxSize) {
    QFontDialog dialog(MainFrameWindow());
    dialog.setObjectName(QStringLiteral("dlgCommonDialogFont"));
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    QFont start = DesignFont(style.name);
    // std::clamp needs minSize to be no larger than maxSize. With a range of 6 to 72, a size of
    // 200 opens the dialog at 72.
    start.setPointSizeF(std::clamp(static_cast<double>(style.size), static_cast<double>(minSize),
                                   static_cast<double>(maxSize)));
    start.setBold(style.bold);
    start.setItalic(style.italic);
    start.setUnderline(style.underline);
    dialog.setCurrentFont(start);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The style is written only from here on, so Cancel leaves it as it came. The size is clamped
    // again because the dialog does not know the range.
    const QFont chosen = dialog.selectedFont();
    style.name = chosen.family().toStdString();
    style.size = static_cast<float>(std::clamp(chosen.pointSizeF(), static_cast<double>(minSize),
                                               static_cast<double>(maxSize)));
    style.bold = chosen.bold();
    style.italic = chosen.italic();
    style.underline = chosen.underline();
    return true;
}
