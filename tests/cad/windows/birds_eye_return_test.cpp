// The Bird's Eye View shows the sheet whenever the drawing window is shown again: through the
// tool bar's Drawing button from another window, and on a switch back from another window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace birdseyetest {

// Pixels of the overview in another colour than its top-left corner's (the background).
int Drawn(const QImage& picture) {
    const QRgb back = picture.pixel(picture.width() - 3, picture.height() - 3);
    int n = 0;
    for (int y = 2; y < picture.height() - 2; ++y)
        for (int x = 2; x < picture.width() - 2; ++x) n += picture.pixel(x, y) != back;
    return n;
}

class BirdsEyeReturn : public cadwindowtest::CadWindowTest {};

TEST_F(BirdsEyeReturn, TheOverviewShowsTheSheetWheneverTheDrawingWindowIsShownAgain) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(cad->BirdsEye->isVisible());
    const QImage first = cad->BirdsEye->grab().toImage();
    const int sheet = Drawn(first);
    ASSERT_GT(sheet, first.width() * first.height() / 100) << "the overview shows the sheet";

    const struct {
        const char* route;
        const char* other;     // the window the user goes to
        const char* openedBy;  // its item of the drawing window's menus, or "" for a button
        bool drawingButton;    // back through the tool bar's Drawing button, else a switch back
    } routes[] = {
        {"cue editor, then the Drawing button", "frmCueEditor", "", true},
        {"Current Project page, then back", "frmProjectPage", "mnuToolsProjectPage", false},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        if (r.openedBy[0] == '\0')
            frame->tbToolBar->Button(QStringLiteral("CueEditor"))->trigger();
        else
            cad->Item(r.openedBy)->trigger();
        QApplication::processEvents();
        QWidget* other = frame->FindChildWindow(QString::fromLatin1(r.other));
        ASSERT_NE(other, nullptr);
        ASSERT_EQ(frame->ActiveChildWindow(), other);
        if (r.drawingButton) {
            QAction* drawing = frame->tbToolBar->Button(QStringLiteral("Drawing"));
            ASSERT_TRUE(drawing->isVisible() && drawing->isEnabled());
            drawing->trigger();
        } else {
            frame->mdiArea->setActiveSubWindow(sub);  // a click on the drawing window
        }
        QApplication::processEvents();
        ASSERT_EQ(frame->ActiveChildWindow(), cad);
        ASSERT_TRUE(cad->BirdsEye->isVisible());
        const QImage shown = cad->BirdsEye->grab().toImage();
        SaveTestImage(shown, std::string("birds_eye_after_") + r.other +
                                 (r.drawingButton ? "_drawing_button" : "_switch_back"));
        EXPECT_GT(Drawn(shown), sheet / 2) << "the overview is blank: " << Drawn(shown)
                                           << " pixels drawn, " << sheet << " at the start";
    }
}

}  // namespace birdseyetest
