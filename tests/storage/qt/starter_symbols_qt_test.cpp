// Every symbol of the shipped graphic symbol library drawn by the symbol
// renderer onto one contact sheet, build/test-images/starter_symbol_sheet.png,
// for a reviewer to look at: each symbol must draw whole, with its labels.
#include <gtest/gtest.h>

#include <string>

// clang-format off
// The program's headers before Qt's, whose "slots" keyword would clash with them.
#include "shell/programstate.h"
#include "model/symbols_definition.h"
#include "render/symbolpreview.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include "testing/qt_application.h"

#include "ui/qt/qimage_surface.h"
#include "testing/test_images.h"
// clang-format on

namespace {

constexpr int kCell = 190;
constexpr int kCaption = 28;
constexpr int kColumns = 10;

TEST(StarterSymbols, EverySymbolDrawsOnTheContactSheet) {
    EnsureApplication();
    ResetProgramState();
    ScriptedUi ui;  // any message fails the test
    const std::string library = DARVELLO_STARTER_DIR "/Library/mySystemSymbols.gph";
    ASSERT_EQ(OpenSymbolFile(0, 0, library), 0);
    const int count = SymbolLibrary.UBound() + 1;
    ASSERT_GT(count, 1);

    const int rows = (count + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCell, rows * (kCell + kCaption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont caption("DejaVu Sans");
    caption.setPixelSize(11);
    painter.setFont(caption);

    const AccessoryFlags accessories = AllAccessoryFlags(-1);
    for (int i = 0; i < count; ++i) {
        const SymbolDefinition& symbol = SymbolLibrary(i);
        SCOPED_TRACE(symbol.Name);
        QImageSurface cell(kCell, kCell);
        cell.Scale(0, 0, kCell, kCell);
        cell.SetBackColor(0xFFFFFF);
        cell.Cls();
        cell.SetForeColor(0);
        cell.SetFillColor(0);
        const bool failed = DrawGraphicSymbolPreview(cell, symbol, accessories, 0, true, 1, -1, 1);
        EXPECT_FALSE(failed) << "a step of the symbol failed";
        EXPECT_GT(CountInk(cell.Image()), 150) << "the symbol drew next to nothing";

        const int x = (i % kColumns) * kCell;
        const int y = (i / kColumns) * (kCell + kCaption);
        painter.drawImage(x, y, cell.Image());
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(x, y, kCell - 1, kCell + kCaption - 1);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 2, y + kCell, kCell - 4, kCaption),
                         Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(symbol.Name));
    }
    painter.end();
    SaveTestImage(sheet, "starter_symbol_sheet");
    ResetProgramState();
}

}  // namespace
