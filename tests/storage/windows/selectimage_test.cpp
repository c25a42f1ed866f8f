// The image picker driven through its folder and file lists and its buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "shell/programstate.h"
#include "storage/imagepicker.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/storage/frmSelectImage.h"

namespace fs = std::filesystem;

namespace {

// Drives the picker as a user would, by emitting the signals of its lists and clicking its
// buttons, against a small folder tree built anew for each test. The picker hands its choice back
// through the globals SelectedImagePath and SelectedImageName, so the tests check these as well as
// the dialog's result. Where a step raises a message box, a ScriptedUi must already exist with its
// answers queued, because the prompt comes up inside the emitted signal or click.
class SelectImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        // The process id keeps test processes running at the same time out of each other's
        // folders; the removal that follows clears leftovers of an earlier run that had the same
        // id.
        root = fs::temp_directory_path() / ("selectimage_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Pictures" / "Gobos");
        QImage stage(160, 90, QImage::Format_RGB32);
        stage.fill(QColor(20, 20, 40));
        QPainter p(&stage);
        p.setBrush(QColor(250, 210, 90));
        p.drawEllipse(QPointF(80, 60), 40, 18);
        p.end();
        ASSERT_TRUE(stage.save(QString::fromStdString((root / "Pictures" / "stage.png").string())));
        // Named like a picture but holding plain text, so it gets into the file list and fails
        // only when loaded; notes.txt must be left out of the list.
        std::ofstream(root / "Pictures" / "broken.jpg") << "not a picture";
        std::ofstream(root / "Pictures" / "notes.txt") << "text";
        // Known starting values, which ExpectKept compares to show that nothing was chosen.
        SelectedImagePath = "/kept/plan.bmp";
        SelectedImageName = "plan.bmp";
    }
    void TearDown() override { fs::remove_all(root); }

    // Returns the first row whose text matches once outer spaces are trimmed, or null when there
    // is none.
    static QListWidgetItem* Item(QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == text) return list->item(i);
        return nullptr;
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    static void OpenFolder(frmSelectImage& w, const QString& name) {
        QListWidgetItem* item = Item(w.Dir1, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        Q_EMIT w.Dir1->itemActivated(item);
    }
    static void ClickFile(frmSelectImage& w, const QString& name) {
        QListWidgetItem* item = Item(w.File1, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Emitting itemClicked does not move the selection by itself, so the row is made current
        // first, as a real click would do.
        w.File1->setCurrentItem(item);
        Q_EMIT w.File1->itemClicked(item);
    }
    void ExpectKept() const {
        EXPECT_EQ(SelectedImagePath, "/kept/plan.bmp");
        EXPECT_EQ(SelectedImageName, "plan.bmp");
    }
    fs::path root;
};

TEST_F(SelectImageTest, BrowseAPreviewAndChooseIt) {
    frmSelectImage picker;
    picker.show();
    EXPECT_EQ(picker.windowTitle(), "Select File");
    EXPECT_EQ(picker.com1[0]->text(), "&OK");
    EXPECT_EQ(picker.com1[1]->text(), "&Cancel");
    EXPECT_EQ(picker.Label1[0]->text(), "Folder");
    EXPECT_EQ(picker.Label1[1]->text(), "Drive");
    EXPECT_EQ(picker.Label1[2]->text(), "File Name:");
    ASSERT_TRUE(picker.SetPath(root.string()));
    EXPECT_EQ(picker.Drive1->currentText(), "/");
    OpenFolder(picker, "Pictures");
    EXPECT_EQ(picker.Path(), (root / "Pictures").string());
    // Stops the test on a wrong count, since item(0) and item(1) below would be null in a shorter
    // list.
    ASSERT_EQ(picker.File1->count(), 2) << "pictures only";
    EXPECT_EQ(picker.File1->item(0)->text(), "broken.jpg");
    EXPECT_EQ(picker.File1->item(1)->text(), "stage.png");
    EXPECT_NE(Item(picker.Dir1, "Gobos"), nullptr);

    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ClickFile(picker, "broken.jpg");
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Invalid picture" + NewLineText + "Press OK to Continue");
    }
    EXPECT_TRUE(picker.Image1->pixmap().isNull()) << "the preview is emptied";
    ClickFile(picker, "stage.png");
    EXPECT_FALSE(picker.Image1->pixmap().isNull());
    SaveTestImage(picker.grab().toImage(), "SelectImage_Preview");
    // A preview alone commits nothing: the globals change only once OK is clicked below.
    ExpectKept();
    picker.com1[0]->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(SelectedImagePath, (root / "Pictures" / "stage.png").string());
    EXPECT_EQ(SelectedImageName, "stage.png");
}

TEST_F(SelectImageTest, NoFileOrCancelLeavesTheChoiceAlone) {
    {
        frmSelectImage picker;
        picker.show();
        ASSERT_TRUE(picker.SetPath((root / "Pictures").string()));
        picker.com1[0]->click();  // OK without a file
        EXPECT_EQ(picker.result(), QDialog::Rejected);
        ExpectKept();
    }
    {
        frmSelectImage picker;
        picker.show();
        ASSERT_TRUE(picker.SetPath((root / "Pictures").string()));
        ClickFile(picker, "stage.png");
        picker.com1[1]->click();
        EXPECT_EQ(picker.result(), QDialog::Rejected);
        ExpectKept();
    }
    {
        // A file that is no picture can still be chosen; the folder list climbs to a parent.
        frmSelectImage picker;
        picker.show();
        ASSERT_TRUE(picker.SetPath((root / "Pictures" / "Gobos").string()));
        EXPECT_EQ(picker.File1->count(), 0);
        OpenFolder(picker, "Pictures");
        EXPECT_EQ(picker.Path(), (root / "Pictures").string());
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ClickFile(picker, "broken.jpg");
        picker.com1[0]->click();
        EXPECT_EQ(SelectedImageName, "broken.jpg");
    }
    {
        frmSelectImage picker;
        // SetPath turns down a path that does not exist and also an existing one that is a file,
        // not a folder.
        EXPECT_FALSE(picker.SetPath((root / "missing").string()));
        EXPECT_FALSE(picker.SetPath((root / "Pictures" / "notes.txt").string()));
    }
}

TEST_F(SelectImageTest, AFileSystemRootJoinsDirectly) {
    frmSelectImage picker;
    ASSERT_TRUE(picker.SetPath("/"));
    EXPECT_EQ(picker.Path(), "/");
    EXPECT_EQ(picker.Dir1->item(0)->text(), "/");
    // The root already ends in a slash, so adding a separator would give "//logo.gif".
    EXPECT_EQ(JoinPickedImagePath(picker.Path(), "logo.gif"), "/logo.gif");
}

TEST_F(SelectImageTest, ADriveThatIsNotReadyOffersRetry) {
    frmSelectImage picker;
    picker.show();
    ASSERT_TRUE(picker.SetPath((root / "Pictures").string()));
    // This folder is never created, so choosing it as a drive fails on every try.
    const std::string drive = (root / "unmounted").string();
    picker.Drive1->addItem(QString::fromStdString(drive));
    picker.Drive1->setCurrentIndex(picker.Drive1->count() - 1);
    ScriptedUi ui;
    // Retry makes the picker try the drive again, which fails again, and Cancel answers the second
    // prompt: hence exactly two prompts.
    ui.AnswerMessageBox(vbRetry);
    ui.AnswerMessageBox(vbCancel);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    Q_EMIT picker.Drive1->activated(picker.Drive1->currentIndex());
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Device not ready " + drive);
    EXPECT_EQ(ui.Prompts()[0].buttons, vbRetryCancel);
    EXPECT_EQ(picker.Drive1->currentText(), "/") << "back to the drive of the folder shown";
    EXPECT_EQ(picker.Path(), (root / "Pictures").string());
}

}  // namespace
