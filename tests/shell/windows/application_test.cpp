// The program's application object: an error a window's event handler lets escape is told in a
// message, and the program goes on; every window is set in the program's window font.
#include "ui/common/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <new>
#include <string>

#include "base/vberror.h"
#include "platform/ui/messagetext.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"

namespace {

// A click on a button whose handler raises an error it does not trap (a run-time error of the
// core, memory run out, an error of no known kind) shows one message that says what happened
// and what to do, and the program goes on: the same button's next click is handled as before.
TEST(DarvelloApplicationTest, AnErrorAnEventHandlerLetsEscapeIsToldAndTheProgramGoesOn) {
    EnsureApplication();
    ASSERT_NE(dynamic_cast<DarvelloApplication*>(QApplication::instance()), nullptr)
        << "the tests run under the program's own application object";
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string says;
    };
    const Case cases[] = {
        {"a run-time error", [] { throw VbError(9, "Subscript out of range"); },
         RuntimeErrorSentence("Subscript out of range")},
        {"memory run out", [] { throw std::bad_alloc(); }, RuntimeErrorSentence("Out of memory")},
        {"an error of no known kind", [] { throw 42; },
         "The step stopped on an error of an unknown kind."},
    };
    QPushButton button(QStringLiteral("Raise"));
    std::function<void()> raise;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (raise) raise();
    });
    button.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.says.empty());
        raise = c.raise;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        const int before = clicks;
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(clicks, before + 1);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, c.says);
    }
    raise = nullptr;
    ScriptedUi quiet;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 4) << "the button still answers";
    EXPECT_TRUE(quiet.Prompts().empty()) << quiet.PromptLog();
}

// From the moment the application object is made, a window's texts are set in Liberation Sans
// at 8 points, the font the windows' controls are sized for, and so is a control that asks for
// the Windows dialog font by name: not in the desktop's or the toolkit's own font.
TEST(DarvelloApplicationTest, EveryWindowIsSetInTheProgramsWindowFont) {
    EnsureApplication();
    QLabel plain(QStringLiteral("Channel"));
    QLabel dialogFont(QStringLiteral("Channel"));
    dialogFont.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    for (const QLabel* label : {&plain, &dialogFont}) {
        const QFontInfo shown(label->font());
        EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(shown.pointSize(), 8);
    }
}

}  // namespace
