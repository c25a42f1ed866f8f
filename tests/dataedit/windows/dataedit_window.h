/*
 * Sends made-up mouse events to the grid's viewport and reads the outcome back through the
 * window's model, so a test exercises the same event handling as a user's click. Open has to run
 * before the other helpers, because they dereference the window it creates. The helpers that send
 * input finish by processing events, so a test can check the result on its next line.
 */
#pragma once
// The data editor window over the small design, for its window tests: made, shown and driven
// through its controls; pictures of it go to build/test-images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <memory>

#include "cad/windows/cad_window_fixture.h"
#include "dataedit/dataedit_design.h"
#include "dataedit/session.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/dataedit/datagridmodel.h"
#include "ui/dataedit/frmDataEdit.h"

namespace dataedittest {

class DataEditWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The application object has to exist before a widget is constructed.
        cadwindowtest::TestApplication();
        SmallDesign();
    }
    frmDataEdit& Open() {
        // The callback reads typeToPick when it is called, so a test can set the type after Open.
        // A second Open destroys the earlier window, and references to it then dangle.
        window = std::make_unique<frmDataEdit>([this] { return typeToPick; });
        window->resize(1200, 640);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // A click on a tab as the user makes it.
    void ChooseTab(int index) {
        // Emitting the signal runs its connected slots but does not itself move the tab bar's
        // current index.
        Q_EMIT window->TabStrip1->tabBarClicked(index);
        QApplication::processEvents();
    }
    // A left click on a cell of the grid.
    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTableView& grid = *window->DataGrid;
        // visualRect is in viewport coordinates, so a cell scrolled out of view would put the
        // click outside the viewport.
        grid.scrollTo(grid.model()->index(row, column));
        const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
        const QPointF global(grid.viewport()->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                          Qt::LeftButton, keys);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                            Qt::NoButton, keys);
        QApplication::sendEvent(grid.viewport(), &release);
        QApplication::processEvents();
    }
    // A drag from one cell to another with the left button: the block between them selected.
    void DragCells(int row, int column, int rowSel, int columnSel) {
        // Nothing scrolls here, so both cells must already be in view.
        QTableView& grid = *window->DataGrid;
        const QPoint from = grid.visualRect(grid.model()->index(row, column)).center();
        const QPoint to = grid.visualRect(grid.model()->index(rowSel, columnSel)).center();
        QWidget* viewport = grid.viewport();
        const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                     Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move has no button of its own; the held left button is what makes it a drag.
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    std::string Text(int row, int column) const {
        // An invalid index reads as an empty string, just like an empty cell.
        return window->Model().index(row, column).data().toString().toStdString();
    }
    void Picture(const std::string& name) { SaveTestImage(window->grab().toImage(), name); }

    std::unique_ptr<frmDataEdit> window;
    int32_t typeToPick = 0;
};

}  // namespace dataedittest
