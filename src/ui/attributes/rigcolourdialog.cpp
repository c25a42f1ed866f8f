/*
 * Lets the user pick a colour, through an installed chooser if there is one and otherwise through
 * Qt's dialog, and shows colours on swatches. Both paths leave the caller's value alone unless a
 * colour was taken.
 */
#include "ui/attributes/rigcolourdialog.h"

#include <QColor>
#include <QColorDialog>
#include <QWidget>
#include <utility>

#include "ui/qt/colours.h"

namespace {

std::function<bool(uint32_t&)>& Chooser() {
    static std::function<bool(uint32_t&)> chooser;
    return chooser;
}

}  // namespace

bool ChooseSwatchColour(QWidget* parent, uint32_t& colour) {
    // An empty std::function tests false, so without a chooser the dialog below runs.
    if (Chooser()) return Chooser()(colour);
    QColorDialog dialog(BgrToQColor(colour), parent);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setWindowTitle(QStringLiteral("Color Selection"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor c = dialog.selectedColor();
    // Red 255, green 128, blue 0 packs to 255 + 128 * 256 = 33023.
    colour = static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
             static_cast<uint32_t>(c.blue()) << 16;
    return true;
}

std::function<bool(uint32_t&)> SetSwatchColourChooser(std::function<bool(uint32_t&)> chooser) {
    return std::exchange(Chooser(), std::move(chooser));
}

void PaintSwatch(QWidget* swatch, uint32_t colour) {
    if (swatch == nullptr) return;
    // Keeps the number itself readable from the widget, beside the style sheet made from it.
    swatch->setProperty("colour", static_cast<qulonglong>(colour));
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(BgrToQColor(colour).name()));
}
