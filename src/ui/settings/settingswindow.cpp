/*
 * Shared helpers for the settings windows: they create named and placed controls, convert colours,
 * filter number keys and ask for a colour or font. Both choosers try a replaceable hook first and
 * open the Qt dialog only when none is set.
 */
#include "ui/settings/settingswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/fontfamilies.h"

namespace {

// A function-local static is built on first use, so the hook is ready even if it is set during
// start-up.
ColorChooser& ColorHook() {
    static ColorChooser hook;
    return hook;
}

FontChooser& FontHook() {
    static FontChooser hook;
    return hook;
}

// With a nonzero id the text comes from the resources and the id is kept in the tag property; with
// id 0 the caption is used and no tag is set.
template <class W>
W* Tagged(W* widget, const char* name, int32_t id, int left, int top, int width, int height,
          const QString& caption) {
    widget->setObjectName(QString::fromLatin1(name));
    if (id != 0) widget->setProperty("tag", id);
    widget->setText(id != 0 ? ResourceText(id) : caption);
    widget->setGeometry(Twips(left, top, width, height));
    return widget;
}

}  // namespace

QColor ColorOfValue(uint32_t value) {
    return BgrToQColor(value);
}

// Red sits in the low byte and alpha is dropped: red 255, green 128, blue 0 gives 255 + 128 * 256
// = 33023.
uint32_t ValueOfColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

// The property holds the value that SwatchValue reads back; the style sheet only paints it.
void ShowSwatch(QWidget* swatch, uint32_t value) {
    swatch->setProperty("color", QVariant::fromValue(static_cast<qulonglong>(value)));
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(ColorOfValue(value).name()));
}

// A swatch that ShowSwatch never touched has no property and yields 0.
uint32_t SwatchValue(const QWidget* swatch) {
    return static_cast<uint32_t>(swatch->property("color").toULongLong());
}

QPushButton* SettingsButton(QWidget* parent, const char* name, int32_t id, int left, int top,
                            int width, int height, const QString& caption) {
    auto* button = Tagged(new QPushButton(parent), name, id, left, top, width, height, caption);
    // In a dialog, an auto-default button takes over the Enter key when it gets focus. Turning
    // this off leaves Enter to the button marked with setDefault.
    button->setAutoDefault(false);
    return button;
}

QLabel* SettingsLabel(QWidget* parent, const char* name, int32_t id, int left, int top, int width,
                      int height, const QString& caption) {
    return Tagged(new QLabel(parent), name, id, left, top, width, height, caption);
}

QCheckBox* SettingsCheck(QWidget* parent, const char* name, int32_t id, int left, int top,
                         int width, int height, const QString& caption) {
    return Tagged(new QCheckBox(parent), name, id, left, top, width, height, caption);
}

QLineEdit* SettingsText(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(Twips(left, top, width, height));
    return box;
}

// visualRect is relative to the viewport, so the corner is mapped into the editor's parent. That
// parent must be an ancestor of the grid's viewport.
void PlaceOverCell(QWidget* editor, QTableWidget* grid, int row, int col) {
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    const QPoint origin = grid->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    editor->setGeometry(QRect(origin, cell.size()));
    editor->show();
    editor->raise();
    editor->setFocus();
}

bool AcceptNumberKey(const QString& text, int key, bool comma) {
    // Tested first, because Backspace can arrive as a one-character control text that the digit
    // test would refuse.
    if (key == Qt::Key_Backspace) return true;
    if (text.size() != 1) return true;  // navigation and editing keys
    const QChar c = text.at(0);
    if (c.isDigit() || c == QLatin1Char('.') || (comma && c == QLatin1Char(','))) return true;
    QApplication::beep();
    return false;
}

// Returns the previous hook through the swap, so a caller can put it back later.
ColorChooser SetColorChooser(ColorChooser chooser) {
    std::swap(ColorHook(), chooser);
    return chooser;
}

FontChooser SetFontChooser(FontChooser chooser) {
    std::swap(FontHook(), chooser);
    return chooser;
}

bool ChooseColor(uint32_t& color, const QString& title, QWidget* parent) {
    if (ColorHook()) return ColorHook()(color, title, parent);
    const QColor chosen = QColorDialog::getColor(ColorOfValue(color), parent, title);
    // A cancelled dialog returns an invalid colour; color then keeps its value.
    if (!chosen.isValid()) return false;
    color = ValueOfColor(chosen);
    return true;
}

// font is written only after the user confirms. The dialog path does not touch ForeColor, so the
// group keeps its colour.
bool ChooseFont(TitleBlockFont& font, QWidget* parent) {
    if (FontHook()) return FontHook()(font, parent);
    QFont start = DesignFont(font.Style);
    // Qt accepts only point sizes above 0, so an empty size box, read as 0, leaves the size of
    // DesignFont.
    if (font.Size > 0) start.setPointSizeF(font.Size);
    start.setBold(font.Bold != 0);
    start.setItalic(font.Italic != 0);
    start.setUnderline(font.Underline != 0);
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, start, parent, QString(), QFontDialog::ScalableFonts);
    if (!ok) return false;
    font.Style = chosen.family().toStdString();
    font.Size = static_cast<float>(chosen.pointSizeF());
    font.Bold = chosen.bold() ? 1 : 0;
    font.Italic = chosen.italic() ? 1 : 0;
    font.Underline = chosen.underline() ? 1 : 0;
    return true;
}
