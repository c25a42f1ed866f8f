#pragma once
// What the settings windows share: controls placed in twips with their
// resource ids, colour swatches, in-cell editors laid over a grid cell, and
// the colour and font dialogs (which tests replace).
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

#include "model/sheets_drawing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Colour values keep red in the low byte.
QColor ColorOfValue(uint32_t value);
uint32_t ValueOfColor(const QColor& color);
// Fills a swatch (a label or frame) with the colour and keeps the value in
// its "color" property.
void ShowSwatch(QWidget* swatch, uint32_t value);
uint32_t SwatchValue(const QWidget* swatch);

// Controls with their object name, their caption's resource id ("tag", 0 for
// a fixed caption) and a place in twips.
QPushButton* SettingsButton(QWidget* parent, const char* name, int32_t id, int left, int top,
                            int width, int height, const QString& caption = {});
QLabel* SettingsLabel(QWidget* parent, const char* name, int32_t id, int left, int top, int width,
                      int height, const QString& caption = {});
QCheckBox* SettingsCheck(QWidget* parent, const char* name, int32_t id, int left, int top,
                         int width, int height, const QString& caption = {});
QLineEdit* SettingsText(QWidget* parent, const char* name, int left, int top, int width,
                        int height);

// Lays an editor exactly over a grid cell, shows it and gives it the focus.
void PlaceOverCell(QWidget* editor, QTableWidget* grid, int row, int col);

// Lets through a typed character: digits, "." (and "," when allowed) and
// Backspace; others are dropped with a beep. For a key filter's KeyPress.
bool AcceptNumberKey(const QString& text, int key, bool comma);

// The colour dialog: true with the chosen colour, false (colour unchanged)
// when cancelled. The font dialog: true with the chosen font (name, size,
// colour, bold, italic, underline). Tests install their own answers.
using ColorChooser = std::function<bool(uint32_t& color, const QString& title, QWidget* parent)>;
using FontChooser = std::function<bool(TitleBlockFont& font, QWidget* parent)>;
ColorChooser SetColorChooser(ColorChooser chooser);
FontChooser SetFontChooser(FontChooser chooser);
bool ChooseColor(uint32_t& color, const QString& title, QWidget* parent);
bool ChooseFont(TitleBlockFont& font, QWidget* parent);
