// The Qt user interface, run offscreen: the message box it builds for each
// style, answers read back from real clicks, the input box, the file dialogs,
// DoEvents and the busy pointer.
#include "ui/qt/ui_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "testing/test_images.h"
#include "ui/common/application.h"

namespace {

// One QApplication for the whole test program, made before the first test and
// deleted after the last, while Qt's own globals still exist.
class QtApplicationEnvironment : public testing::Environment {
  public:
    // An application that already exists is left alone; app_ then stays empty and TearDown has
    // nothing to delete.
    void SetUp() override {
        if (!QCoreApplication::instance())
            app_ = std::make_unique<DarvelloApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    // Qt needs argc and argv to stay valid as long as the application object lives, so they are
    // members. They are declared before app_ and so are destroyed after it.
    int argc_ = 1;
    // The name takes 16 characters and the ending null one more. It is an array and not a literal
    // because argv must point to writable characters.
    char name_[17] = "test_platform_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<DarvelloApplication> app_;
};
// Registered while globals are initialised, so it is in place before the tests run. GoogleTest
// takes ownership of the environment and deletes it; the pointer is kept only to have something to
// initialise.
[[maybe_unused]] testing::Environment* const kQtApplication =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// Needs a QApplication to exist: the cast gives null otherwise, and the result is dereferenced
// unchecked. Call it from tests, not from the initialisers of globals.
QApplication& App() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Runs action on the modal dialog of type T as soon as it is shown.
template <typename T>
void WhenModalShown(std::function<void(T&)> action) {
    // A modal call blocks its caller, so the action has to come from a timer that the dialog's own
    // event loop serves. Call this before opening the dialog. The timer goes on polling until a T
    // is the active modal widget, so each call should be followed by one such dialog.
    auto* timer = new QTimer(&App());
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the action runs: an action that processes events could otherwise be
            // started again on the same dialog. deleteLater is used because this code runs inside
            // the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(*dialog);
        }
    });
    timer->start(5);
}

class QtUi : public testing::Test {
  protected:
    void SetUp() override { App(); }
    QtUserInterface ui;
};

// One style and what it should give: the buttons, the icon, the default button, and the answer
// that pressing this default returns.
struct BoxCase {
    int32_t buttons;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    VbMsgBoxResult defaultResult;
};

TEST_F(QtUi, MessageBoxHasTheButtonsIconAndDefaultOfItsStyle) {
    // Each style is a sum of a button set, an icon and a default position. In the fourth row
    // vbDefaultButton3 picks the third of Yes, No and Cancel, so Cancel. Rows without a position
    // expect the first button: Retry for vbRetryCancel.
    const BoxCase cases[] = {
        {vbOKOnly, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, vbOK},
        {vbOKCancel + vbQuestion + vbDefaultButton2, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Question, QMessageBox::Cancel, vbCancel},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton2,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Critical,
         QMessageBox::Retry, vbRetry},
        {vbYesNoCancel + vbExclamation + vbDefaultButton3,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Cancel, vbCancel},
        {vbYesNo + vbInformation + vbDefaultButton2, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Information, QMessageBox::No, vbNo},
        {vbRetryCancel, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoIcon,
         QMessageBox::Retry, vbRetry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("buttons " + std::to_string(c.buttons));
        auto box = CreateQtMessageBox({"Are you sure?", c.buttons, "Darvello"});
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        EXPECT_EQ(box->icon(), c.icon);
        // An ASSERT, because the click further down dereferences this pointer.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
        EXPECT_EQ(box->windowTitle(), "Darvello");
        EXPECT_EQ(box->text(), "Are you sure?");

        // Pressing the default button answers the matching result.
        WhenModalShown<QMessageBox>([](QMessageBox& shown) { shown.defaultButton()->click(); });
        // Blocks until the timer set just before clicks the default button; the answer is then
        // read from the closed box together with its style.
        box->exec();
        EXPECT_EQ(QtMessageBoxAnswer(*box, c.buttons), c.defaultResult);
    }
}

// A message of a damaged file may quote one of its values whole or list thousands of lines: its
// box still fits on the screen, with the start of the message, and Show Details opens at once on
// more of it (each line cut short: a long line without spaces takes seconds to lay out); the box
// answers as any other. A message that fits the screen shows as it is, without details, however
// long its lines.
TEST_F(QtUi, AMessageLongerThanTheScreenShowsItsStartAndMoreOfItInTheDetails) {
    std::string manyLines = "The file is damaged:";
    for (int k = 1; k <= 3000; ++k) manyLines += "\n- record " + std::to_string(k) + " was cut.";
    const std::string value =
        "Some values were left out:\nline 3, Item_Qty: " + std::string(200000, '9') +
        " is outside the range.";
    // Some 430 characters in one line, as the settings file's message when it is too large: the
    // box wraps them in a few lines that fit any screen.
    const std::string sentence =
        "The settings file \"/home/someone/.config/Darvello10/Darvello10.ini\" is larger than a "
        "settings file can be (1 MB or 65,536 lines), so it was not read: the program starts "
        "with its standard settings and leaves the file as it is, so changes to the settings are "
        "not kept. Move the file away or delete it, and the next start writes a new one. The "
        "file's folder is kept as it is, with every other file in it.";
    // The first two cases expect the message unchanged. The other two go over the limit in
    // different ways: one by a single huge line, one by the number of its lines.
    const struct {
        const char* name;
        std::string text;
        std::string starts;   // of the text shown; empty: the whole message shows
        std::string details;  // the start of the details; the whole of them when it ends in '.'
    } cases[] = {
        {"usual", "The file could not be read.\nIt was not changed.", "", ""},
        {"a long sentence", sentence, "", ""},
        {"value", value, "Some values were left out:\nline 3, Item_Qty: 999",
         "Some values were left out:\nline 3, Item_Qty: " + std::string(982, '9') + "\u2026"},
        {"lines", manyLines, "The file is damaged:\n- record 1 was cut.\n", manyLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        auto box = CreateQtMessageBox({c.text, vbOKOnly | vbExclamation, "Damaged File"});
        // Lets show() lay the box out and give it its real size without putting a window on the
        // screen. Events are processed next so that the size is settled before it is measured.
        box->setAttribute(Qt::WA_DontShowOnScreen);
        box->show();
        QApplication::processEvents();
        EXPECT_LE(box->height(), 1080);
        EXPECT_LE(box->width(), 1920);
        if (c.starts.empty()) {
            EXPECT_EQ(box->text().toStdString(), c.text);
            EXPECT_TRUE(box->detailedText().isEmpty());
        } else {
            // Searching backwards from position 0 can match only at position 0, so this tests for
            // a prefix.
            EXPECT_EQ(box->text().toStdString().rfind(c.starts, 0), 0u);
            EXPECT_TRUE(box->text().endsWith("choose Show Details to read more of it."));
            EXPECT_EQ(box->detailedText().toStdString(), c.details);
            QAbstractButton* details = nullptr;
            // QMessageBox adds this button itself when there is a detailed text, and it is not one
            // of the standard buttons, so it is found by its label.
            for (QAbstractButton* b : box->buttons())
                if (b->text().startsWith("Show Details")) details = b;
            ASSERT_NE(details, nullptr);
            details->click();
            // Opening the details makes the box grow, so the height is checked again once the new
            // layout is done.
            QApplication::processEvents();
            EXPECT_LE(box->height(), 1080);
            SaveTestImage(box->grab().toImage(),
                          std::string("message_box_longer_than_the_screen_") + c.name);
        }
        // The time covers building the box, laying it out, opening the details and grabbing the
        // image, so a slow layout in any of these steps fails the case.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        // The box was shown without blocking so far. It is closed and then run modally, to check
        // that it still answers after its details were opened.
        box->close();
        WhenModalShown<QMessageBox>([](QMessageBox& shown) { shown.defaultButton()->click(); });
        box->exec();
        EXPECT_EQ(QtMessageBoxAnswer(*box, vbOKOnly | vbExclamation), vbOK);
    }
}

TEST_F(QtUi, ShowMessageBoxAnswersTheClickedButton) {
    WhenModalShown<QMessageBox>([](QMessageBox& shown) {
        EXPECT_EQ(shown.windowTitle(), "Delete All");
        // The program's line break (LF CR) shows as one line break; text stays plain.
        EXPECT_EQ(shown.text(), "Delete <all> items?\nThis cannot be undone.");
        EXPECT_EQ(shown.textFormat(), Qt::PlainText);
        // Yes is not the default here, as vbDefaultButton2 makes that No. The answer vbYes
        // therefore has to come from the click.
        shown.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ui.ShowMessageBox({"Delete <all> items?\n\rThis cannot be undone.",
                                 vbYesNo + vbCritical + vbDefaultButton2, "Delete All"}),
              vbYes);
}

TEST_F(QtUi, EscapeAndTheCloseButtonAnswerCancelNoOrOk) {
    auto pressEscape = [](QMessageBox& shown) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack, and the box needs no keyboard focus to get it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&shown, &esc);
    };
    auto closeIt = [](QMessageBox& shown) { shown.close(); };
    // The expected answer is Cancel where the box has that button, otherwise No, otherwise OK.
    // vbYesNo has no Cancel, so both Esc and closing give vbNo.
    const struct {
        const char* how;
        int32_t buttons;
        VbMsgBoxResult answer;
    } cases[] = {
        {"Esc", vbYesNoCancel, vbCancel},
        {"close", vbYesNoCancel + vbDefaultButton1, vbCancel},
        {"Esc", vbOKOnly + vbInformation, vbOK},
        {"Esc", vbYesNo + vbQuestion, vbNo},
        {"close", vbYesNo + vbCritical, vbNo},
        {"Esc", vbRetryCancel, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " on buttons " + std::to_string(c.buttons));
        // The two lambdas have different types, so both are wrapped in the same std::function type
        // for the conditional to compile.
        WhenModalShown<QMessageBox>(std::string(c.how) == "Esc"
                                        ? std::function<void(QMessageBox&)>(pressEscape)
                                        : std::function<void(QMessageBox&)>(closeIt));
        EXPECT_EQ(ui.ShowMessageBox({"Go on?", c.buttons, "Darvello"}), c.answer);
    }

    // Abort/Retry/Ignore has no answer for them: the box stays until a button is pressed.
    WhenModalShown<QMessageBox>([pressEscape](QMessageBox& shown) {
        pressEscape(shown);
        shown.close();
        // EXPECT and not ASSERT: a failed ASSERT would return before the click below, and the box
        // would go on waiting for a button.
        EXPECT_TRUE(shown.isVisible());
        shown.button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(ui.ShowMessageBox({"Disk not ready.", vbAbortRetryIgnore, "Darvello"}), vbRetry);
}

TEST_F(QtUi, AQuestionShowsTheQuestionMarkNotTheStopSign) {
    // Only vbCritical on a box with Yes and No turns into the question mark. vbExclamation keeps
    // its warning sign on such a box, and vbCritical keeps the stop sign on the other button sets.
    const struct {
        int32_t buttons;
        QMessageBox::Icon icon;
    } cases[] = {
        {vbYesNo + vbCritical, QMessageBox::Question},
        {vbYesNoCancel + vbCritical, QMessageBox::Question},
        {vbYesNo + vbExclamation, QMessageBox::Warning},
        {vbOKOnly + vbCritical, QMessageBox::Critical},
        {vbAbortRetryIgnore + vbCritical, QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("buttons " + std::to_string(c.buttons));
        EXPECT_EQ(CreateQtMessageBox({"?", c.buttons, "Darvello"})->icon(), c.icon);
    }
}

TEST(QtPromptText, ProgramLineBreaksBecomeSingleLineFeeds) {
    EXPECT_EQ(QtPromptText("a\n\rb\r\nc\rd\ne"), "a\nb\nc\nd\ne");
    // Pairs have to be matched from left to right: LF CR, LF CR makes two breaks. Replacing CR LF
    // first would take the middle two characters as a pair and leave three breaks.
    EXPECT_EQ(QtPromptText("a\n\r\n\rb"), "a\n\nb");
    // The literal is split because a hex escape takes in all hex digits that follow: the "a" of
    // "ais" would become part of \xa7.
    EXPECT_EQ(QtPromptText("Fran\xc3\xa7"
                           "ais"),
              QString::fromUtf8("Français"));
}

TEST_F(QtUi, InputBoxReturnsTheTextOrCancel) {
    WhenModalShown<QInputDialog>([](QInputDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Assign Channel Number");
        EXPECT_EQ(shown.labelText(), "Enter number to start Channel numbering from:");
        EXPECT_EQ(shown.textValue(), "1");
        // A non-ASCII letter checks the way back as well: the answer must hold it as UTF-8, where
        // ü is the two bytes C3 BC.
        shown.setTextValue(QString::fromUtf8("12 Bühne"));
        shown.accept();
    });
    InputBoxAnswer answer = ui.ShowInputBox(
        {"Enter number to start Channel numbering from:", "Assign Channel Number", "1"});
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.text, "12 B\xc3\xbchne");

    // The box starts with "x", yet cancelling must give an empty text. The cancelled flag is what
    // tells this from an empty text that was accepted.
    WhenModalShown<QInputDialog>([](QInputDialog& shown) { shown.reject(); });
    answer = ui.ShowInputBox({"Enter Text to add.", "Add Text item", "x"});
    EXPECT_TRUE(answer.cancelled);
    EXPECT_EQ(answer.text, "");
}

TEST(QtFileDialogFilters, PairsBecomeQtNameFilters) {
    // The input alternates descriptions and patterns, separated by "|". Patterns are added in
    // brackets unless the description already ends with them, ";" becomes a space, and "*.*"
    // becomes "*". A description without a pattern gives no filter.
    const struct {
        const char* vb;
        QStringList qt;
    } cases[] = {
        {"Design files (*.ovd)|*.ovd|All files (*.*)|*.*",
         {"Design files (*.ovd)", "All files (*)"}},
        {"Lighting Plot|*.ovd", {"Lighting Plot (*.ovd)"}},
        // A description whose brackets are not its patterns keeps them.
        {"Darvello (version 9 8 7 & 6)|*.ovd|Darvello Backup|*.ovB",
         {"Darvello (version 9 8 7 & 6) (*.ovd)", "Darvello Backup (*.ovB)"}},
        {"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg", {"Pictures (*.bmp *.jpg)"}},
        {"", {}},
        {"Lone description", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vb);
        EXPECT_EQ(QtFileDialogFilters(c.vb), c.qt);
    }
}

FileDialogOptions SaveOptions(const QString& folder) {
    FileDialogOptions o;
    o.title = "Save Lighting Plot File";
    o.filter = "Design files (*.ovd)|*.ovd|All files (*.*)|*.*";
    // Counts from 1, so 2 means "All files".
    o.filterIndex = 2;
    o.initialFolder = folder.toStdString();
    o.fileName = "*.ovd";
    o.defaultExt = "ovd";
    o.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    return o;
}

TEST_F(QtUi, FileDialogIsSetUpFromTheOptions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFileDialog save;
    ConfigureQtFileDialog(save, PromptKind::SaveFile, SaveOptions(dir.path()));
    EXPECT_EQ(save.windowTitle(), "Save Lighting Plot File");
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.nameFilters(), QStringList({"Design files (*.ovd)", "All files (*)"}));
    EXPECT_EQ(save.selectedNameFilter(), "All files (*)");
    // Both sides go through absolutePath so that they are compared in the same form.
    EXPECT_EQ(save.directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(save.defaultSuffix(), "ovd");
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));

    FileDialogOptions noPrompt = SaveOptions(dir.path());
    noPrompt.flags = 0;
    noPrompt.filterIndex = 9;  // out of range: the first filter
    QFileDialog save2;
    ConfigureQtFileDialog(save2, PromptKind::SaveFile, noPrompt);
    // The option is the reverse of the flag: without cdlOFNOverwritePrompt the dialog must not ask
    // before overwriting.
    EXPECT_TRUE(save2.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save2.selectedNameFilter(), "Design files (*.ovd)");

    FileDialogOptions openOptions = SaveOptions(dir.path());
    openOptions.flags = cdlOFNFileMustExist;
    QFileDialog open;
    ConfigureQtFileDialog(open, PromptKind::OpenFile, openOptions);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);

    QFileDialog folder;
    ConfigureQtFileDialog(folder, PromptKind::Folder, SaveOptions(dir.path()));
    EXPECT_EQ(folder.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(folder.testOption(QFileDialog::ShowDirsOnly));
}

TEST_F(QtUi, ShowFileDialogReturnsTheChosenPathAndFilterOrNothingOnCancel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("plot.ovd");

    WhenModalShown<QFileDialog>([&](QFileDialog& shown) {
        // The options start on filter 2, so the answer 1 below shows that the index is read back
        // from the dialog and not copied from the options.
        shown.selectNameFilter("Design files (*.ovd)");
        shown.selectFile(target);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call is
        // virtual, so QFileDialog's own version still runs.
        static_cast<QDialog&>(shown).accept();
    });
    FileDialogAnswer answer = ui.ShowFileDialog(PromptKind::SaveFile, SaveOptions(dir.path()));
    EXPECT_EQ(answer.path, target.toStdString());
    EXPECT_EQ(answer.filterIndex, 1);

    WhenModalShown<QFileDialog>([](QFileDialog& shown) { shown.reject(); });
    answer = ui.ShowFileDialog(PromptKind::OpenFile, SaveOptions(dir.path()));
    EXPECT_EQ(answer.path, "");

    // Through the program's call: the options take the choice.
    ScopedUserInterface scope(ui);
    WhenModalShown<QFileDialog>([&](QFileDialog& shown) {
        shown.selectFile(dir.path());
        static_cast<QDialog&>(shown).accept();
    });
    // This free function is given no interface; it reaches ui through the scope object above,
    // which has to be alive during the call.
    EXPECT_EQ(ShowFolderDialog("Choose folder", dir.path().toStdString()),
              dir.path().toStdString());
}

TEST_F(QtUi, DoEventsRunsPendingEvents) {
    ScopedUserInterface scope(ui);
    bool ran = false;
    // A queued call is posted as an event even within the same thread, so ran stays false until
    // events are processed. Capturing it by reference works because DoEvents runs the call before
    // the test returns.
    QMetaObject::invokeMethod(
        &App(), [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(ran);
    DoEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtUi, BusyPointerIsTheWaitCursorAndIsRestored) {
    ScopedUserInterface scope(ui);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyPointer busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        BusyPointer nested;
        // Qt keeps override cursors on a stack, so each one set needs its own restore. This
        // request has no matching SetBusyPointer(false), and the end of the two guards must still
        // leave no override cursor behind.
        SetBusyPointer(true);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
